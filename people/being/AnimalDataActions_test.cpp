// Tests of a being's actions: making and replacing records with their traffic reservations, farm work, resets, motions and postures.
#include "people/being/AnimalData.h"

#include <gtest/gtest.h>

#include "people/citizen/HumanData.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "people/kinds/MofuData.h"
#include "testing/WorldFixture.h"

namespace kingdom::animal_data_actions_test {
namespace {

using Code = ActionData::ActionCode;
using Result = ActionData::ResultCode;
using Motion = AnimalData::WorkingMotions;

class AnimalActionsTest : public testing::WorldFixture {
protected:
    // Reservations of beings on their way to the area.
    static int32_t Reserved(AreaName area)
    {
        // The first count includes reservations and the second does not: with 3 present and 1 on
        // the way, 4 - 3 = 1.
        return WorldData::GetAreaTraffic(area, true) - WorldData::GetAreaTraffic(area, false);
    }
};

// A being holds one reservation at a time. Each new record has to release the goal of the one
// before, or an area would look fuller with every change of plan.
TEST_F(AnimalActionsTest, AMoveReservesItsGoalUntilTheNextAction)
{
    auto mob = AddBeing<MofuData>();
    MoveTo(*mob, AreaName::area_fountainpark);
    ASSERT_TRUE(mob->setActionData(AreaName::area_waterfall));
    EXPECT_EQ(mob->GetActionData()->Action(), Code::FreeRandom);
    EXPECT_EQ(mob->GetActionData()->TargetArea(), AreaName::area_waterfall);
    EXPECT_EQ(Reserved(AreaName::area_waterfall), 1);

    mob->setActionData(Code::DateLead, AreaName::area_hugerock);
    EXPECT_EQ(Reserved(AreaName::area_waterfall), 0);
    EXPECT_EQ(Reserved(AreaName::area_hugerock), 1);

    mob->ResetAction();
    EXPECT_EQ(mob->GetActionData()->Action(), Code::None);
    EXPECT_EQ(mob->GetActionData()->Result(), Result::None);
    EXPECT_EQ(Reserved(AreaName::area_hugerock), 0);
}

TEST_F(AnimalActionsTest, ADefaultRecordOfTalkIsEmptyWithItsDefaultTarget)
{
    auto mob = AddBeing<MofuData>();
    MoveTo(*mob, AreaName::area_fountainpark);
    // Called directly, because setActionData would send Talk to remakeTalkAction. The default
    // record does not take Talk as its action, yet it still stores and reserves the given area.
    std::shared_ptr<ActionData> made = mob->remakeDefaultAction(Code::Talk, mob.get(), AreaName::area_waterfall);
    EXPECT_EQ(made, mob->GetActionData());
    EXPECT_EQ(made->Action(), Code::None);
    EXPECT_EQ(made->StoredTargetArea(), AreaName::area_waterfall);
    EXPECT_EQ(made->Result(), Result::None);
    EXPECT_EQ(Reserved(AreaName::area_waterfall), 1);
}

// A being already where its work is starts on the way there and reserves nothing.
TEST_F(AnimalActionsTest, ADefaultRecordInItsOwnAreaStartsMoving)
{
    auto mob = AddBeing<MofuData>();
    MoveTo(*mob, AreaName::area_fountainpark);
    // With no default area given, the target becomes the area the being stands in.
    mob->setActionData(Code::EatFoodTable, mob.get(), AreaName::unknown);
    EXPECT_EQ(mob->GetActionData()->StoredTargetArea(), AreaName::area_fountainpark);
    EXPECT_EQ(mob->GetActionData()->Result(), Result::Moving);
    EXPECT_EQ(Reserved(AreaName::area_fountainpark), 0);

    // The passed waterfall is not used for this action: the target is again the being's own area,
    // so nothing is reserved at the waterfall.
    mob->setActionData(Code::SaleBazaar, mob.get(), AreaName::area_waterfall);
    EXPECT_EQ(mob->GetActionData()->StoredTargetArea(), AreaName::area_fountainpark);
    EXPECT_EQ(mob->GetActionData()->Result(), Result::Moving);
    EXPECT_EQ(Reserved(AreaName::area_waterfall), 0);
}

TEST_F(AnimalActionsTest, ATalkTargetFollowsThePartner)
{
    auto man = AddCitizen("Ari");
    auto you = AddCitizen("Bea");
    MoveTo(*man, AreaName::area_fountainpark);
    MoveTo(*you, AreaName::area_waterfall);
    man->setActionData(Code::Talk, you.get(), AreaName::unknown);
    EXPECT_EQ(Reserved(AreaName::area_waterfall), 0); // the partner's own area is not reserved
    MoveTo(*you, AreaName::area_hugerock);
    // The target is the partner's present area rather than the one at the start of the talk, and
    // the reservation goes along with it. The reset must then release the new area, not the first
    // one.
    EXPECT_EQ(man->GetActionData()->TargetArea(), AreaName::area_hugerock);
    EXPECT_EQ(Reserved(AreaName::area_hugerock), 1);
    man->ResetAction();
    EXPECT_EQ(Reserved(AreaName::area_hugerock), 0);
}

TEST_F(AnimalActionsTest, FarmWorkIsCountedAndTravellersFishInstead)
{
    auto farmer = AddCitizen("Fay");
    auto traveller = AddCitizen("Tom");
    traveller->SetCompany(HumanData::Group::Traveler);
    // Each order for field work adds one, even when the farmer is already at it. The fishing order
    // further down leaves the count at 2.
    farmer->setActionData(Code::Wheat, farmer.get(), AreaName::area_farm1);
    EXPECT_EQ(farmer->ViewAction(), Code::Wheat);
    EXPECT_EQ(farmer->CountFarmWork(), 1);
    farmer->setActionData(Code::Vegetable, farmer.get(), AreaName::area_farm1);
    EXPECT_EQ(farmer->CountFarmWork(), 2);
    farmer->setActionData(Code::Fishing, farmer.get(), AreaName::area_farm1);
    EXPECT_EQ(farmer->CountFarmWork(), 2);

    // The action is changed to fishing before the counting step, so the traveller's count stays 0.
    traveller->setActionData(Code::Wheat, traveller.get(), AreaName::area_farm1);
    EXPECT_EQ(traveller->ViewAction(), Code::Fishing);
    EXPECT_EQ(traveller->CountFarmWork(), 0);

    // The player's own field work is not counted.
    Info().SetPlayerId(farmer->ManId());
    farmer->setActionData(Code::Wheat, farmer.get(), AreaName::area_farm1);
    EXPECT_EQ(farmer->CountFarmWork(), 2);
}

TEST_F(AnimalActionsTest, ResetLeavesADateAlone)
{
    auto man = AddCitizen("Ari");
    // The flag alone puts the citizen on a date, and ResetAction then returns before changing
    // anything. Once it is cleared, the same call empties the action.
    man->setHumanFlags(static_cast<uint32_t>(HumanData::humanFlags::DateLeader));
    man->setActionData(Code::DateLead, AreaName::area_waterfall);
    man->ResetAction();
    EXPECT_EQ(man->ViewAction(), Code::DateLead);
    EXPECT_EQ(man->GetActionData()->StoredTargetArea(), AreaName::area_waterfall);
    man->clrHumanFlags(static_cast<uint32_t>(HumanData::humanFlags::DateLeader));
    man->ResetAction();
    EXPECT_EQ(man->ViewAction(), Code::None);
}

TEST_F(AnimalActionsTest, FoodTableErrandsAreForgotten)
{
    auto man = AddCitizen("Ari");
    man->setActionData(Code::PutFoodTavern, man.get(), AreaName::unknown);
    // The old action code has to go as well as the current one, or the errand would still be on
    // record. An unrelated action such as fishing passes through untouched.
    man->CancelFoodEventCollision();
    EXPECT_EQ(man->ViewAction(), Code::None);
    EXPECT_EQ(man->GetActionData()->OldActionCode(), Code::None);
    man->setActionData(Code::Fishing, man.get(), AreaName::unknown);
    man->CancelFoodEventCollision();
    EXPECT_EQ(man->ViewAction(), Code::Fishing);
}

TEST_F(AnimalActionsTest, WorkingMotionClipsAndPostures)
{
    EXPECT_FALSE(AnimalData::GetWorkMotionName(Motion::None).has_value());
    EXPECT_EQ(AnimalData::GetWorkMotionName(Motion::WorkTop), "work_top");
    EXPECT_EQ(AnimalData::GetWorkMotionName(Motion::RareItemGet), "fishing_great_Success");
    EXPECT_EQ(AnimalData::GetWorkMotionName(Motion::HugBaby), "hug_baby");
    EXPECT_EQ(AnimalData::GetWorkMotionName(Motion::Praying), "prayer_fast");
    // The table has 19 entries, 0 to 18, so 19 is the first value past its end and must give no
    // clip instead of reading beyond it.
    EXPECT_FALSE(AnimalData::GetWorkMotionName(static_cast<Motion>(19)).has_value());

    auto mob = AddBeing<MofuData>();
    EXPECT_FALSE(mob->IsWorkingMotion()); // not on screen
    EXPECT_FALSE(mob->IsHugBabyMotion());
    // Lowers the change flag first, so that finding it raised below can be put down to
    // SetidleCondition.
    AnimalData::ChangeCancel(false);
    mob->SetidleCondition(AnimalData::IdleCode::Sleeping);
    EXPECT_TRUE(AnimalData::IsChanged());
    EXPECT_TRUE(mob->IsSleeping());
    EXPECT_EQ(mob->GetIdle(), AnimalData::IdleCode::Sleeping);
    mob->SetIdle(AnimalData::IdleCode::Sitting);
    EXPECT_TRUE(mob->IsSitting());
    EXPECT_FALSE(mob->IsStanding());
}


// The stopped time counts periods since the last step; the step date is the being's own copy,
// never the kingdom's clock.
TEST_F(AnimalActionsTest, TheStoppedTimeCountsPeriodsSinceTheLastStep)
{
    auto mob = AddBeing<MofuData>();
    const GameDate earlier(Today());
    // Plants the kingdom's own date object in the being. If UpdateTimer wrote into it instead of
    // making a copy, every step of this being would move the shared clock.
    AnimalDataTestAccess::SetLastActionDate(*mob, Info().Today());
    mob->UpdateTimer(&earlier);
    ASSERT_NE(mob->LastActionDate(), Info().Today()) << "the shared clock is not taken over";
    EXPECT_EQ(mob->LastActionDate()->Value(), earlier.Value());

    const GameDate dayLater(earlier.Value() + 16);
    // The difference of the two values is the answer, 16 here. The same moment and a null date
    // both give 0.
    EXPECT_EQ(mob->StoppedTime(&dayLater), 16);
    EXPECT_EQ(mob->StoppedTime(&earlier), 0);
    EXPECT_EQ(mob->StoppedTime(nullptr), 0);

    // Once the being has its own object, later steps write into it, so the pointer stays the same.
    // A null date leaves the last step as it was.
    const std::shared_ptr<GameDate> own = mob->LastActionDate();
    mob->UpdateTimer(&dayLater);
    EXPECT_EQ(mob->LastActionDate(), own) << "its own date object is kept";
    EXPECT_EQ(mob->StoppedTime(&dayLater), 0);
    mob->UpdateTimer(nullptr);
    EXPECT_EQ(mob->LastActionDate()->Value(), dayLater.Value());
}

// A being out of view given a working motion only finishes its action; the pause passes to the
// action and is nothing without one.
TEST_F(AnimalActionsTest, AMotionOutOfViewFinishesTheActionAndThePausePassesToIt)
{
    auto mob = AddBeing<MofuData>();
    // Without a record, both the pause and the motion must do nothing rather than reach through a
    // null pointer.
    AnimalDataTestAccess::SetActionData(*mob, nullptr);
    mob->SetPauseTimer(60);
    EXPECT_FALSE(mob->IsPauseTimer());
    mob->SetWorkingMotion(Motion::WorkTop, {}, Code::None);
    EXPECT_EQ(mob->CurrentMotion(), Motion::None);

    MoveTo(*mob, AreaName::area_fountainpark);
    mob->setActionData(Code::Fishing, mob.get(), AreaName::unknown);
    // Nobody would see the clip, so the work counts as done at once: the result is Finish and no
    // motion is stored that would have to be ended later.
    mob->SetWorkingMotion(Motion::WorkTop, {}, Code::None);
    EXPECT_EQ(mob->CurrentMotion(), Motion::None);
    EXPECT_EQ(mob->GetActionData()->Result(), Result::Finish);
    // The pause is kept in the action record, even in a finished one, and the being's IsPauseTimer
    // reports it from there.
    mob->SetPauseTimer(60);
    EXPECT_TRUE(mob->IsPauseTimer());
    EXPECT_TRUE(mob->GetActionData()->IsPauseTimer());
}

} // namespace
} // namespace kingdom::animal_data_actions_test
