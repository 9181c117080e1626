// HumanData: the citizen's action step with its rescue home, the stuck-walk rescue, giving up a walk, the wheat-event farmer, the bazaar shop owner and the end of a prayer.
#include "people/HumanData.h"

#include "behaviour/ActionData.h"
#include "field/Animal.h"
#include "society/CompanyData.h"
#include "society/CompanyFarmer.h"
#include "world/AreaData.h"
#include "world/GameDate.h"
#include "world/SaveInfo.h"
#include "world/WorldData.h"

namespace kingdom {

namespace {

// Drives a citizen's action step as a chain of early returns: a stuck walk is freed first, then
// the special states are settled, and whoever is left goes to ActionData, through UpdateNPC or,
// when hidden, HideMoverArea. The date from today() also decides the wheat-event and bazaar
// checks. It is null while there is no save, and then the rescue home is skipped and both checks
// answer false.
const GameDate* today()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    return info ? info->Today().get() : nullptr;
}

} // namespace

bool HumanData::UpdateActionNPC(bool hide)
{
    rescueStopWalk();
    TestOutLicence();
    if (!IsLiving() || IsManual() || IsEvent()) {
        return false;
    }
    const GameDate* now = today();
    // The rescue home of a hidden wanderer in a crowded area, once per part of the day.
    if (hide && now && !IsView() && !IsPlayer() && !IsDate() && !ActionData::TestPreference(this, false) &&
        !IsArrivedHome() && !IsDungeon() && (!rescue8797 || *rescue8797 / 4 != now->Value() / 4) &&
        WorldData::GetAreaTraffic(NowArea(), false) >= 50) {
        ChangeCurrentArea(HomeArea(), true);
        SetOldArea(HomeArea());
        // Four successive values share one quotient: after a rescue at 9 (9 / 4 = 2) the next is
        // possible from 12 on.
        rescue8797 = now->Value();
        return false;
    }
    if (ViewObject() && IsStoppedWalk() && ViewObject()->IsCalled()) {
        return false;
    }
    if (IsBaby()) {
        if (NowArea() != BedArea()) {
            ChangeCurrentArea(BedArea(), true);
        }
        return false;
    }
    // Asks about the citizen's own state before the area it stands in, so thinkDungeonReady is
    // reached only by someone in a dungeon area for whom IsDungeon is false.
    if (IsDungeon()) {
        thinkDungeonParty();
        return false;
    }
    if (AreaData::IsDungeon(NowArea())) {
        thinkDungeonReady();
        return false;
    }
    if (!hide) {
        return ActionData::UpdateNPC(this);
    }
    // A hidden citizen at home stays put while the player's action names it as the one talked to.
    const HumanData* pc = WorldData::PlayerData();
    if (!IsPlayer() && IsArrivedHome() && !IsDate() && pc && pc->GetActionData() &&
        pc->GetActionData()->TalkWho() == ManId()) {
        return false;
    }
    return ActionData::HideMoverArea(this);
}

void HumanData::rescueStopWalk()
{
    // The base rescue goes first; the rules below act only on a walk it left stopped.
    AnimalData::rescueStopWalk();
    if (!IsStoppedWalk()) {
        return;
    }
    if (IsDateLeader() && NowArea() != GoalArea()) {
        ResumeWalk();
    }
    if (AreaData::IsEntranceArea(NowArea())) {
        ResumeWalk();
    }
}

void HumanData::CannotMovedResetGoHome()
{
    // The date role is ended before GoHome, so the citizen does not set off still marked as leader
    // or chaser.
    if (IsDateLeader()) {
        EndDateMarkLeader(0);
    } else if (IsDateChaser()) {
        EndDateMarkChaser(0);
    }
    GoHome();
}

bool HumanData::IsWheetEventFarmer() const
{
    const GameDate* now = today();
    if (now == nullptr || IsCriticalCondition() || IsDateLeader() || IsDateChaser() || IsHaveBaby() || IsEvent() ||
        !IsFarmer() || TodayDate()) {
        return false;
    }
    // Hour and day must both fit: the afternoon of day 4 passes, its other hours and day 5 do not.
    return now->ValueHour() == GameDate::Hour::Afternoon && (now->ValueDay() == 4 || now->ValueDay() == 24);
}

bool HumanData::IsShopOwnerEnable() const
{
    const GameDate* now = today();
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    // The order guards each pointer before it is followed; a missing date, company record or
    // farmer company gives false.
    return now && now->IsBazaarDay() && companys && companys->Farmers && companys->Farmers->IsShopMan(this);
}

void HumanData::SetEndPrayMark()
{
    SetFlag(humanFlags::EndPray, true);
    // The flag is set for everyone who prays, the happiness is added only for the unhappy.
    if (IsUnHappy()) {
        AddHappy(HappyData::Type::Marry);
    }
}

} // namespace kingdom
