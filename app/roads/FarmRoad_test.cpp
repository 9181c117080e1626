// Scenario: a new guest plays into the field, settles as one of the people (its household is given a free farm of area_farm1), becomes a premium member with a ticket bought for gems and buys an early carrot seed and a carrot seed at the figure shop; it plants the early seed in the incubator's first slot in Residence 1, reads the farms of the farm on its plate board, sows the carrot in its own nearest vegetable plot, a minute later harvests the slot into the bag, and the next day tends the plot from the garden list opened at its farm's marker.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/FarmData.h"
#include "economy/IncubatorData.h"
#include "economy/GardenData.h"
#include "master/MasterItem.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/DeviceClock.h"
#include "server/features/PremiumData.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "world/registry/WorldData.h"

namespace kingdom::farm_road_test {
namespace {

constexpr uint32_t earlyCarrotSeed = 309; // a minute in the incubator, sold at the figure shop
constexpr uint32_t carrot = 311; // two from the slot's harvest on the road's seed
constexpr uint32_t carrotSeed = 302; // sown at the farm

// The farm of area_farm1 the player's household owns, none while it owns none there.
const FarmData::FarmInfo* playersFarm()
{
    const HumanData* player = WorldData::PlayerData();
    const std::shared_ptr<FarmData>& farms = WorldData::FarmDatas();
    if (!player || !farms || player->FamilyId() == 0) {
        return nullptr;
    }
    for (const std::shared_ptr<FarmData::FarmInfo>& farm : farms->AllFarms()) {
        if (farm && farm->Area() == AreaName::area_farm1 && farm->StoredOwner() == player->FamilyId()) {
            return farm.get();
        }
    }
    return nullptr;
}

TEST(FarmRoadTest, ThePlayerSettlesOnAFarmPlantsTheIncubatorReadsThePlatesSowsAndTendsFromTheGardenList)
{
    SCOPED_TRACE(testing::SeedAsRoad("farm.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;

    // What the incubator's first slot held once planted, when on the device's clock, and whether the
    // player was a member then; the seeds in the bag just before; the carrots in the bag while the
    // slot was still growing; when the slot was empty again.
    std::optional<uint32_t> planted;
    int64_t plantedAt = 0;
    std::optional<int64_t> harvestedAt;
    bool premiumAtPlanting = false;
    int32_t seedsBeforePlanting = 0;
    std::optional<int32_t> carrotsWhileGrowing;
    // Whether the household owned a farm of the area while the player was still a traveller, and
    // the farm's vegetable plot care points the day it was sown.
    bool farmWhileTraveller = false;
    std::optional<int32_t> careOnSowingDay;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "farm.txt", log, [&] {
        HumanData* player = WorldData::PlayerData();
        const std::shared_ptr<IncubatorData>& incubators = WorldData::IncubatorDatas();
        if (!player || !incubators) {
            return;
        }
        const FarmData::FarmInfo* farm = playersFarm();
        farmWhileTraveller = farmWhileTraveller || (farm && player->IsTraveler());
        const FarmData::GardenList* plots = farm ? farm->List(GardenType::Vegetable) : nullptr;
        if (plots && !plots->empty() && plots->front()->CropId() != 0 && !careOnSowingDay) {
            careOnSowingDay = plots->front()->CarePoint();
        }
        if (!planted && incubators->IsEmpty(0)) {
            seedsBeforePlanting = player->CountItem(earlyCarrotSeed);
        }
        if (!planted && !incubators->IsEmpty(0)) {
            const MasterItem* seed = incubators->GetMasterItemData(0);
            planted = seed ? seed->Id() : 0;
            plantedAt = engine::DeviceClock::Now();
            premiumAtPlanting = PremiumData::IsPremium();
        }
        if (planted && !harvestedAt && incubators->IsEmpty(0)) {
            harvestedAt = engine::DeviceClock::Now();
        }
        if (planted && !incubators->IsEmpty(0) && !incubators->IsFinished(0)) {
            carrotsWhileGrowing = player->CountItem(carrot);
        }
    });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);

    // The seed bought at the figure shop went into the first slot, planted by a premium member.
    EXPECT_EQ(seedsBeforePlanting, 1) << "one early carrot seed was bought";
    ASSERT_TRUE(planted.has_value()) << "the slot was planted";
    EXPECT_EQ(*planted, earlyCarrotSeed);
    EXPECT_TRUE(premiumAtPlanting) << "only a member plants an empty slot";
    EXPECT_EQ(player->CountItem(earlyCarrotSeed), 0) << "the seed left the bag";

    // The slot grew on the device's clock and was harvested into the bag: it is empty again.
    ASSERT_TRUE(carrotsWhileGrowing.has_value());
    EXPECT_EQ(*carrotsWhileGrowing, 0);
    ASSERT_TRUE(harvestedAt.has_value());
    EXPECT_GE(*harvestedAt - plantedAt, 60 * engine::DeviceClock::TicksPerSecond) << "the seed's minute was over";
    const std::shared_ptr<IncubatorData>& incubators = WorldData::IncubatorDatas();
    ASSERT_NE(incubators, nullptr);
    EXPECT_TRUE(incubators->IsEmpty(0));
    EXPECT_EQ(player->CountItem(carrot), 2) << "the harvest is in the bag";

    // Settling gave the household a free farm of area_farm1, laid out in its scene.
    EXPECT_FALSE(farmWhileTraveller) << "a traveller's household holds no farm";
    const FarmData::FarmInfo* farm = playersFarm();
    ASSERT_NE(farm, nullptr) << "settling hands the household a free farm of the area";
    const FarmData::GardenList* plots = farm->List(GardenType::Vegetable);
    ASSERT_NE(plots, nullptr);
    ASSERT_FALSE(plots->empty());

    // The nearest vegetable plot is the block's first soil: the carrot, cared for once on the day it
    // was sown and once more the next day from the garden list; the others stay as they were.
    const GardenData& sown = *plots->front();
    EXPECT_EQ(sown.SoilNo(), 1);
    EXPECT_EQ(sown.CropId(), 2u) << "the carrot";
    ASSERT_TRUE(careOnSowingDay.has_value()) << "the plot was sown";
    EXPECT_EQ(*careOnSowingDay, 1) << "the first care follows the sowing at once";
    EXPECT_EQ(sown.CarePoint(), 2) << "tended again from the garden list";
    for (size_t i = 1; i < plots->size(); ++i) {
        EXPECT_EQ((*plots)[i]->CropId(), 0u) << "soil " << (*plots)[i]->SoilNo();
    }
    EXPECT_EQ(player->CountItem(carrotSeed), 0) << "the seed bought went into the ground";
}

} // namespace
} // namespace kingdom::farm_road_test
