// HumanData: the citizen's action step with its rescue home, the stuck-walk rescue, giving up a walk, the wheat-event farmer, the bazaar shop owner with its article and the end of a prayer.
#include "people/citizen/HumanData.h"

#include "behaviour/ActionData.h"
#include "core/util/EngineUtility.h"
#include "economy/DropData.h"
#include "economy/ItemData.h"
#include "economy/ItemLabel.h"
#include "field/Animal.h"
#include "society/CompanyData.h"
#include "society/CompanyFarmer.h"
#include "world/areas/AreaData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// The checks run from the strongest claim on the citizen to the weakest, and the first that
// applies ends the step. What is left goes to ActionData: UpdateNPC for a shown area,
// HideMoverArea for a hidden one.
bool HumanData::UpdateActionNPC(bool hide)
{
    rescueStopWalk();
    TestOutLicence();
    if (!IsLiving() || IsManual() || IsEvent()) {
        return false;
    }
    const GameDate* now = WorldData::Today();
    // The rescue home of a hidden wanderer in a crowded area, once per part of the day.
    if (hide && now && !IsView() && !IsPlayer() && !IsDate() && !ActionData::TestPreference(this, false) &&
        !IsArrivedHome() && !IsDungeon() && (!rescue8797 || *rescue8797 / 4 != now->Value() / 4) &&
        WorldData::GetAreaTraffic(NowArea(), false) >= 50) {
        ChangeCurrentArea(HomeArea(), true);
        // The old area is set to home as well, so that no trace of the crowded area is left as the
        // previous place.
        SetOldArea(HomeArea());
        rescue8797 = now->Value();
        return false;
    }
    // A citizen who was called and has stopped stays put until the call is over.
    if (ViewObject() && IsStoppedWalk() && ViewObject()->IsCalled()) {
        return false;
    }
    if (IsBaby()) {
        if (NowArea() != BedArea()) {
            ChangeCurrentArea(BedArea(), true);
        }
        return false;
    }
    // Being in a dungeon party is tested before the place. Someone who merely stands in a dungeon
    // area falls through to the next test and gets the ready step instead.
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
    const HumanData* pc = WorldData::PlayerData();
    // A citizen hidden at home whom the player is talking to is held there, since the hidden mover
    // could take them away in mid-talk.
    if (!IsPlayer() && IsArrivedHome() && !IsDate() && pc && pc->GetActionData() &&
        pc->GetActionData()->TalkWho() == ManId()) {
        return false;
    }
    return ActionData::HideMoverArea(this);
}

// Runs the general rescue first and goes on if the citizen is still stopped. Two cases then start
// the walk again: a date leader who is not yet in the goal area, and anyone standing in an
// entrance area.
void HumanData::rescueStopWalk()
{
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

// The date is ended before the walk home, because its mark would otherwise outlive the meeting.
void HumanData::CannotMovedResetGoHome()
{
    if (IsDateLeader()) {
        EndDateMarkLeader(0);
    } else if (IsDateChaser()) {
        EndDateMarkChaser(0);
    }
    GoHome();
}

bool HumanData::IsWheetEventFarmer() const
{
    const GameDate* now = WorldData::Today();
    if (now == nullptr || IsCriticalCondition() || IsDateLeader() || IsDateChaser() || IsHaveBaby() || IsEvent() ||
        !IsFarmer() || TodayDate()) {
        return false;
    }
    // Holds in the afternoon of day 4 and day 24.
    return now->ValueHour() == GameDate::Hour::Afternoon && (now->ValueDay() == 4 || now->ValueDay() == 24);
}

bool HumanData::IsShopOwnerEnable() const
{
    const GameDate* now = WorldData::Today();
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    return now && now->IsBazaarDay() && companys && companys->Farmers && companys->Farmers->IsShopMan(this);
}

// Picks the article to sell and puts it in the hand. Where food is needed, the order is table food
// in hand, table food from the bag, lunch, then a drawn default food. Each empty result has id 0,
// which opens the next choice.
ItemData HumanData::SelectOwnerSaleBazaar()
{
    const ItemData hand = HandItemId() != 0 ? ItemData(HandItemId(), 1) : ItemData::None();
    const auto pick = [](const std::vector<ItemData>& items) {
        return items.empty() ? ItemData::None() : items[static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(items.size())))];
    };
    const auto addDrawn = [this](const auto& list) {
        const uint32_t id = list[static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(list.size())))];
        // The drawn article goes into the bag first, so that the citizen owns what SetHandItem
        // takes up later.
        AddItem(id, 1);
        return ItemData(id, 1);
    };
    ItemData chosen = hand;
    const std::shared_ptr<DropData>& drops = WorldData::DropData();
    if (!hand.IsTableFood() && !(drops && drops->FindBazaar(this, true))) {
        chosen = pick(FindBagItems([](const ItemData& item) { return item.IsTableFood(); }));
        if (chosen.Id() == 0) {
            chosen = pick(FindBagItems([](const ItemData& item) { return item.IsLunch(); }));
        }
        if (chosen.Id() == 0) {
            chosen = addDrawn(ItemLabel::DefaultFood);
        }
    }
    // Reached with id 0 when the hand is empty and FindBazaar already found something for this
    // citizen, which skips the food choice above.
    if (chosen.Id() == 0) {
        chosen = pick(FindBagItems([](const ItemData& item) { return item.IsStoreBazaar(); }));
    }
    if (chosen.Id() == 0) {
        chosen = addDrawn(ItemLabel::DefaultBazaar);
    }
    if (chosen.Id() != hand.Id()) {
        SetHandItem(chosen.Id(), true);
    }
    return chosen;
}

bool HumanData::StartShopOwnerSale()
{
    if (!IsShopOwnerEnable()) {
        return false;
    }
    const std::shared_ptr<DropData>& drops = WorldData::DropData();
    const std::optional<DropData::DropList> wares = drops ? drops->GetListBazaar() : std::nullopt;
    // Four or more wares hold back a shown owner standing in the fountain park. A missing list, or
    // an owner elsewhere, does not stop the sale.
    if (IsView() && NowArea() == AreaName::area_fountainpark && wares && wares->size() > 3) {
        return false;
    }
    return StartSaleBazaar();
}

void HumanData::SetEndPrayMark()
{
    SetFlag(humanFlags::EndPray, true);
    if (IsUnHappy()) {
        AddHappy(HappyData::Type::Marry);
    }
}

} // namespace kingdom
