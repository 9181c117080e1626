// Tests of the action dispatch: fixed move answers, the settling of a move, target picks among areas, the farms and the ranch, the rest timer.
#include "behaviour/ActionData.h"

#include <optional>

#include <gtest/gtest.h>

#include "people/family/BloodDataTestTree.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "people/kinds/MofuData.h"
#include "testing/AreaTableFolder.h"

namespace kingdom::action_data_dispatch_test {
namespace {

using A = AreaName;
using Code = ActionData::ActionCode;
using Result = ActionData::ResultCode;

// Adds two things to the kin tree: a folder holding the shipped area table, and a date fixed to an
// afternoon, so that choices depending on the hour come out the same on each run.
class ActionDispatchTest : public testing::KinTree {
protected:
    void SetUp() override
    {
        // The base fixture goes first because Info() and the calendar are used below. Unload
        // follows the copy, so that later reads happen with the folder already filled.
        testing::KinTree::SetUp();
        folder.emplace("action_dispatch_");
        folder->CopyShipped("AreaData_en.txt");
        ResourceLoad::Unload();
        Info().Today()->Set(GameDate(202, 5, GameDate::Hour::Afternoon, GameDate::Koku::First).Value(), 0);
    }
    void TearDown() override
    {
        // Undone in reverse order of SetUp: the folder goes while the base fixture still stands.
        folder.reset();
        testing::KinTree::TearDown();
    }
    std::optional<testing::AreaTableFolder> folder;
};

TEST_F(ActionDispatchTest, FixedMoveAnswersAndSettling)
{
    auto mofu = AddBeing<MofuData>();
    MoveTo(*mofu, A::area_fountainpark);
    struct Case {
        Code code;
        bool ok;
    };
    // Each code is paired with the answer expected for a lone mofu in the fountain park. The codes
    // marked false must also end the action.
    const Case cases[] = {{Code::HugBaby, true},  {Code::StarFlower, true}, {Code::Handicraft, true},
                          {Code::EatFoodTable, true}, {Code::Interior, true}, {Code::SitDown, false},
                          {Code::StandUp, false}, {Code::GetUp, false},      {Code::ItemGet, false},
                          {Code::PutItem, false}, {Code::FeyCollect, false}, {Code::None, false},
                          {Code::Fishing, false}, {Code::LeaderBox, false}};
    for (const Case& c : cases) {
        ActionData record(c.code, mofu.get(), A::unknown);
        // Starting from Stay makes the change to Finish visible: a refused move has to set it, an
        // accepted one has to leave Stay alone.
        record.setResult(Result::Stay);
        EXPECT_EQ(record.moveAction(mofu.get()), c.ok) << static_cast<int32_t>(c.code);
        EXPECT_EQ(record.callMove(mofu.get()), c.ok);
        EXPECT_EQ(record.Result() == Result::Finish, !c.ok) << static_cast<int32_t>(c.code);
        // Gives back whatever the record reserved for its target, so that one case does not add
        // traffic to the next.
        record.cleanTargetReserve();
    }
    // A ballot ends with Finish even when its walk answers true.
    ActionData ballot(Code::GunnerBox, mofu.get(), A::unknown);
    ballot.setResult(Result::Stay);
    ballot.callMove(mofu.get());
    EXPECT_EQ(ballot.Result(), Result::Finish);
    ballot.cleanTargetReserve();
}

TEST_F(ActionDispatchTest, PickupTargetKeepsOwnAreaOrDraws)
{
    auto mofu = AddBeing<MofuData>();
    MoveTo(*mofu, A::area_cave1);
    ActionData record;
    // Without a mob there is nobody to pick for, even though an area is offered.
    EXPECT_FALSE(record.pickupTargetArea({A::area_cave1}, nullptr));
    // The mofu stands in area_cave1, so that area wins although it comes second in the list.
    EXPECT_TRUE(record.pickupTargetArea({A::area_cave2, A::area_cave1}, mofu.get()));
    EXPECT_EQ(record.StoredTargetArea(), A::area_cave1);
    MoveTo(*mofu, A::area_fountainpark);
    // The target stays while it is one of the areas.
    EXPECT_TRUE(record.pickupTargetArea({A::area_cave2, A::area_cave1}, mofu.get()));
    EXPECT_EQ(record.StoredTargetArea(), A::area_cave1);
    // The stored area_cave1 is no longer offered and the mofu stands elsewhere, so a draw is due.
    // A single candidate makes its outcome certain.
    EXPECT_TRUE(record.pickupTargetArea({A::area_cave3}, mofu.get()));
    EXPECT_EQ(record.StoredTargetArea(), A::area_cave3);
    EXPECT_FALSE(record.pickupTargetArea({}, mofu.get()));
    record.cleanTargetReserve();
}

TEST_F(ActionDispatchTest, FarmsAndRanch)
{
    // Indexes 0 to 7 map to area_farm1 to area_farm8; the neighbours on both sides, -1 and 8, give
    // unknown.
    EXPECT_EQ(ActionData::GetAreaFarm18(0), A::area_farm1);
    EXPECT_EQ(ActionData::GetAreaFarm18(7), A::area_farm8);
    EXPECT_EQ(ActionData::GetAreaFarm18(8), A::unknown);
    EXPECT_EQ(ActionData::GetAreaFarm18(-1), A::unknown);
    EXPECT_EQ(ActionData::setFarmTableArea(nullptr), A::unknown);
    auto farmer = Person("Farmer", M, 20, 0);
    // Group and rank are written directly, because the farm of a farmer is expected to follow from
    // them and not from where he stands.
    HumanDataTestAccess::hcg(*farmer) = static_cast<uint8_t>(HumanData::Group::Farmer);
    HumanDataTestAccess::companyRank(*farmer) = 13;
    EXPECT_EQ(ActionData::setFarmTableArea(farmer.get()), A::area_farm4);
    // Anyone else serves the farm it stands on while that farm is not crowded.
    auto man = Person("Man", M, 20, 0);
    MoveTo(*man, A::area_farm6);
    EXPECT_EQ(ActionData::setFarmTableArea(man.get()), A::area_farm6);
    // Forty reservations count as crowded, which sends the man to area_farm1 although he still
    // stands on area_farm6. They are taken back afterwards to leave the traffic as it was.
    for (int32_t i = 0; i < 40; ++i) {
        WorldData::ReserveAreaTraffic(A::area_farm6);
    }
    EXPECT_EQ(ActionData::setFarmTableArea(man.get()), A::area_farm1);
    for (int32_t i = 0; i < 40; ++i) {
        WorldData::RemoveReservedTraffic(A::area_farm6);
    }
    // In the evening ranch work targets the cow shed.
    Info().Today()->Set(GameDate(202, 5, GameDate::Hour::Evening, GameDate::Koku::First).Value(), 0);
    ActionData milk(Code::Milking, man.get(), A::unknown);
    // The target is read right after construction, so the constructor itself must have chosen it.
    EXPECT_EQ(milk.StoredTargetArea(), AreaData::LadaHouse());
    milk.cleanTargetReserve();
}

TEST_F(ActionDispatchTest, TheRestTimerRuns)
{
    ActionData record;
    EXPECT_FALSE(record.IsPauseTimer());
    record.SetPauseTimer(60);
    EXPECT_TRUE(record.IsPauseTimer());
    // A negative time leaves no pause running, even though the 60 set before has not run out.
    record.SetPauseTimer(-1);
    EXPECT_FALSE(record.IsPauseTimer());
}

} // namespace
} // namespace kingdom::action_data_dispatch_test
