// AllianceData: one alliance between the inviting player's account and the invited one, with its level.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/util/EnumTable.h"
#include "platform/codec/JsonFwd.h"
#include "platform/codec/ObjectSerializer.h"

namespace kingdom {

class AllianceData {
public:
#define KINGDOM_ALLIANCE_INDEX_LEVEL(X) X(Pending, 0) X(Denied, 1) X(Allow, 2) X(Delete, 3)
    KINGDOM_ENUM_IN_CLASS(IndexLevel, int32_t, KINGDOM_ALLIANCE_INDEX_LEVEL)
#undef KINGDOM_ALLIANCE_INDEX_LEVEL

    static constexpr std::string_view SerialTypeName = "AllianceData";

    AllianceData() = default;
    AllianceData(uint32_t userId, uint32_t allianceId, IndexLevel level, std::string youName)
        : userId(userId), allianceId(allianceId), level(level), youName(std::move(youName))
    {
    }

    uint32_t UserId() const { return userId; }
    uint32_t AllianceId() const { return allianceId; }
    IndexLevel Level() const { return level; }
    const std::string& YouName() const { return youName; }

    // The same pair of accounts, in either order.
    bool TestAlliance(uint32_t uId, uint32_t aId) const
    {
        return (userId == uId && allianceId == aId) || (userId == aId && allianceId == uId);
    }
    // A pending alliance becomes approved, or denied; other levels stay.
    void SetAllow();
    void SetDeny();

    // An alliance object of a list answer ("user_id", "alliance_id", "level", "user_name"); nullopt
    // when a number does not read or the level is no IndexLevel value.
    static std::optional<AllianceData> FromJson(const engine::JsonValue& row);
    static std::optional<AllianceData> FromSerial(engine::SerialInfo& info);
    engine::SerialObject GetObjectData() const;

private:
    uint32_t userId = 0;
    uint32_t allianceId = 0;
    IndexLevel level = IndexLevel::Pending;
    std::string youName;
};

} // namespace kingdom
