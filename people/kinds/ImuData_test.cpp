// Tests of the imu's colour, name, owner, homes and what it wears.
#include "people/kinds/ImuData.h"

#include <gtest/gtest.h>

#include "behaviour/ActionData.h"
#include "core/util/EngineUtility.h"
#include "master/Master.h"
#include "master/MasterItemLottery.h"
#include "people/looks/AccessoryData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Random.h"
#include "testing/MasterRows.h"
#include "testing/WorldFixture.h"
#include "world/AchievementData.h"
#include "world/calendar/GameDate.h"

namespace kingdom::imu_data_test {
namespace {

class ImuDataTest : public testing::WorldFixture {
protected:
    // Registers the imu with WorldData as well, so it takes part in the world like any other
    // creature; its home is the area it falls back to when it has no owner.
    std::shared_ptr<ImuData> NewImu(AreaName home)
    {
        auto imu = AnimalData::Create<ImuData>(Info().Today().get(), home);
        WorldData::AddAnimal(imu);
        return imu;
    }
};

// The colour is chosen by the first read, not at creation, so a plain getter call can mark the
// records changed.
TEST_F(ImuDataTest, ANewImuTakesTheDefaultColourOnFirstSight)
{
    auto imu = NewImu(AreaName::area_orchard);
    // Clears the mark left by the setup, so the check below sees only what the read of the colour
    // does.
    AnimalData::ChangeCancel(false);
    EXPECT_EQ(imu->BodyColor(), ImuData::DefaultBodyColor);
    EXPECT_TRUE(AnimalData::IsChanged());
    AnimalData::ChangeCancel(false);
    EXPECT_EQ(imu->BodyColor(), 1);
    EXPECT_FALSE(AnimalData::IsChanged()) << "chosen once";
    // Colour 1 is what it already has, so the change is refused; 5 differs and is taken.
    EXPECT_FALSE(imu->ChangeBodyColor(1));
    EXPECT_TRUE(imu->ChangeBodyColor(5));
    EXPECT_EQ(imu->BodyColor(), 5);
}

TEST_F(ImuDataTest, ARenameIsKeptAndMarksTheRecordsChanged)
{
    auto imu = NewImu(AreaName::area_orchard);
    EXPECT_EQ(imu->Name(), "Pip");
    AnimalData::ChangeCancel(false);
    // An empty name is refused, and the refusal must neither touch the old name nor mark the
    // records.
    EXPECT_FALSE(imu->Rename(""));
    EXPECT_EQ(imu->Name(), "Pip");
    EXPECT_FALSE(AnimalData::IsChanged());
    EXPECT_TRUE(imu->Rename("Biscuit"));
    EXPECT_EQ(imu->FullName(), "Biscuit");
    EXPECT_TRUE(AnimalData::IsChanged()) << "the name is saved, so a rename alone must reach the creature files";
    // Clean leaves no name at all, which is an empty optional and not an empty text.
    imu->Clean();
    EXPECT_FALSE(imu->Name().has_value());
}

// Ownership is worked out from two things at once: the imu's friend list and who the living player
// is. The test changes each in turn and watches the home, which is the owner's while there is one
// and the imu's own area otherwise.
TEST_F(ImuDataTest, TheHomeFollowsTheOwnerOnlyWhileTheOwnerIsTheLivingPlayer)
{
    auto imu = NewImu(AreaName::area_orchard);
    auto player = AddCitizen("Ann");
    auto other = AddCitizen("Ben");
    Household(1, player);
    Info().SetPlayerId(player->AnimalId());
    // Achievements count from the kingdom's start.
    Info().Today()->Set(GameDate(193, 2, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0);
    // A precondition for the later checks: the player's home must differ from the orchard, or
    // following the owner could not be told from staying a stray.
    ASSERT_EQ(player->HomeArea(), AreaName::area_castletown_1_1_1F);

    EXPECT_EQ(imu->HomeArea(), AreaName::area_orchard);
    // Ben is not the player at this point, so no relation is entered and the imu stays without an
    // owner.
    imu->SetOwner(other);
    EXPECT_FALSE(imu->ListFriends().has_value()) << "only the friend list is emptied";
    EXPECT_EQ(imu->GetOwner(), nullptr);

    imu->SetOwner(player);
    EXPECT_TRUE(imu->IsOwner(player.get()));
    EXPECT_EQ(imu->GetOwner(), player);
    ASSERT_EQ(imu->ListFriends()->size(), 1u);
    EXPECT_EQ(imu->ListFriends()->front().Rank(), FriendRank::Friends);
    EXPECT_EQ(imu->ListFriends()->front().Impression(), 0);
    EXPECT_EQ(imu->HomeArea(), AreaName::area_castletown_1_1_1F);
    EXPECT_EQ(imu->BedArea(), player->BedArea());
    // The imu's own home is kept beside the owner's, and it is what HomeArea returns to below.
    EXPECT_EQ(imu->NoraHomeArea(), AreaName::area_orchard);
    ASSERT_NE(WorldData::Achievement(), nullptr);
    EXPECT_TRUE(WorldData::Achievement()->IsCompleted(AchievementData::Kind::FirstPet));

    // Another citizen becomes the player: the imu is a stray again, its record unchanged.
    Info().SetPlayerId(other->AnimalId());
    EXPECT_EQ(imu->GetOwner(), nullptr);
    EXPECT_EQ(imu->HomeArea(), AreaName::area_orchard);
    EXPECT_EQ(imu->BedArea(), AreaName::area_orchard);
    // The relation with Ann outlives the change of player, so making her the player again is
    // enough to restore her as owner.
    ASSERT_EQ(imu->ListFriends()->size(), 1u);
    // Ann becomes the player again before she dies, so the fallback to the orchard is caused by
    // her death and not by Ben being the player.
    Info().SetPlayerId(player->AnimalId());
    Kill(player);
    EXPECT_EQ(imu->HomeArea(), AreaName::area_orchard) << "a dead player owns nothing";
}

// Whether something was given is answered from what is worn now, so the setters have no effect and
// no flag is stored for it.
TEST_F(ImuDataTest, WhatItWearsIsWhatItWasGiven)
{
    auto imu = NewImu(AreaName::area_orchard);
    EXPECT_EQ(imu->CurrentCostumeItemId(), 0u);
    EXPECT_FALSE(imu->IsGaveCostume());
    ASSERT_NE(imu->Accessory(), nullptr) << "made empty on first use";
    imu->SetIsGaveGlass(true);
    EXPECT_FALSE(imu->IsGaveGlass()) << "the setters change nothing";
    EXPECT_FALSE(imu->chkBasicFlags(AnimalData::animalFlags::GaveGlass));
    EXPECT_EQ(imu->Accessory()->SetEquip(AccessoryType::Head, 2501), 0u);
    // Compares the two answers with each other, not with a fixed value, so it holds whether or not
    // the item went into the slot.
    EXPECT_EQ(imu->IsGaveHead(), imu->IsEquipHead());
}

// Wearing: what the imu may put on, and the giver's bag that pays for it.
class ImuWearTest : public ImuDataTest {
protected:
    // These are item ids, not costume ids: item 7001 leads to costume 266 through the rows added
    // in SetUp.
    static constexpr uint32_t ImuCoat = 7001;
    static constexpr uint32_t ImuCape = 7003;
    static constexpr uint32_t ManCoat = 7002;
    static constexpr uint32_t AdultHat = 2601;
    static constexpr uint32_t PlainHat = 2602;
    static constexpr uint32_t ImuHat = 2603;

    // The base fixture must be set up first, because the rows, the citizen and the player are
    // added to the world it builds.
    void SetUp() override
    {
        ImuDataTest::SetUp();
        testing::AddCostumeRow(266, "Imu");
        testing::AddCostumeRow(267, "Imu");
        testing::AddCostumeRow(1, "AdultMale");
        // Links each item to its costume row. The coat and the cape reach rows of kind Imu, while
        // 7002 reaches an adult man's row and so fails IsImu.
        testing::AddCostumeItemRow(ImuCoat, 266, 266);
        testing::AddCostumeItemRow(ImuCape, 267, 267);
        testing::AddCostumeItemRow(ManCoat, 1, 1);
        testing::AddAccessoryRow(11, "Head");
        // The hats all point to accessory row 11, so they share the Head slot and the model and
        // differ only in their flags; any difference in fit comes from the flags.
        const auto hat = [](uint32_t id, int32_t flags) {
            testing::AddBagItemRow(id, {{"type", "Accessory"}, {"effect_value", "11"}, {"flags", std::to_string(flags)}});
        };
        hat(AdultHat, 256);
        hat(PlainHat, 0);
        // Two bits are set, 8192 + 128 = 8320, so the test fails if the flag is compared as a
        // whole value and not as a bit.
        hat(ImuHat, 8192 | 128);
        giver = AddCitizen("Gil");
        Info().SetPlayerId(giver->AnimalId());
        // One of each goes into the bag, so a count of 0 or 1 later tells exactly where the item
        // is. ManCoat is left out because it is only tried without a giver.
        for (uint32_t id : {ImuCoat, ImuCape, AdultHat, PlainHat, ImuHat}) {
            ASSERT_GT(giver->AddItem(id, 1), 0) << id;
        }
    }
    std::shared_ptr<HumanData> giver;
};

TEST_F(ImuWearTest, OnlyImuCostumesFit)
{
    EXPECT_TRUE(ImuData::TestEquipCostume(0));
    EXPECT_TRUE(ImuData::TestEquipCostume(ImuCoat));
    EXPECT_FALSE(ImuData::TestEquipCostume(ManCoat)) << "a citizen's costume";
    EXPECT_FALSE(ImuData::TestEquipCostume(9999)) << "no such item";
    auto imu = NewImu(AreaName::area_orchard);
    // The overload without a giver is used, so the refusal comes from the costume's kind and not
    // from an empty bag.
    EXPECT_FALSE(imu->SetCostume(ManCoat));
    EXPECT_EQ(imu->CurrentCostumeItemId(), 0u);
}

// Follows single items between the bag and the imu: whatever is put on leaves the bag, and
// whatever it replaces returns to it.
TEST_F(ImuWearTest, DressingTakesOneFromTheBagAndGivesThePreviousBack)
{
    auto imu = NewImu(AreaName::area_orchard);
    EXPECT_TRUE(imu->SetCostume(giver.get(), ImuCoat));
    EXPECT_EQ(imu->CurrentCostumeItemId(), ImuCoat);
    EXPECT_EQ(giver->CountItem(ImuCoat), 0);
    // The bag count is checked first and is 0 here, so the call ends before the test for the same
    // costume is reached.
    EXPECT_FALSE(imu->SetCostume(giver.get(), ImuCoat)) << "worn already, and none left";

    // The previous item is 7001 and the given one 7003, so the bag gains one coat and loses its
    // only cape.
    EXPECT_TRUE(imu->SetCostume(giver.get(), ImuCape));
    EXPECT_EQ(giver->CountItem(ImuCape), 0);
    EXPECT_EQ(giver->CountItem(ImuCoat), 1) << "the previous costume comes back";
    EXPECT_TRUE(imu->IsGaveCostume());

    // Item 0 takes the cape off: no bag count is asked for, 7003 goes back, and nothing is taken.
    EXPECT_TRUE(imu->SetCostume(giver.get(), 0));
    EXPECT_EQ(imu->CurrentCostumeItemId(), 0u);
    EXPECT_EQ(giver->CountItem(ImuCape), 1);
    // The imu wears nothing now and the coat would fit, so only the missing giver can cause the
    // refusal.
    EXPECT_FALSE(imu->SetCostume(nullptr, ImuCoat)) << "nobody gives it";
}

TEST_F(ImuWearTest, AccessoriesForPeopleOnlyDoNotFit)
{
    auto imu = NewImu(AreaName::area_orchard);
    EXPECT_FALSE(imu->TestItemFlag(AdultHat));
    EXPECT_TRUE(imu->TestItemFlag(PlainHat));
    EXPECT_TRUE(imu->TestItemFlag(ImuHat)) << "the imu's flag among others";

    // TestItemFlag fails before the slot is touched, so the hat stays in the bag.
    EXPECT_FALSE(imu->SetAccessory(giver.get(), AccessoryType::Head, AdultHat, true));
    EXPECT_EQ(giver->CountItem(AdultHat), 1);
    EXPECT_TRUE(imu->SetAccessory(giver.get(), AccessoryType::Head, PlainHat, true));
    EXPECT_EQ(imu->GetCurrentAccessory(AccessoryType::Head), PlainHat);
    EXPECT_EQ(giver->CountItem(PlainHat), 0);
    // The model name comes from accessory row 11, which the hat's effect_value names.
    EXPECT_EQ(imu->AccessoryModelName(AccessoryType::Head), "acc_11");

    EXPECT_TRUE(imu->SetAccessory(giver.get(), AccessoryType::Head, ImuHat, true));
    EXPECT_EQ(giver->CountItem(PlainHat), 1) << "the previous hat comes back";
    EXPECT_EQ(giver->CountItem(ImuHat), 0);
    // Item 0 empties the slot and sends the imu's hat back to the bag.
    EXPECT_TRUE(imu->SetAccessory(giver.get(), AccessoryType::Head, 0, true));
    EXPECT_FALSE(imu->IsEquipHead());
    EXPECT_EQ(giver->CountItem(ImuHat), 1);

    // The slot comes from the accessory row; a costume is no accessory.
    EXPECT_TRUE(imu->SetAccessory(PlainHat));
    EXPECT_TRUE(imu->IsGaveHead());
    // The coat has an item row but is not an accessory, so it is refused before a slot is looked
    // up.
    EXPECT_FALSE(imu->SetAccessory(ImuCoat));
    imu->RemoveAccessoryAll();
    EXPECT_FALSE(imu->IsEquipHead());
}

// Two separate rules: meals are counted until the third makes droppings due, and an imu food may
// return an item through the lottery named by its effect_value.
TEST_F(ImuDataTest, ThreeMealsMakeDroppingsAndAFoodMayGiveSomethingBack)
{
    testing::AddBagItemRow(1300, {{"type", "Food"}});
    testing::AddBagItemRow(1500, {{"type", "ImuFood"}, {"effect_value", "77"}});
    testing::AddBagItemRow(1501, {{"type", "ImuFood"}, {"effect_value", "78"}});
    // Lottery 77 has this single row, so its result does not depend on the draw: two of item 962.
    // Lottery 78 has a row of count 0.
    Master::AddItemLotteryRecord(testing::ReadRow<MasterItemLottery>(
        {{"id", "1"}, {"lottery_id", "77"}, {"wait", "10"}, {"item_id", "962"}, {"num", "2"}}));
    Master::AddItemLotteryRecord(testing::ReadRow<MasterItemLottery>(
        {{"id", "2"}, {"lottery_id", "78"}, {"wait", "10"}, {"item_id", "962"}, {"num", "0"}}));

    auto imu = NewImu(AreaName::area_orchard);
    // Gives the imu a running action, so that the meal has something to finish.
    imu->remakeMoveAction(AreaName::area_orchard);
    EXPECT_FALSE(imu->EatItem(9999)) << "no such item";
    EXPECT_TRUE(imu->EatItem(1300));
    EXPECT_TRUE(imu->GetActionData()->IsFinished());
    EXPECT_TRUE(imu->EatItem(1300));
    // Two meals are not enough; the failed try with item 9999 was not counted either.
    EXPECT_FALSE(imu->IsFeces());
    EXPECT_TRUE(imu->EatItem(1300));
    EXPECT_TRUE(imu->IsFeces());
    imu->OnFeces();
    EXPECT_FALSE(imu->IsFeces());
    // OnFeces also starts the meal count again, so the next droppings need three new meals.
    EXPECT_EQ(imu->CountFood(), 0);

    // Item 1500 names lottery 77 in its effect_value, and that lottery's row gives 2 of item 962.
    const ItemData back = ImuData::EatImuFood(1500);
    EXPECT_EQ(back.Id(), 962u);
    EXPECT_EQ(back.Count(), 2);
    EXPECT_EQ(ImuData::EatImuFood(1501).Id(), 0u) << "a row of count 0 gives nothing";
    EXPECT_EQ(ImuData::EatImuFood(1300).Id(), 0u) << "not an imu food";
}

TEST_F(ImuDataTest, AtNightAStrayImuSleepsInItsBed)
{
    Info().Today()->Set(GameDate(1, 3, GameDate::Hour::Night, GameDate::Koku::First).Value(), 0);
    auto imu = NewImu(AreaName::area_orchard);
    MoveTo(*imu, AreaName::area_orchard);
    // Without an owner the bed is in the imu's own home area, so it already stands where it should
    // sleep.
    ASSERT_EQ(imu->BedArea(), AreaName::area_orchard);
    EXPECT_TRUE(imu->npcSystemThink());
    ASSERT_NE(imu->GetActionData(), nullptr);
    EXPECT_EQ(imu->GetActionData()->Action(), ActionData::ActionCode::Sleep);

    // Away from its bed it walks there first.
    MoveTo(*imu, AreaName::area_port1);
    EXPECT_TRUE(imu->npcSystemThink());
    EXPECT_EQ(imu->GetActionData()->TargetArea(), AreaName::area_orchard);

    // In the morning the ordinary choice decides.
    Info().Today()->Set(GameDate(1, 4, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0);
    // False means that the night rule did not apply and nothing was planned here.
    EXPECT_FALSE(imu->npcSystemThink());
}

// In the afternoon an owned imu walks to its owner: 90 in 100 beside it, 40 in 100 from afar.
TEST_F(ImuDataTest, InTheAfternoonTheImuSeeksItsOwner)
{
    Info().Today()->Set(GameDate(193, 2, GameDate::Hour::Afternoon, GameDate::Koku::First).Value(), 0);
    auto owner = AddCitizen("Ann");
    Info().SetPlayerId(owner->AnimalId());
    auto imu = NewImu(AreaName::area_orchard);
    MoveTo(*imu, AreaName::area_orchard);
    // Checked before an owner is set, so the search for the owner cannot start whatever the draw
    // is.
    EXPECT_FALSE(imu->npcSystemThink()) << "a stray imu has nobody to seek";
    imu->SetOwner(owner);

    int32_t between = 0;
    // Looks for a seed whose first draw separates the two chances. A remainder of 65, for
    // instance, fails the test below 40 from afar but passes the one below 90 beside the owner.
    // This relies on the imu's planning using that same first draw.
    for (int32_t seed = 1; seed < 200 && between == 0; ++seed) {
        engine::Random::InitState(seed);
        const int32_t r = EngineUtility::Random() % 100;
        between = r >= 40 && r < 90 ? seed : 0;
    }
    // If no seed was found, the checks below would prove nothing.
    ASSERT_NE(between, 0);
    MoveTo(*owner, AreaName::area_port1);
    engine::Random::InitState(between);
    EXPECT_FALSE(imu->npcSystemThink()) << "from afar, seed " << between;
    MoveTo(*owner, AreaName::area_orchard);
    // The same seed gives the same draw again, so the owner's position is the only thing that
    // differs from the call before.
    engine::Random::InitState(between);
    EXPECT_TRUE(imu->npcSystemThink()) << "beside it, seed " << between;
    ASSERT_NE(imu->GetActionData(), nullptr);
    EXPECT_EQ(imu->GetActionData()->Action(), ActionData::ActionCode::Talk);
    EXPECT_EQ(imu->GetActionData()->TalkWho(), owner->AnimalId());
}

// Setting the mark also sets NeedSaveBattle, and clearing it ends the imu's action.
TEST_F(ImuDataTest, TheDungeonMarkComesAndGoes)
{
    auto imu = NewImu(AreaName::area_orchard);
    EXPECT_TRUE(imu->IsCanDungeon());
    imu->SetDungeonFlag(true);
    EXPECT_TRUE(imu->IsDungeon());
    EXPECT_TRUE(imu->chkBasicFlags(AnimalData::animalFlags::NeedSaveBattle));
    // Gives the imu an action, so that clearing the mark has one to end.
    imu->remakeMoveAction(AreaName::area_port1);
    imu->SetDungeonFlag(false);
    EXPECT_FALSE(imu->IsDungeon());
    // Either no action or an unknown one counts as ended.
    EXPECT_TRUE(!imu->GetActionData() || imu->GetActionData()->IsUnknown()) << "the dungeon action ends";
}

} // namespace
} // namespace kingdom::imu_data_test
