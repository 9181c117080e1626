// UserAllianceRequest: the alliance commands' parameters and the list answer.
#include "server/features/UserAllianceRequest.h"

#include "core/util/EnumUtility.h"
#include "platform/codec/Json.h"
#include "server/features/AllianceManager.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Builds the parameters of the alliance calls and turns a list answer into the manager's new
// alliance list. Both constructors hand their parameters to HttpRequest without delegates, so
// success() is where this class handles an answer. Each call carries the name of its command; a
// decision adds the user, the alliance and the command's number.
RequestParams commandParams(UserAllianceRequest::Command cmd)
{
    RequestParams params = WorldData::MakeSkipParam();
    params["alliance_cmd"] = std::string(EnumUtility::GetName(cmd));
    return params;
}

RequestParams decisionParams(const AllianceData& aliDat, UserAllianceRequest::Command cmd)
{
    RequestParams params = commandParams(cmd);
    params["alliance_usr"] = std::to_string(aliDat.UserId());
    params["alliance_ali"] = std::to_string(aliDat.AllianceId());
    // The command goes out twice, by name in alliance_cmd and by number here, so Allow also sends
    // 2.
    params["alliance_lvl"] = std::to_string(static_cast<int32_t>(cmd));
    return params;
}

} // namespace

UserAllianceRequest::UserAllianceRequest(AllianceManager* allianceMng)
    : HttpRequest(commandParams(Command::List), nullptr, nullptr), allianceCmd(Command::List), allianceManager(allianceMng)
{
}

UserAllianceRequest::UserAllianceRequest(AllianceManager* allianceMng, const AllianceData& aliDat, Command cmd)
    : HttpRequest(decisionParams(aliDat, cmd), nullptr, nullptr), allianceCmd(cmd), allianceManager(allianceMng)
{
}

void UserAllianceRequest::success()
{
    if (allianceCmd == Command::List && allianceManager) {
        AllianceManager::List newList;
        if (const JsonValue* answer = Response(); answer && answer->is_object()) {
            for (const auto& [key, value] : answer->items()) {
                std::optional<AllianceData> read = AllianceData::FromJson(value);
                if (!read) {
                    continue;
                }
                // A later entry for the same user and alliance replaces the earlier one and moves
                // to the end: A, B, A leaves B and the second A.
                std::erase_if(newList, [&](const std::shared_ptr<AllianceData>& old) {
                    return old->TestAlliance(read->UserId(), read->AllianceId());
                });
                newList.push_back(std::make_shared<AllianceData>(std::move(*read)));
            }
        }
        // An answer that is null or not an object arrives here as an empty list.
        allianceManager->SaveAlliance(std::move(newList));
    }
    HttpRequest::success();
}

} // namespace kingdom
