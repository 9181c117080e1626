// LadaData: the lada's meals, dung, brushing and milking, and its own planning at the ranch.
#include "people/kinds/LadaData.h"

#include "behaviour/ActionData.h"
#include "core/util/EngineUtility.h"
#include "economy/DropData.h"
#include "economy/ItemLabel.h"
#include "field/AreaController.h"
#include "master/Master.h"
#include "master/MasterItemLottery.h"
#include "people/profile/FatigueData.h"
#include "people/citizen/HumanData.h"
#include "society/HappyData.h"
#include "world/AchievementData.h"
#include "world/areas/AreaData.h"
#include "world/calendar/GameDate.h"
#include "world/GamePoint.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// A lottery without a result gives the empty item, which Milking recognises by its id 0.
ItemData lotteryItem(uint32_t lotteryId)
{
    const MasterItemLottery* row = Master::GetItemLotteryResult(lotteryId, false);
    return row ? ItemData(row->ItemId(), row->Num()) : ItemData::None();
}

} // namespace

bool LadaData::EatItem(uint32_t /*itemId*/)
{
    MarkChanged();
    // The meal sets fullness to its upper limit and adds nothing to the old value, so neither the
    // food nor the earlier hunger matters.
    SetHungry(limitHungry);
    if (const std::shared_ptr<ActionData>& action = GetActionData()) {
        action->SetFinish();
    }
    AddHappy(HappyData::Type::LadaFeed);
    return true;
}

bool LadaData::DropPoo()
{
    if (!IsFullyFed()) {
        return false;
    }
    // The fuller the lada, the smaller the step and the likelier the dung. With a limit of 15,
    // fullness 15 gives a step of 10, and fullness 12 gives (15 - 12) * 10 + 10 = 40, or about one
    // draw in 40. The added 10 also keeps the divisor above zero.
    const int32_t every = (limitHungry - Hungry()) * 10 + 10;
    if (EngineUtility::Random() % every != 0) {
        return false;
    }
    // Fullness falls before the drop is attempted, so it is spent even when the method later
    // returns false.
    SetHungry(pooResetHungry);
    const bool active = IsActive();
    GamePoint point(NowArea());
    // Only an active lada has a position worth using; otherwise the dung gets a random point in
    // the same area.
    if (active && NowPoint()) {
        point.SetPoint(NowPoint()->Point());
        point.SetAngle(NowPoint()->Angle());
    } else {
        point.Random();
    }
    const std::shared_ptr<class DropData>& drops = WorldData::DropData();
    const auto drop = drops ? drops->Drop(this, &point, ItemLabel::LadaPooh, DropData::Kind::Poo) : nullptr;
    // Out of the player's sight the dung is already in the records, and false lets npcSystemThink
    // go on to plan a walk.
    if (!active || !drop) {
        return false;
    }
    // The drop is in the kingdom's records by now; this step hands it to the running area.
    if (AreaController* controller = AreaController::Instance()) {
        controller->AddDropItem(drop);
    }
    return true;
}

bool LadaData::Brushing(HumanData* man)
{
    if (man == nullptr || !man->IsAdult() || !IsMilkArea()) {
        return false;
    }
    SetWaitOwner(man);
    man->AddFatigue(FatigueData::Value(FatigueData::Type::Brushing), true);
    AddHappy(HappyData::Type::Brushing);
    AddImpression(man, 2);
    return true;
}

std::pair<ItemData, bool> LadaData::Milking(HumanData* man)
{
    std::pair<ItemData, bool> result{ItemData::None(), false};
    // The refusals come before any change, so a refused call costs no fatigue and leaves fullness
    // and impression alone.
    if (man == nullptr || !IsMilkArea() || !(man->IsAdult() || (man->IsChild() && man->IsFarmerCostume()))) {
        return result;
    }
    SetWaitOwner(man);
    man->AddFatigue(FatigueData::Value(FatigueData::Type::Milking), true);
    // A child in a farmer's costume may milk but takes the other branch: 1 impression and no job
    // points.
    if (man->IsAdult() && man->IsFarmerCostume()) {
        man->AddJobPoint(JobPointData::Type::Milking);
        AddImpression(man, 20);
    } else {
        AddImpression(man, 1);
    }
    // Taken before DecHungry, so the milk depends on the fullness at the start of the milking.
    const int32_t fullness = Hungry();
    // Refers into the result, so each branch below fills the returned pair directly.
    ItemData& item = result.first;
    if (fullness > stuffedHungry) {
        AddHappy(HappyData::Type::MilkingHigh);
        DecHungry();
        item = lotteryItem(lotteryMilkHit);
    } else if (fullness > 0) {
        AddHappy(HappyData::Type::MilkingMiss);
        DecHungry();
        item = lotteryItem(lotteryMilkMiss);
    } else {
        AddHappy(HappyData::Type::MilkingLow);
        // An empty lada loses no more fullness and gives its lowest milk only on a draw of 95 or
        // more.
        if (EngineUtility::RangeRandom(0, 100) >= 95) {
            item = ItemData(ItemLabel::LadaMilkLow, 1);
        }
    }
    // Counted for each accepted milking by the player, even when no milk came.
    if (man->IsPlayer()) {
        if (const std::shared_ptr<AchievementData>& achievement = WorldData::Achievement()) {
            achievement->UpdateCount(AchievementData::Condition::Milk, 1);
        }
    }
    if (item.Id() != 0) {
        if (man->IsPlayer()) {
            result.second = man->AddItemOrDrop(item, false);
        } else {
            man->AddItem(item);
        }
    }
    return result;
}

bool LadaData::isNeedFood() const
{
    const GameDate* now = WorldData::Today();
    if (now != nullptr && (now->IsMorning() || now->IsNight())) {
        return IsHungry();
    }
    // Also the answer when there is no date: without a known time of day only a nearly empty lada
    // looks for food.
    return IsTalkHungry();
}

bool LadaData::npcSystemThink()
{
    if (isNeedFood()) {
        // A hungry lada goes to the shed only if feed lies there; otherwise it falls through to
        // the walks below. Dung is tried only when it needs no food.
        const std::shared_ptr<class DropData>& drops = WorldData::DropData();
        if (drops && !drops->FindFeeds(AreaData::LadaHouse()).empty() && StartShed()) {
            return true;
        }
    } else if (DropPoo()) {
        return true;
    }
    const GameDate* now = WorldData::Today();
    if (now == nullptr) {
        return false;
    }
    if (NowArea() == AreaName::area_ranch) {
        const int32_t r = EngineUtility::RangeRandom(0, 1000);
        // One draw serves both times of day: below 100 in the morning, up to 499 in the afternoon.
        // A draw of 300 therefore starts the walk only in the afternoon.
        if ((now->IsMorning() && r < 100) || (now->IsAfternoon() && r <= 499)) {
            return StartFreeMove(AreaName::area_ranch2);
        }
    } else if (NowArea() == AreaName::area_ranch2 && (now->IsMorning() || now->IsAfternoon())) {
        return StartFreeMove(AreaName::area_ranch2);
    }
    return false;
}

} // namespace kingdom
