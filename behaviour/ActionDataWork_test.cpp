// Tests of the work codes: the repeat limit out of view, pickup and dung targets, shearing targets, milking, feeding the shed, receptions and ballots, the farmers' afternoon errand and the year's wheat days.
#include "behaviour/ActionData.h"

#include <algorithm>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "economy/DropData.h"
#include "economy/ItemLabel.h"
#include "master/Master.h"
#include "master/MasterCrop.h"
#include "master/MasterFish.h"
#include "master/MasterFishLottery.h"
#include "master/MasterItemLottery.h"
#include "master/MasterShop.h"
#include "people/family/BloodDataTestTree.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "people/kinds/MofuData.h"
#include "people/citizen/NativeAbility.h"
#include "society/CompanyFarmer.h"
#include "society/CompanyGunner.h"
#include "testing/AreaTableFolder.h"
#include "testing/MasterRows.h"
#include "world/AchievementData.h"
#include "world/areas/AreaData.h"

namespace kingdom::action_data_work_test {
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
        folder->CopyShipped("JobPointData.txt");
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

// Out of view a fish is drawn from the bait; a bite costs one bait whatever comes of it, a catch that
// would overflow its stack is not kept, and the catch or not, the angler then delivers what he holds.
TEST_F(ActionWorkTest, FishingOutOfViewCostsBaitAndDelivers)
{
    constexpr uint32_t Bait = 5501;
    constexpr uint32_t Lottery = 61;
    constexpr uint32_t FishItem = 318;
    constexpr uint32_t Ore = 700;
    testing::AddBagItemRow(Bait, {{"price", "1"}, {"type", "FishingBait"}, {"effect_value", std::to_string(Lottery)}});
    testing::AddBagItemRow(FishItem, {{"price", "1"}});
    testing::AddBagItemRow(Ore, {{"price", "10"}, {"type", "Delivery"}, {"point_type", "Delivery"}, {"point", "10"}});
    // One fish for both outcomes of the bite; the angler's line holds 120.
    auto onlyFish = [&](uint32_t hp) {
        Master::AddFishRecord(testing::ReadRow<MasterFish>(
            {{"fish_id", "7"}, {"hp", std::to_string(hp)}, {"tension", "60"}, {"item_id", std::to_string(FishItem)}}));
        for (const char* attribute : {"Hit", "Miss"}) {
            Master::AddFishLotteryRecord(testing::ReadRow<MasterFishLottery>({{"id", attribute[0] == 'H' ? "1" : "2"},
                                                                              {"lottery_id", std::to_string(Lottery)},
                                                                              {"attribute", attribute},
                                                                              {"wait", "1"},
                                                                              {"fish_id", "7"}}));
        }
    };
    auto angler = Adult("Finn");
    HumanDataTestAccess::talentsData(*angler) =
        std::make_shared<NativeAbility>(NativeAbility::Talent::Lucky, NativeAbility::Talent::Lucky);
    using P = AnimalData::ParamCode;
    for (auto [code, value] : {std::pair{P::Agility, 40}, std::pair{P::Strength, 40}, std::pair{P::Spirit, 20}}) {
        AnimalDataTestAccess::SetParam(*angler, code, AnimalData::Param(value, 255, 0, 0, 0));
    }
    SetJob(*angler, 0, 0);
    angler->AddItem(Bait, 3);
    angler->SetFishingBaitItem(Bait);
    ASSERT_EQ(angler->FishingTensionMax(), 120);
    ASSERT_FALSE(angler->IsActive());

    // Lost: one bait gone, no fish, and the ore he holds is still delivered for points.
    onlyFish(301);
    angler->AddItem(Ore, 2);
    ActionData lost(Code::Fishing, angler.get(), A::unknown);
    EXPECT_TRUE(lost.moveAction(angler.get()));
    EXPECT_EQ(angler->CountItem(Bait), 2);
    EXPECT_EQ(angler->CountItem(FishItem), 0);
    EXPECT_EQ(angler->CountItem(Ore), 0) << "delivered after a lost fish";
    EXPECT_GT(angler->JobPointLocal(), 0);
    lost.cleanTargetReserve();

    // Landed: the fish is kept and held.
    onlyFish(300);
    ActionData landed(Code::Fishing, angler.get(), A::unknown);
    EXPECT_TRUE(landed.moveAction(angler.get()));
    EXPECT_EQ(angler->CountItem(Bait), 1);
    EXPECT_EQ(angler->CountItem(FishItem), 1);
    EXPECT_EQ(angler->HandItemId(), FishItem);
    landed.cleanTargetReserve();

    // Landed onto a full stack: nothing is added, the bait is still spent.
    angler->AddItem(FishItem, HumanData::LimitStackItem - 1);
    ASSERT_EQ(angler->CountItem(FishItem), HumanData::LimitStackItem);
    ActionData full(Code::Fishing, angler.get(), A::unknown);
    EXPECT_TRUE(full.moveAction(angler.get()));
    EXPECT_EQ(angler->CountItem(Bait), 0);
    EXPECT_EQ(angler->CountItem(FishItem), HumanData::LimitStackItem);
    full.cleanTargetReserve();
}

// Herbs in the forest: a gunner draws from the gunners' lottery and earns the gunner's points; the
// herb 560 counts for the Dada achievement, but only when the player picks it.
TEST_F(ActionWorkTest, AGunnersHerbsAndThePlayersDada)
{
    constexpr uint32_t Dada = 560;
    constexpr uint32_t CommonHerb = 561;
    testing::AddBagItemRow(Dada, {{"price", "1"}});
    testing::AddBagItemRow(CommonHerb, {{"price", "1"}});
    auto lottery = [](uint32_t id, uint32_t item) {
        Master::AddItemLotteryRecord(testing::ReadRow<MasterItemLottery>(
            {{"id", std::to_string(id)}, {"lottery_id", std::to_string(id)}, {"wait", "1"}, {"country_level", "0"},
             {"finished_quest_id", "0"}, {"season", ""}, {"item_id", std::to_string(item)}, {"num", "1"},
             {"beg_date", "NULL"}, {"end_date", "NULL"}, {"date", "2024-01-01 00:00:00"}}));
    };
    // 700/701 are the gunners' lotteries (a miss and a hit), 702/703 everyone else's.
    lottery(700, Dada);
    lottery(701, Dada);
    lottery(702, CommonHerb);
    lottery(703, CommonHerb);
    auto achievement = WorldData::Achievement();
    ASSERT_TRUE(achievement);

    struct Case {
        Group group;
        bool player;
        uint32_t item;
        int32_t points;
        int32_t dada;
    };
    const Case cases[] = {
        {Group::Gunner, false, Dada, 25, 0},
        {Group::People, false, CommonHerb, 15, 0},
        {Group::Gunner, true, Dada, 25, 1},
    };
    for (const Case& c : cases) {
        auto man = Adult("Picker", c.group);
        SetJob(*man, 0, 0);
        MoveTo(*man, A::area_forest_m);
        if (c.player) {
            HumanData::SetPlayerId(man->ManId());
        }
        const int32_t before = achievement->CurrentCount(AchievementData::Condition::Dada);
        const auto [item, limitHit] = man->Gather(WorldData::Tag::Herb);
        EXPECT_EQ(item.Id(), c.item);
        EXPECT_FALSE(limitHit);
        EXPECT_EQ(man->CountItem(c.item), 1);
        EXPECT_EQ(man->JobPointLocal(), c.points);
        EXPECT_EQ(achievement->CurrentCount(AchievementData::Condition::Dada) - before, c.dada);
        HumanData::SetPlayerId(0);
    }
}

// Without a shop that sells seeds a citizen takes the cheapest seed of the plot's kind from the item
// table, or of the house plot's kind when there is none.
TEST_F(ActionWorkTest, TheCheapestSeedOfThePlotsKind)
{
    auto crop = [](uint32_t id, const char* kind) {
        Master::AddCropRecord(testing::ReadRow<MasterCrop>(
            {{"crop_id", std::to_string(id)}, {"stage_id", "1"}, {"name", "crop"}, {"garden_type", kind},
             {"next_stage_id", "0"}, {"item_lottery_id", "0"}, {"fail_item_lottery_id", "0"}, {"days", "1"},
             {"care", "1"}, {"fatigue", "1"}, {"model_name", "crop"}, {"date", "2024-01-01 00:00:00"}}));
    };
    auto seed = [](uint32_t id, int32_t price, uint32_t cropId) {
        testing::AddBagItemRow(id, {{"price", std::to_string(price)}, {"type", "Seed"},
                                    {"effect_value", std::to_string(cropId)}});
    };
    crop(10, "Wheat");
    crop(20, "Vegetable");
    crop(30, "HouseVegetable");
    seed(4001, 50, 10);
    seed(4002, 20, 10);
    seed(4003, 5, 30);
    auto farmer = Adult("Sower", Group::Farmer);
    EXPECT_EQ(ActionData::ScanMasterSeed(farmer.get(), GardenType::Wheat, 10), ItemData(4002, 10));
    EXPECT_EQ(ActionData::ScanMasterSeed(farmer.get(), GardenType::Vegetable, 3), ItemData(4003, 3))
        << "no vegetable seed: the house plot's";
    seed(4004, 40, 20);
    EXPECT_EQ(ActionData::ScanMasterSeed(farmer.get(), GardenType::Vegetable, 3), ItemData(4004, 3))
        << "a seed of the kind itself wins over a cheaper house seed";
    EXPECT_FALSE(ActionData::ScanMasterSeed(farmer.get(), GardenType::HouseWheat, 1).IsExist())
        << "only field plots buy seeds this way";
}

// A voter backs the policy of the first gunner among his friends; with no gunner friend, of the gunner
// he finds most charming.
TEST_F(ActionWorkTest, AGunnerFriendDecidesTheVoteBeforeCharm)
{
    auto voter = Adult("Voter");
    std::vector<std::shared_ptr<HumanData>> gunners;
    for (const char* name : {"Gale", "Gus", "Gwen"}) {
        gunners.push_back(Adult(name, Group::Gunner));
        ASSERT_GE(WorldData::Companys()->Gunners->AddMember(gunners.back()), 0) << name;
    }
    auto members = WorldData::Companys()->Gunners->CurrentMembers();
    ASSERT_TRUE(members);
    ASSERT_EQ(members->size(), 3u);
    // The member the voter's charm favours: the first of the highest.
    size_t charmed = 0;
    for (size_t i = 1; i < members->size(); ++i) {
        if (voter->CalcCharmYou((*members)[i].get()) > voter->CalcCharmYou((*members)[charmed].get())) {
            charmed = i;
        }
    }
    EXPECT_EQ(ActionData::scanGunnerVote(voter.get()), ActionData::tblGunner[charmed]) << "no friends: charm";

    // Friends with another citizen and with a gunner the charm does not favour.
    const size_t befriended = (charmed + 1) % members->size();
    auto other = Adult("Other");
    std::vector<FriendInfo> friends;
    friends.emplace_back(other);
    friends.emplace_back((*members)[befriended]);
    AnimalDataTestAccess::SetFriends(*voter, std::move(friends));
    EXPECT_EQ(ActionData::scanGunnerVote(voter.get()), ActionData::tblGunner[befriended]);
}

// Out of view at the food shop a citizen buys a ware; with a full bag he sells one item instead and
// buys nothing.
TEST_F(ActionWorkTest, AFullBagThatSellsBuysNothing)
{
    constexpr uint32_t Ware = 5201;
    constexpr uint32_t ShopFood = 4;
    testing::AddBagItemRow(Ware, {{"price", "5"}});
    Master::AddShopRecord(testing::ReadRow<MasterShop>({{"id", "1"}, {"shop_no", std::to_string(ShopFood)},
                                                        {"article_type", "Item"}, {"article_id", std::to_string(Ware)},
                                                        {"num", "1"}, {"price", "5"}, {"currency", "Gold"}}));
    auto shopper = [&](const std::string& name, int32_t foods) {
        auto man = Adult(name);
        man->SetMoney(100);
        for (int32_t i = 0; i < foods; ++i) {
            const auto food = static_cast<uint32_t>(5300 + i);
            testing::AddBagItemRow(food, {{"price", "3"}, {"type", "Food"}});
            man->AddItem(food, 1);
        }
        return man;
    };

    auto buyer = shopper("Buyer", 2);
    ASSERT_FALSE(buyer->IsLimitBag());
    ActionData buy(Code::ShopFood, buyer.get(), A::unknown);
    EXPECT_TRUE(buy.moveAction(buyer.get()));
    EXPECT_EQ(buyer->CountItem(Ware), 1);
    EXPECT_LT(buyer->Money(), 100);
    buy.cleanTargetReserve();

    auto seller = shopper("Seller", 16);
    ASSERT_TRUE(seller->IsLimitBag());
    ActionData sell(Code::ShopFood, seller.get(), A::unknown);
    EXPECT_TRUE(sell.moveAction(seller.get()));
    EXPECT_EQ(seller->CountItem(Ware), 0) << "nothing bought";
    EXPECT_GT(seller->Money(), 100) << "one item sold";
    EXPECT_FALSE(seller->IsLimitBag());
    sell.cleanTargetReserve();
}

// Out of view the farmers' stall keeper fills each free stall position with one ware, skipping
// those that hold one; at night, outside bazaar days and for anyone else nothing is laid out.
TEST_F(ActionWorkTest, TheStallKeeperOutOfViewFillsTheFreeStallPositions)
{
    for (const uint32_t id : ItemLabel::DefaultFood) {
        testing::AddBagItemRow(id, {{"type", "Food"}, {"price", "40"}});
    }
    for (const uint32_t id : ItemLabel::DefaultBazaar) {
        testing::AddBagItemRow(id, {{"price", "40"}});
    }
    auto keeper = Adult("Keeper", Group::Farmer);
    auto other = Adult("Other", Group::Farmer);
    WorldData::Companys()->Farmers->SetShopManId(ManID(keeper->ManId()));
    MoveTo(*keeper, A::area_fountainpark);
    MoveTo(*other, A::area_fountainpark);
    const std::vector<engine::Vector3> stalls{{-2.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}};
    ActionData::listBazaarPos = stalls;
    const auto wares = [] { return WorldData::DropData()->GetListBazaar().value_or(DropData::DropList{}); };

    struct Case {
        const char* what;
        int32_t day;
        GameDate::Hour hour;
        bool keeperMoves;
    };
    const Case refused[] = {{"a working day", 5, GameDate::Hour::Morning, false},
                            {"the night of the bazaar day", 7, GameDate::Hour::Night, false}};
    for (const Case& c : refused) {
        SetDay(c.day, c.hour);
        ActionData record(Code::SaleBazaar, keeper.get(), A::unknown);
        EXPECT_FALSE(record.moveAction(keeper.get())) << c.what;
        EXPECT_TRUE(wares().empty()) << c.what;
        record.cleanTargetReserve();
    }
    SetDay(7, GameDate::Hour::Morning);
    ASSERT_TRUE(Info().Today()->IsBazaarDay());
    ActionData notKeeper(Code::SaleBazaar, other.get(), A::unknown);
    EXPECT_FALSE(notKeeper.moveAction(other.get())) << "only the stall keeper sells";
    notKeeper.cleanTargetReserve();

    // The middle stall already holds a ware of the keeper's.
    keeper->AddItem(ItemLabel::DefaultBazaar[0], 1);
    const GamePoint middle(A::area_fountainpark, stalls[1], engine::Vector3{});
    ASSERT_TRUE(WorldData::DropData()->StoreBazaar(keeper.get(), &middle, ItemLabel::DefaultBazaar[0]));
    ActionData sale(Code::SaleBazaar, keeper.get(), A::unknown);
    EXPECT_TRUE(sale.moveAction(keeper.get()));
    const DropData::DropList laidOut = wares();
    ASSERT_EQ(laidOut.size(), stalls.size());
    for (const engine::Vector3& pos : stalls) {
        const auto onIt = std::count_if(laidOut.begin(), laidOut.end(), [&pos](const auto& ware) {
            return ware->Point()->Area() == A::area_fountainpark && ware->Point()->SamePosition(pos.x, pos.y, pos.z);
        });
        EXPECT_EQ(onIt, 1) << pos.x;
    }
    // Every stall holds a ware: nothing more is laid out.
    EXPECT_TRUE(sale.moveAction(keeper.get()));
    EXPECT_EQ(wares().size(), stalls.size());
    sale.cleanTargetReserve();

    // The player never stocks the bazaar through the action, not even as the stall keeper.
    HumanData::SetPlayerId(keeper->ManId());
    WorldData::DropData()->RecalledBazaar();
    ActionData playerSale(Code::SaleBazaar, keeper.get(), A::unknown);
    EXPECT_FALSE(playerSale.moveAction(keeper.get()));
    EXPECT_TRUE(wares().empty());
    playerSale.cleanTargetReserve();
    HumanData::SetPlayerId(0);
}

// A buyer out of view buys a ware from the stalls and answers false when no stall offers one.
TEST_F(ActionWorkTest, ABuyerOutOfViewBuysAtAStallOrAnswersFalse)
{
    constexpr uint32_t Ware = 5202;
    testing::AddBagItemRow(Ware, {{"price", "5"}});
    auto keeper = Adult("Keeper", Group::Farmer);
    auto buyer = Adult("Buyer");
    buyer->SetMoney(100);
    WorldData::Companys()->Farmers->SetShopManId(ManID(keeper->ManId()));
    SetDay(7, GameDate::Hour::Afternoon);
    MoveTo(*buyer, A::area_fountainpark);

    ActionData empty(Code::BuyItemBazaar, buyer.get(), A::unknown);
    EXPECT_FALSE(empty.moveAction(buyer.get())) << "no stall";
    empty.cleanTargetReserve();

    keeper->AddItem(Ware, 1);
    const GamePoint stall(A::area_fountainpark, engine::Vector3{2.0f, 0.0f, 0.0f}, engine::Vector3{});
    ASSERT_TRUE(WorldData::DropData()->StoreBazaar(keeper.get(), &stall, Ware));
    const int64_t keeperMoney = keeper->Money();
    ActionData buy(Code::BuyItemBazaar, buyer.get(), A::unknown);
    EXPECT_TRUE(buy.moveAction(buyer.get()));
    EXPECT_EQ(buyer->CountItem(Ware), 1);
    EXPECT_LT(buyer->Money(), 100);
    EXPECT_EQ(keeper->Money() - keeperMoney, 100 - buyer->Money()) << "the keeper takes the price";
    EXPECT_TRUE(WorldData::DropData()->GetListBazaar().value_or(DropData::DropList{}).empty());
    buy.cleanTargetReserve();
}

} // namespace
} // namespace kingdom::action_data_work_test
