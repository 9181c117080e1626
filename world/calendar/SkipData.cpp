// SkipData: the activities of a time skip and their messages.
#include "world/calendar/SkipData.h"

#include <algorithm>

#include "core/resources/SystemTextExt.h"
#include "core/util/EngineUtility.h"
#include "core/util/EnumUtility.h"
#include "core/util/StringExt.h"
#include "people/citizen/HumanData.h"
#include "society/CompanyData.h"
#include "society/FriendInfo.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Carries out one activity for the player during a time skip and returns the text to show for it.
// ExecutePlayersSkipAction picks the activity from the clock and a random draw, execute applies
// the gains and chooses the adult or child wording, and talk handles the meetings. The list of
// people met is shared static state: execute clears it on entry and only talk fills it, so it has
// to be read before the next skip.
std::optional<std::string> message(SystemText id, int32_t points, int32_t exp)
{
    const std::optional<std::string> format = SystemTextExt::GetText(id);
    if (!format) {
        return std::nullopt;
    }
    return StringExt::FormatText(*format, {std::to_string(points), std::to_string(exp)});
}

} // namespace

std::optional<std::string> SkipData::ExecutePlayersSkipAction()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    SkipAction action = SkipAction::None;
    if (info && info->Today() && !info->Today()->IsNight()) {
        action = EnumUtility::Random<SkipAction>();
        // The second draw is kept whatever it is, so a rest stays possible by day. With an even
        // draw over the five values its chance falls from 1 in 5 to 1 in 25.
        if (action == SkipAction::None) {
            action = EnumUtility::Random<SkipAction>();
        }
    }
    return execute(action, WorldData::PlayerData());
}

std::optional<std::string> SkipData::execute(SkipAction action, HumanData* pc)
{
    friends.reset();
    if (!pc) {
        return SystemTextExt::GetText(SystemText::SkipActionNone);
    }
    const bool adult = pc->IsAdult();
    switch (action) {
    case SkipAction::Gold:
        pc->AddMoney(Gold);
        pc->AddAllParamExp(ExpMini);
        return message(adult ? SystemText::SkipActionGold : SystemText::SkipActionChildGold, Gold, ExpMini);
    case SkipAction::Working: {
        if (adult) {
            pc->AddAllParamExp(ExpMini);
            pc->AddJobPoint(Delivery, false);
            return message(SystemText::SkipActionWorking, Delivery, ExpMini);
        }
        const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
        const bool holiday = info && info->Today() && info->Today()->IsHoliday();
        if (pc->IsStudent() && !holiday) {
            pc->AddAllParamExp(ExpMini);
            pc->AddSchoolPoint(School);
            return message(SystemText::SkipActionChildWorking, School, ExpMini);
        }
        // A child who is no student, or any child on a holiday, gains nothing here and gets the
        // same text as None.
        break;
    }
    case SkipAction::Explore:
        pc->AddExplorePoint(Explore, false);
        pc->AddAllParamExp(ExpBig);
        return message(adult ? SystemText::SkipActionExplore : SystemText::SkipActionChildExplore, Explore, ExpBig);
    case SkipAction::Talk:
        talk(*pc);
        return SystemTextExt::GetText(adult ? SystemText::SkipActionTalk : SystemText::SkipActionChildTalk);
    case SkipAction::None:
        break;
    }
    return SystemTextExt::GetText(SystemText::SkipActionNone);
}

void SkipData::talk(HumanData& pc)
{
    friends.emplace();
    const auto meet = [&pc](const std::shared_ptr<HumanData>& man) {
        pc.AddImpression(man.get(), Imp);
        friends->push_back(man);
    };
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    for (int i = 0; i < 3; ++i) {
        std::shared_ptr<HumanData> man = companys ? companys->RandomHuman() : nullptr;
        // Nothing filters repeats: a citizen drawn twice gains Imp twice, 400 in all, and is
        // listed twice.
        if (man && man->ManId() != pc.ManId() && man->IsLiving() && !man->IsBaby() && !man->IsEnemyPvP()) {
            meet(man);
        }
    }
    // Counted after the random meetings, so someone who became a friend just above can be picked
    // again here. Three draws and at most four picks limit the list to seven entries.
    const int32_t times = std::min(4, pc.ListFriendsCount());
    for (int32_t i = 0; i < times && pc.ListFriendsCount() > 0; ++i) {
        // The pick indexes the friend list directly, so it has to stay below the current count.
        const int32_t pick = EngineUtility::RangeRandom(0, pc.ListFriendsCount());
        const std::shared_ptr<HumanData> man =
            std::dynamic_pointer_cast<HumanData>((*pc.ListFriends())[static_cast<size_t>(pick)].Data());
        if (man && man->ManId() != pc.ManId() && man->IsLiving() && !man->IsBaby()) {
            meet(man);
        }
    }
}

} // namespace kingdom
