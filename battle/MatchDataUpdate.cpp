// MatchData: setting up the day's first match of a contest and running it, fought on the field or judged silently.
#include "battle/DragonDropCup.h"
#include "battle/MatchData.h"
#include "core/system/GameSystem.h"
#include "events/ScheduleSystem.h"
#include "field/Animal.h"
#include "field/AreaController.h"
#include "people/citizen/HumanData.h"
#include "society/CompanyData.h"
#include "society/CompanyKnight.h"
#include "society/CompanyStriker.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using EventLabel = ScheduleSystem::EventLabel;

// A fighter leaves the event he takes part in.
void releaseFromEvent(const std::shared_ptr<HumanData>& man)
{
    if (!man) {
        return;
    }
    // A citizen with an actor on the field ends the event through the actor; otherwise only the
    // event in his record is reset.
    if (Animal* actor = man->ViewObject()) {
        actor->RecoverEventEnd();
    } else {
        man->SetCurrentEvent(EventLabel::Unknown);
    }
}

} // namespace

// The label selects the group, the follow-up label and today's fighters from the matching contest.
// The fighters are then released from their events, the match is stored and run, and a silent run
// also resolves the follow-up. If the contest is absent, the fighters stay null but the match is
// still set up.
void MatchData::UpdateMatch(EventLabel m, bool view)
{
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    Group group = Group::FreeBattle;
    EventLabel followUp = EventLabel::Unknown;
    std::shared_ptr<HumanData> left;
    std::shared_ptr<HumanData> right;
    bool vsDragon = false;
    switch (m) {
    case EventLabel::DragonDropCup1:
        group = Group::DDCup;
        followUp = EventLabel::DragonDropCup2;
        if (companys && companys->DDCup) {
            left = companys->DDCup->TodayLeft();
            right = companys->DDCup->TodayRight();
        }
        break;
    case EventLabel::DragonBattle1:
        group = Group::VsDragon;
        followUp = EventLabel::DragonBattle2;
        vsDragon = true;
        if (companys && companys->DDCup) {
            // The cup's tournament winner faces the dragon, so only the left side is looked up.
            left = companys->DDCup->TournamentWinner();
        }
        break;
    case EventLabel::KnightCup1:
    case EventLabel::ChooseCup1: {
        const bool knight = m == EventLabel::KnightCup1;
        group = knight ? Group::KnightT : Group::ChooseT;
        followUp = knight ? EventLabel::KnightCup2 : EventLabel::ChooseCup2;
        const CompanyKnight::Category cat = knight ? CompanyKnight::Category::Chivalric : CompanyKnight::Category::Choose;
        if (companys && companys->Knights) {
            left = companys->Knights->GetTodayLeftFighter(cat);
            right = companys->Knights->GetTodayRightFighter(cat);
        }
        break;
    }
    case EventLabel::StrikersLeague1:
        group = Group::StrikerL;
        followUp = EventLabel::StrikersLeague2;
        if (companys && companys->Strikers) {
            left = companys->Strikers->TodayLeftFighter();
            right = companys->Strikers->TodayRightFighter();
        }
        break;
    default:
        // Leaving here keeps the register and the change flag untouched, for instance for
        // KnightCup2.
        return;
    }
    releaseFromEvent(left);
    releaseFromEvent(right);
    // An older record of the group must be replaced: its finished flag would make the run below
    // return at once.
    data.insert_or_assign(group, vsDragon ? MatchInfo(left) : MatchInfo(left, right));
    // Runs the stored record, not a copy, so that finished is kept in the register.
    data.at(group).UpdateMatch(group, view);
    if (!view) {
        GameSystem* gs = GameSystem::Instance();
        if (ScheduleSystem* schedule = gs ? gs->ScheduleManager() : nullptr) {
            // The follow-up comes after the contest has judged the match.
            schedule->SilentEvent(followUp);
        }
    }
}

void MatchData::MatchInfo::UpdateMatch(Group g, bool view)
{
    if (finished) {
        return;
    }
    // Set before anything is started, so a repeated call on this record does nothing, whichever
    // way it was run.
    finished = true;
    changeFlag = true;
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    if (view) {
        // Both amulet choices are made before the battle is created.
        selectAmulet(g, Left().get());
        // The local pointer keeps the right side alive while its raw pointer is handed on.
        const std::shared_ptr<AnimalData> right = Right();
        selectAmulet(g, right ? right->GetHuman() : nullptr);
        if (AreaController* controller = AreaController::Instance()) {
            controller->CreateBattle(g, Left().get(), right.get(), 0);
        }
        WorldData::SavePC(true, false);
        return;
    }
    if (!companys) {
        return;
    }
    // The fighters are not passed on: each contest judges its own current match. Groups that are
    // no contest have nothing to judge here.
    switch (g) {
    case Group::KnightT:
        if (companys->Knights) {
            companys->Knights->SilentBattle(CompanyKnight::Category::Chivalric);
        }
        break;
    case Group::ChooseT:
        if (companys->Knights) {
            companys->Knights->SilentBattle(CompanyKnight::Category::Choose);
        }
        break;
    case Group::StrikerL:
        if (companys->Strikers) {
            companys->Strikers->SilentBattle();
        }
        break;
    case Group::DDCup:
        if (companys->DDCup) {
            companys->DDCup->SilentBattle();
        }
        break;
    case Group::VsDragon:
        if (companys->DDCup) {
            companys->DDCup->SilentVsDragon();
        }
        break;
    default:
        break;
    }
}

} // namespace kingdom
