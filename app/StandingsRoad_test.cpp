// Scenario: the standings road: a new guest plays into the port, opens the kingdom ranking from the money display and changes its tab and filter, opens the knights' bracket from the notice board, then in the park the league board and both gunners' rankings from their boards, and leaves each with the world running again.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "world/registry/WorldData.h"

namespace kingdom::standings_road_test {
namespace {

TEST(StandingsRoadTest, TheRankingsTheBracketAndTheLeagueBoardOpenAndCloseLeavingNoPause)
{
    SCOPED_TRACE(testing::SeedAsRoad("standings.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "standings.txt", log);
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    EXPECT_FALSE(WorldData::CheckPauseMode(WorldData::PauseMode::Ranking));
    EXPECT_FALSE(WorldData::CheckPauseMode(WorldData::PauseMode::Etc));
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

} // namespace
} // namespace kingdom::standings_road_test
