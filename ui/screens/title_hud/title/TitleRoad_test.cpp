// Scenario: a new guest plays the title road of the autoplay script to character creation, three times in one process.
#include <string>

#include <gtest/gtest.h>

#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"

namespace kingdom::title_road_test {
namespace {

TEST(TitleRoadTest, ANewGuestReachesCharacterCreationThreeTimesInOneProcess)
{
    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE("run " + std::to_string(run) + ", seed " + std::to_string(testing::SeedAsRoad("title.txt")));
        testing::ServerGameFixture fixture;
        ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
        std::vector<std::string> log;
        const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "title.txt", log);
        EXPECT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    }
}

} // namespace
} // namespace kingdom::title_road_test
