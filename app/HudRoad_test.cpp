// Scenario: a new guest plays into the field, is given bait, then the HUD script: a day until the news ticker runs a line, the fishing side panel's bait header at the port's fishing spot, and the skip button moving the clock on.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "people/HumanData.h"
#include "platform/engine/Random.h"
#include "testing/ScriptRoad.h"
#include "testing/devserver/ServerGameFixture.h"
#include "world/GameDate.h"
#include "world/SaveInfo.h"
#include "world/WorldData.h"

namespace kingdom::hud_road_test {
namespace {

TEST(HudRoadTest, TheTickerRunsTheBaitShowsAtTheFishingSpotAndTheSkipMovesTheClockOn)
{
    constexpr int32_t seed = 20261231;
    engine::Random::InitState(seed);
    SCOPED_TRACE(seed);
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    ASSERT_EQ(testing::PlayNewGameRoad(fixture, log), testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    // The port's bait, as the bait shop sells it.
    constexpr uint32_t bait = 320;
    HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    player->AddItem(bait, 3);
    player->SetFishingBaitItem(bait);

    int32_t beforeSkip = -1;
    const testing::ScriptPlayer::Status status = testing::PlayDaysOnServer(
        fixture, testing::AutoplayScript("hud.txt"), {"wait-hud-active Telop/"}, 0.5f, log, [&] {
            // The skip's fade-out runs a second before the clock moves: the date of the tap's frame.
            if (beforeSkip < 0 && !log.empty() && log.back().find("tap-hud SkipButton: ok") != std::string::npos) {
                beforeSkip = WorldData::SaveData()->Today()->Value();
            }
        });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    ASSERT_GE(beforeSkip, 0);
    EXPECT_GT(WorldData::SaveData()->Today()->Value(), beforeSkip) << "the skip moved the clock on";
}

} // namespace
} // namespace kingdom::hud_road_test
