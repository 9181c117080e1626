// Tests of the work codes: the repeat limit out of view, pickup and dung targets, shearing targets, milking, feeding the shed, receptions and ballots, the farmers' afternoon errand and the year's wheat days.
#include "behaviour/ActionData.h"

#include <optional>

#include <gtest/gtest.h>

#include "economy/DropData.h"
#include "economy/ItemLabel.h"
#include "people/BloodDataTestTree.h"
#include "people/HumanDataTestAccess.h"
#include "people/MofuData.h"
#include "testing/AreaTableFolder.h"
#include "testing/MasterRows.h"
#include "world/AreaData.h"

namespace kingdom {
namespace {

using A = AreaName;
using Code = ActionData::ActionCode;
using Result = ActionData::ResultCode;
using PF = PersonalityData::personalFlags;
using Group = HumanData::Group;

class ActionWorkTest : public testing::KinTree {
protected:
    void SetUp() override
    {
        testing::KinTree::SetUp();
        folder.emplace("action_work_");
        folder->CopyShipped("AreaData_en.txt");
        ResourceLoad::Unload();
        ActionData::ResetClassState();
        WorldData::InitializeDrops();
        SetDay(5, GameDate::Hour::Afternoon);
    }
    void TearDown() override
    {
        ActionData::ResetClassState();
        folder.reset();
        testing::KinTree::TearDown();
    }
    void SetDay(int32_t day, GameDate::Hour hour) { Info().Today()->Set(GameDate(202, day, hour, GameDate::Koku::First).Value(), 0); }
    std::shared_ptr<HumanData> Adult(const std::string& name, Group group = Group::People)
    {
        auto man = Person(name, M, 25, 0);
        HumanDataTestAccess::hcg(*man) = static_cast<uint8_t>(group);
        return man;
    }
    static void SetJob(HumanData& man, int32_t local, int32_t total)
    {
        HumanDataTestAccess::jobPoint(man) = EarnedPoints(local, total);
    }
    // The record's move with its result settled, as a step would run it.
    static bool Move(ActionData& record, AnimalData* mob)
    {
        record.setResult(Result::Stay);
        return record.callMove(mob);
    }
    std::optional<testing::AreaTableFolder> folder;
};

TEST_F(ActionWorkTest, HideRepeatLimit)
{
    auto man = Adult("Worker");
    EXPECT_EQ(ActionData::getHideRepeatLimit(man.get()), 10) << "no player";
    auto pc = Adult("Player");
    Info().SetPlayerId(pc->ManId());
    SetJob(*pc, 100, 1000);
    struct Case {
        int32_t local, total;
        std::initializer_list<PF> flags;
        bool halfTired;
        int32_t limit;
    };
    const Case cases[] = {
        {100, 0, {}, false, 1},          {99, 0, {PF::Inactive}, false, 2}, {99, 0, {PF::Passive}, false, 2},
        {99, 1000, {}, false, 3},        {99, 0, {PF::Diligence}, false, 10}, {99, 0, {PF::Diligence}, true, 5},
        {99, 999, {}, false, 4},
    };
    for (const Case& c : cases) {
        SetJob(*man, c.local, c.total);
        HumanDataTestAccess::Mood(*man, 1, 1, 1, c.flags);
        AnimalDataTestAccess::SetFatigue(*man, c.halfTired ? man->MaxFatigue() : 0);
        EXPECT_EQ(ActionData::getHideRepeatLimit(man.get()), c.limit) << c.local << " " << c.total;
    }
}

TEST_F(ActionWorkTest, AGatherThatYieldsNothingEndsTheRepeats)
{
    auto man = Adult("Picker");
    MoveTo(*man, A::area_fountainpark);
    AnimalDataTestAccess::SetFatigue(*man, 0);
    // No player: up to ten gatherings, but the park's lottery gives nothing, so one is made.
    EXPECT_TRUE(ActionData::replayGather(man.get(), WorldData::Tag::Herb));
    const int32_t once = man->FatiguePoint();
    AnimalDataTestAccess::SetFatigue(*man, 0);
    man->Gather(WorldData::Tag::Herb);
    EXPECT_EQ(once, man->FatiguePoint());
    EXPECT_FALSE(ActionData::replayGather(nullptr, WorldData::Tag::Herb));
}

TEST_F(ActionWorkTest, PickupWithOnlyUnreachableDropsWalksFreely)
{
    A dungeon = A::unknown;
    A home = A::unknown;
    for (int32_t a = 1; a < 2000 && (dungeon == A::unknown || home == A::unknown); ++a) {
        const auto area = static_cast<A>(a);
        if (dungeon == A::unknown && AreaData::IsDungeon(area)) {
            dungeon = area;
        }
        if (home == A::unknown && AreaData::IsHomeArea(area)) {
            home = area;
        }
    }
    ASSERT_NE(dungeon, A::unknown);
    ASSERT_NE(home, A::unknown);
    auto man = Adult("Finder");
    MoveTo(*man, A::area_fountainpark);
    for (A area : {dungeon, home}) {
        const GamePoint at(area, {1.0f, 0.0f, 1.0f}, {});
        ASSERT_TRUE(WorldData::DropData()->Drop(nullptr, &at, 1, DropData::Kind::Normal));
    }
    ActionData record(Code::PickupItem, man.get(), A::unknown);
    EXPECT_EQ(record.Action(), Code::PickupItem);
    EXPECT_NE(record.StoredTargetArea(), dungeon);
    EXPECT_NE(record.StoredTargetArea(), home);
    record.cleanTargetReserve();
    // A drop in the open is a target.
    const GamePoint open(A::area_marketstreet, {1.0f, 0.0f, 1.0f}, {});
    ASSERT_TRUE(WorldData::DropData()->Drop(nullptr, &open, 1, DropData::Kind::Normal));
    ActionData again(Code::PickupItem, man.get(), A::unknown);
    EXPECT_EQ(again.StoredTargetArea(), A::area_marketstreet);
    again.cleanTargetReserve();
}

TEST_F(ActionWorkTest, ShearingKeepsATargetWithAnUnshornMofu)
{
    const AreaData::AreaList& areas = AreaData::MofuAreas();
    ASSERT_GE(areas.size(), 2u);
    auto there = AddBeing<MofuData>();
    MoveTo(*there, areas[0]);
    auto here = AddBeing<MofuData>();
    MoveTo(*here, areas[1]);
    auto man = Adult("Shearer");
    MoveTo(*man, areas[1]);
    ActionData record;
    record.setTargetArea(areas[0], A::unknown);
    EXPECT_TRUE(record.pickupMofuArea(man.get()));
    EXPECT_EQ(record.StoredTargetArea(), areas[0]);
    // Once that mofu is shorn the shearer's own area is taken.
    there->SetNaked();
    EXPECT_TRUE(record.pickupMofuArea(man.get()));
    EXPECT_EQ(record.StoredTargetArea(), areas[1]);
    // Out of view the move shears it.
    ActionData shear(Code::Shearing, man.get(), A::unknown);
    EXPECT_TRUE(shear.moveAction(man.get()));
    // A shorn mofu moves on to another mofu area at once.
    EXPECT_TRUE(here->IsNaked() || here->NowArea() != areas[1]);
    EXPECT_EQ(ActionData::GetShearingTargetMofu(areas[1]), nullptr);
    EXPECT_FALSE(shear.moveAction(man.get())) << "nothing left to shear";
    record.cleanTargetReserve();
    shear.cleanTargetReserve();
}

TEST_F(ActionWorkTest, OnlyAdultsAndFarmerChildrenMilk)
{
    auto child = Person("Kid", F, 8, 0);
    ActionData record(Code::Milking, child.get(), A::unknown);
    EXPECT_FALSE(Move(record, child.get()));
    EXPECT_EQ(record.Result(), Result::Finish);
    ActionData brush(Code::Brushing, child.get(), A::unknown);
    EXPECT_FALSE(brush.moveAction(child.get()));
    record.cleanTargetReserve();
    brush.cleanTargetReserve();
}

TEST_F(ActionWorkTest, FeedingTheShedFillsOneFreePositionAStep)
{
    testing::AddBagItemRow(ItemLabel::LadaGrass, {{"price", "1"}});
    auto man = Adult("Feeder", Group::Farmer);
    SetJob(*man, 0, 0);
    MoveTo(*man, AreaData::LadaHouse());
    ActionData::listFeedPos = std::vector<engine::Vector3>{{1.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}};
    ActionData record(Code::Shed, man.get(), A::unknown);
    EXPECT_FALSE(record.moveAction(man.get())) << "no fodder grass";
    man->AddItem(ItemLabel::LadaGrass, 5);
    EXPECT_TRUE(record.moveAction(man.get()));
    EXPECT_EQ(man->CountItem(ItemLabel::LadaGrass), 4) << "one drop a step";
    EXPECT_TRUE(record.moveAction(man.get()));
    EXPECT_EQ(man->CountItem(ItemLabel::LadaGrass), 3);
    // Every position holds feed: nothing more is dropped.
    EXPECT_TRUE(record.moveAction(man.get()));
    EXPECT_EQ(man->CountItem(ItemLabel::LadaGrass), 3);
    EXPECT_EQ(WorldData::DropData()->GetListFeed()->size(), 2u);
    record.cleanTargetReserve();
}

TEST_F(ActionWorkTest, ReceptionAndBallots)
{
    // A hidden knights' reception counts only when the shown action is that reception.
    auto knight = Adult("Applicant");
    ActionData receipt(Code::ReceiptK, knight.get(), A::unknown);
    EXPECT_FALSE(Move(receipt, knight.get()));
    EXPECT_EQ(receipt.Result(), Result::Finish);
    // A temple member votes nowhere, and the ballot still finishes; so does a knight's.
    for (Group group : {Group::Temple, Group::Knight}) {
        auto voter = Adult("Voter", group);
        ActionData ballot(Code::LeaderBox, voter.get(), A::unknown);
        EXPECT_TRUE(Move(ballot, voter.get()));
        EXPECT_EQ(ballot.Result(), Result::Finish);
        ballot.cleanTargetReserve();
    }
    ActionData none(Code::LeaderBox, nullptr, A::unknown);
    EXPECT_FALSE(none.moveAction(nullptr));
    EXPECT_EQ(ActionData::scanGunnerVote(knight.get()), ParliamentaryData::Policy::Unknown) << "no gunners";
    // Smith for a being that is no citizen does nothing and answers true.
    auto mofu = AddBeing<MofuData>();
    ActionData smith(Code::Smith, mofu.get(), A::unknown);
    EXPECT_TRUE(smith.moveAction(mofu.get()));
    receipt.cleanTargetReserve();
    smith.cleanTargetReserve();
}

TEST_F(ActionWorkTest, FarmersAfternoonErrandAndWheatDays)
{
    auto farmer = Adult("Farmer", Group::Farmer);
    struct Case {
        int8_t rank;
        GameDate::Hour hour;
        bool errand;
    };
    const Case cases[] = {{9, GameDate::Hour::Afternoon, true},
                          {4, GameDate::Hour::Afternoon, true},
                          {10, GameDate::Hour::Afternoon, false},
                          {0, GameDate::Hour::Afternoon, false},
                          {9, GameDate::Hour::Morning, false}};
    for (const Case& c : cases) {
        HumanDataTestAccess::companyRank(*farmer) = c.rank;
        SetDay(5, c.hour);
        EXPECT_EQ(ActionData::TestOptionFarmer8647(farmer.get()), c.errand) << int32_t{c.rank};
    }
    EXPECT_FALSE(ActionData::TestOptionFarmer8647(Adult("Other").get()));
    for (int32_t day : {0, 4, 5, 18, 19, 29}) {
        SetDay(day, GameDate::Hour::Morning);
        EXPECT_EQ(ActionData::isVegetable2WheatNPC(), day >= 5 && day <= 18) << day;
    }
}

} // namespace
} // namespace kingdom
