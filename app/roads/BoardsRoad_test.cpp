// Scenario: the boards road: a new guest plays into the field, reads the gossip board's hero and record lists and the parliament's board from the support menu, then at the port's knights' board the roster with its points and order switched and the year's events with one description; no pause is left behind.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "world/registry/WorldData.h"

namespace kingdom::boards_road_test {
namespace {

TEST(BoardsRoadTest, TheGossipParliamentAndKnightsBoardsOpenAndCloseLeavingTheWorldRunning)
{
    SCOPED_TRACE(testing::SeedAsRoad("boards.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "boards.txt", log);
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    EXPECT_FALSE(WorldData::IsPauseWorld()) << "every board released the pause it took: "
                                            << static_cast<int>(WorldData::CurrentPauseMode());
}

} // namespace
} // namespace kingdom::boards_road_test
