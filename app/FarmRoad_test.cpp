// Scenario: a new guest plays into the field, takes the welcome gifts, becomes a premium member with a ticket bought for gems and buys an early carrot seed at the figure shop; it plants the seed in the incubator's first slot in Residence 1, reads the farms of the farm on its plate board, and a minute later harvests the slot into the bag.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/IncubatorData.h"
#include "master/MasterItem.h"
#include "people/HumanData.h"
#include "platform/engine/DeviceClock.h"
#include "server/features/PremiumData.h"
#include "testing/ScriptRoad.h"
#include "testing/devserver/ServerGameFixture.h"
#include "world/WorldData.h"

namespace kingdom::farm_road_test {
namespace {

constexpr uint32_t earlyCarrotSeed = 309; // a minute in the incubator, sold at the figure shop
constexpr uint32_t carrot = 311; // two from the slot's harvest on the road's seed

TEST(FarmRoadTest, ThePlayerPlantsTheIncubatorReadsTheFarmPlatesAndHarvestsTheSlot)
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
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "farm.txt", log, [&] {
        HumanData* player = WorldData::PlayerData();
        const std::shared_ptr<IncubatorData>& incubators = WorldData::IncubatorDatas();
        if (!player || !incubators) {
            return;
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
}

} // namespace
} // namespace kingdom::farm_road_test
