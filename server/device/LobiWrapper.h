// LobiWrapper: the component left from a removed social-service integration; every operation is without effect.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/util/EnumTable.h"
#include "platform/engine/Component.h"

namespace kingdom {

class LobiWrapper : public engine::Component {
public:
#define KINGDOM_LOBI_REC_CATEGORY(X) X(Test, 0)
    KINGDOM_ENUM_IN_CLASS(RecCategory, int32_t, KINGDOM_LOBI_REC_CATEGORY)
#undef KINGDOM_LOBI_REC_CATEGORY

    std::string_view TypeName() const override { return "LobiWrapper"; }

    void StartRecoding() {}
    void StopRecoding() {}
    void PresentLobiPost(std::string_view /*title*/, std::string_view /*description*/, int64_t /*point*/,
                         RecCategory /*cat*/) {}
    void PresentLobiPlay() {}
    void Snap() {}
    void SnapFace() {}
    void IsMicEnabled() {}
    void ListPublicChat() {}
    void ListPrivateChat() {}
    void CreatePrivateChat() {}
    void SendRanking(std::string_view /*boardName*/, int64_t /*point*/) {}
    void GetRanking(std::string_view /*boardName*/) {}
    void GetListMyRanking() {}
    void ViewRanking() {}
    void CreateAccount() {}
    bool IsSupported() const { return false; }
    bool IsExistAccount() const { return false; }
    // The service's callbacks: the message goes to the debug log.
    void CreateGroupWithGroupExIdCallback(std::string_view message);
    void GetRankingListCallback(std::string_view message);
};

} // namespace kingdom
