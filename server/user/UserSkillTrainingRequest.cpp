// UserSkillTrainingRequest: the training's parameters and answer.
#include "server/user/UserSkillTrainingRequest.h"

#include <algorithm>
#include <vector>

#include "core/system/GameSystem.h"
#include "core/util/EngineUtility.h"
#include "people/citizen/HumanData.h"
#include "platform/codec/Json.h"
#include "server/account/TovikGem.h"
#include "server/account/TovikKPI.h"
#include "server/user/User.h"
#include "server/user/UserItem.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Trains a held skill with medals: the parameters go out with the current gem balance, and the
// answer's rows are merged into the skill list. The static entry point checks that the skill is
// held before anything is sent. On success the new list is stored first, then the medals are taken
// from the local item row, and the callback comes last, so it sees the finished state. A failure
// reports false and is not sent again from here.
RequestParams trainingParams(uint32_t skillId, int32_t useMedal)
{
    RequestParams params = WorldData::MakeSkipParam();
    params["target"] = "skill_training";
    params["skill_id"] = std::to_string(skillId);
    params["use_medal"] = std::to_string(useMedal);
    params["zandaka"] = std::to_string(TovikGem::GetGemCount());
    return params;
}

bool holdsSkill(uint32_t skillId)
{
    // Id 0 and a list that is not there both count as not held.
    const User::SkillList& list = User::Skill();
    return skillId != 0 && list &&
           std::any_of(list->begin(), list->end(), [skillId](const SkillData& skill) { return skill.SkillId() == skillId; });
}

} // namespace

UserSkillTrainingRequest::UserSkillTrainingRequest(uint32_t skillId, int32_t useMedal, ResultCallback callback)
    : HttpRequest(trainingParams(skillId, useMedal), nullptr, nullptr), callback(std::move(callback))
{
    // The count is read back from the parameters, so the medals deducted later match the number
    // that was sent.
    const std::optional<std::string>& medals = Param()["use_medal"];
    countMedal = medals ? EngineUtility::ParseInt(*medals) : 0;
}

std::shared_ptr<UserSkillTrainingRequest> UserSkillTrainingRequest::SkillTraining(uint32_t skillId, int32_t useMedal,
                                                                                  ResultCallback callback)
{
    // Without the skill the callback runs at once, before this call returns, and the caller gets
    // null instead of a request.
    if (!holdsSkill(skillId)) {
        if (callback) {
            callback(false);
        }
        return nullptr;
    }
    auto request = HttpRequest::Make<UserSkillTrainingRequest>(skillId, useMedal, std::move(callback));
    // Reported when the request is made, before its outcome is known.
    TovikKPI::TrainingSkill8267(skillId, useMedal);
    return request;
}

void UserSkillTrainingRequest::success()
{
    // Work on a copy, so the held list stays untouched until the merged one replaces it in a
    // single step.
    auto list = std::make_shared<std::vector<SkillData>>();
    if (const User::SkillList& held = User::Skill()) {
        *list = *held;
    }
    if (const JsonValue* answer = Response(); answer && answer->is_object()) {
        for (const auto& [key, value] : answer->items()) {
            std::optional<SkillData> row = SkillData::FromJson(value);
            if (!row) {
                // An unreadable row is skipped alone; the remaining rows still apply.
                continue;
            }
            // A row replaces the held skill of its id and moves to the end; a row with id 0 is
            // added without removing any.
            if (row->SkillId() != 0) {
                std::erase_if(*list, [id = row->SkillId()](const SkillData& skill) { return skill.SkillId() == id; });
            }
            list->push_back(*row);
        }
    }
    // This also runs when the answer brought no rows; a player without a list then gets an empty
    // one.
    User::SetSkill(std::move(list));
    HttpRequest::success();
    // The server has taken the medals whether or not anybody waits for the result.
    if (countMedal > 0 && User::Item()) {
        const auto& items = *User::Item();
        const auto medal = std::find_if(items.begin(), items.end(), [](const std::shared_ptr<UserItem>& row) {
            return row && row->ItemId() == UserItem::Medal;
        });
        if (medal != items.end()) {
            (*medal)->UseMedal8267(countMedal);
            // The bag cache is refreshed after the count has changed, so that it does not keep the
            // old number.
            if (HumanData* player = WorldData::PlayerData()) {
                player->RefreshBagCache(false);
            }
        }
    }
    if (callback) {
        callback(true);
    }
}

void UserSkillTrainingRequest::error()
{
    // The code goes to failWriting before the callback runs.
    failWriting(static_cast<int32_t>(GameSystem::HttpErrorCode::SkillSaveFailed));
    if (callback) {
        callback(false);
    }
}

} // namespace kingdom
