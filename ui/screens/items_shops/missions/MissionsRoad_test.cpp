// Scenario: the missions road: a new guest plays into the port, opens the quest list from the HUD, opens a mission's details, gives the mission up and closes the list, leaving no pause.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "testing/ScriptRoad.h"
#include "testing/devserver/ServerGameFixture.h"
#include "world/WorldData.h"

namespace kingdom::missions_road_test {
namespace {

TEST(MissionsRoadTest, TheQuestListOpensADetailsPanelWhoseMissionIsGivenUp)
{
    SCOPED_TRACE(testing::SeedAsRoad("missions.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "missions.txt", log);
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    EXPECT_FALSE(WorldData::IsMission()) << "neither the list's pause nor the details' is left";
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

} // namespace
} // namespace kingdom::missions_road_test
