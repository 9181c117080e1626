// Scenario: the HUD road: a new guest plays into the field, receives the welcome gifts and takes their bait as fishing bait, then a day until the news ticker runs a line, the fishing side panel's bait header at the port's fishing spot, and the skip button moving the clock on.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "people/citizen/HumanData.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::hud_road_test {
namespace {

TEST(HudRoadTest, TheTickerRunsTheBaitShowsAtTheFishingSpotAndTheSkipMovesTheClockOn)
{
    SCOPED_TRACE(testing::SeedAsRoad("hud.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    // The welcome mails' bait, the fishing bait once used.
    constexpr uint32_t bait = 320;
    int32_t beforeSkip = -1;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "hud.txt", log, [&] {
            // The skip's fade-out runs a second before the clock moves: the date of the tap's frame.
            if (beforeSkip < 0 && !log.empty() && log.back().find("tap-hud SkipButton: ok") != std::string::npos) {
                beforeSkip = WorldData::SaveData()->Today()->Value();
            }
        });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    const HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->FishingBaitItemId(), bait) << "the gift's bait is the fishing bait";
    ASSERT_GE(beforeSkip, 0);
    EXPECT_GT(WorldData::SaveData()->Today()->Value(), beforeSkip) << "the skip moved the clock on";
}

} // namespace
} // namespace kingdom::hud_road_test
