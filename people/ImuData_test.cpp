// Tests of the imu's colour, name, owner, homes and what it wears.
#include "people/ImuData.h"

#include <gtest/gtest.h>

#include "people/AccessoryData.h"
#include "testing/WorldFixture.h"
#include "world/AchievementData.h"

namespace kingdom {
namespace {

// Follows an imu through its colour, name, owner, homes and accessories. NewImu creates it with a
// home area and adds it to WorldData, as a being of the running world. The change mark is static,
// shared by all animal records, so the tests clear it with ChangeCancel just before the step whose
// effect on it they check.
class ImuDataTest : public testing::WorldFixture {
protected:
    std::shared_ptr<ImuData> NewImu(AreaName home)
    {
        auto imu = AnimalData::Create<ImuData>(Info().Today().get(), home);
        WorldData::AddAnimal(imu);
        return imu;
    }
};

TEST_F(ImuDataTest, ANewImuTakesTheDefaultColourOnFirstSight)
{
    auto imu = NewImu(AreaName::area_orchard);
    AnimalData::ChangeCancel(false);
    // The first read is also a write: it settles the colour and sets the change mark. The second
    // read below must return the same colour, 1, and leave the mark alone.
    EXPECT_EQ(imu->BodyColor(), ImuData::DefaultBodyColor);
    EXPECT_TRUE(AnimalData::IsChanged());
    AnimalData::ChangeCancel(false);
    EXPECT_EQ(imu->BodyColor(), 1);
    EXPECT_FALSE(AnimalData::IsChanged()) << "chosen once";
    // Choosing the colour it already has is refused; only a different one reports a change.
    EXPECT_FALSE(imu->ChangeBodyColor(1));
    EXPECT_TRUE(imu->ChangeBodyColor(5));
    EXPECT_EQ(imu->BodyColor(), 5);
}

TEST_F(ImuDataTest, ARenameIsKeptAndMarksTheRecordsChanged)
{
    auto imu = NewImu(AreaName::area_orchard);
    EXPECT_EQ(imu->Name(), "Pip");
    AnimalData::ChangeCancel(false);
    // An empty name is turned down without touching the old name or the change mark.
    EXPECT_FALSE(imu->Rename(""));
    EXPECT_EQ(imu->Name(), "Pip");
    EXPECT_FALSE(AnimalData::IsChanged());
    EXPECT_TRUE(imu->Rename("Biscuit"));
    EXPECT_EQ(imu->FullName(), "Biscuit");
    EXPECT_TRUE(AnimalData::IsChanged()) << "the name is saved, so a rename alone must reach the creature files";
    imu->Clean();
    // Clean leaves no name at all, which is not the same as an empty one.
    EXPECT_FALSE(imu->Name().has_value());
}

TEST_F(ImuDataTest, TheHomeFollowsTheOwnerOnlyWhileTheOwnerIsTheLivingPlayer)
{
    auto imu = NewImu(AreaName::area_orchard);
    auto player = AddCitizen("Ann");
    auto other = AddCitizen("Ben");
    Household(1, player);
    Info().SetPlayerId(player->AnimalId());
    // Achievements count from the kingdom's start.
    Info().Today()->Set(GameDate(193, 2, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0);
    // The later checks mean something only if the player's home differs from the orchard, so the
    // test stops here when the household did not provide it.
    ASSERT_EQ(player->HomeArea(), AreaName::area_castletown_1_1_1F);

    EXPECT_EQ(imu->HomeArea(), AreaName::area_orchard);
    // Ben is a citizen but not the player, so he is not taken as owner and no friend entry is made
    // for him.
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
    // The imu's own home is kept beside the owner's, which gives it a place to fall back to when
    // the owner no longer counts.
    EXPECT_EQ(imu->NoraHomeArea(), AreaName::area_orchard);
    ASSERT_NE(WorldData::Achievement(), nullptr);
    EXPECT_TRUE(WorldData::Achievement()->IsCompleted(AchievementData::Kind::FirstPet));

    // Another citizen becomes the player: the imu is a stray again, its record unchanged.
    Info().SetPlayerId(other->AnimalId());
    // Only the player id has changed, so ownership is judged at each read; the friend entry is
    // still there and would name Ann again.
    EXPECT_EQ(imu->GetOwner(), nullptr);
    EXPECT_EQ(imu->HomeArea(), AreaName::area_orchard);
    EXPECT_EQ(imu->BedArea(), AreaName::area_orchard);
    ASSERT_EQ(imu->ListFriends()->size(), 1u);
    // Ann is made the player again first, so that her death alone explains the return to the
    // orchard.
    Info().SetPlayerId(player->AnimalId());
    Kill(player);
    EXPECT_EQ(imu->HomeArea(), AreaName::area_orchard) << "a dead player owns nothing";
}

TEST_F(ImuDataTest, WhatItWearsIsWhatItWasGiven)
{
    auto imu = NewImu(AreaName::area_orchard);
    EXPECT_EQ(imu->CurrentCostumeItemId(), 0u);
    EXPECT_FALSE(imu->IsGaveCostume());
    ASSERT_NE(imu->Accessory(), nullptr) << "made empty on first use";
    // Calling the setter must leave both the getter and the stored flag false, since what was
    // given is read from the accessories.
    imu->SetIsGaveGlass(true);
    EXPECT_FALSE(imu->IsGaveGlass()) << "the setters change nothing";
    EXPECT_FALSE(imu->chkBasicFlags(AnimalData::animalFlags::GaveGlass));
    EXPECT_EQ(imu->Accessory()->SetEquip(AccessoryType::Head, 2501), 0u);
    // Compares the two answers with each other after the head slot was filled: given and worn must
    // agree.
    EXPECT_EQ(imu->IsGaveHead(), imu->IsEquipHead());
}

} // namespace
} // namespace kingdom
