// Scenario: a new guest reaches the field and saves with the HUD's save button; the save gauge shows while the save runs and goes when it ends.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "app/road/ScriptPlayer.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"

namespace kingdom::save_gauge_road_test {
namespace {

TEST(SaveGaugeRoadTest, TheHudsSaveButtonShowsTheGaugeUntilTheSaveEnds)
{
    const std::vector<std::string> lines = testing::AutoplayScript("save-gauge.txt");
    ASSERT_FALSE(lines.empty());
    SCOPED_TRACE(testing::SeedAsRoad("save-gauge.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "save-gauge.txt", log);
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    const size_t steps = testing::ScriptPlayer(lines, [](const std::string&) {}, testing::AutoplayFolder()).StepCount();
    EXPECT_NE(std::find(log.begin(), log.end(), "step " + std::to_string(steps - 1) +
                                                    ": wait-gone SaveGaugePanel 30: ok"),
              log.end());
}

} // namespace
} // namespace kingdom::save_gauge_road_test
