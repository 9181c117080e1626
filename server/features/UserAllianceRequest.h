// UserAllianceRequest: "alliance.php": the player's alliance list, and one decision (deny, allow, delete) on an alliance.
#pragma once

#include <string_view>

#include "core/util/EnumTable.h"
#include "platform/engine/Object.h"
#include "server/features/AllianceData.h"
#include "server/http/HttpRequest.h"

namespace kingdom {

class AllianceManager;

// Without callbacks of the caller: a list answer goes to the manager (while it lives); the answers
// of the decisions are not read.
class UserAllianceRequest : public HttpRequest {
public:
#define KINGDOM_ALLIANCE_COMMAND(X) X(List, 0) X(Deny, 1) X(Allow, 2) X(Delete, 3)
    KINGDOM_ENUM_IN_CLASS(Command, int32_t, KINGDOM_ALLIANCE_COMMAND)
#undef KINGDOM_ALLIANCE_COMMAND

    std::string_view File() const override { return "alliance.php"; }

    explicit UserAllianceRequest(AllianceManager* allianceMng);
    UserAllianceRequest(AllianceManager* allianceMng, const AllianceData& aliDat, Command cmd);

    Command AllianceCmd() const { return allianceCmd; }

protected:
    void success() override;

private:
    Command allianceCmd = Command::List;
    engine::Ref<AllianceManager> allianceManager;
};

} // namespace kingdom
