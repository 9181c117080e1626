// Scenario: the slots road: a new guest plays into the port, opens the character slots from the HUD's character menu, finds three empty slots and the add cell, and closes the list with the world running again.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "world/registry/WorldData.h"

namespace kingdom::slots_road_test {
namespace {

TEST(SlotsRoadTest, TheSlotListShowsThreeEmptySlotsAndTheAddCellAndLeavesNoPause)
{
    SCOPED_TRACE(testing::SeedAsRoad("slots.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "slots.txt", log);
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    EXPECT_FALSE(WorldData::CheckPauseMode(WorldData::PauseMode::Etc)) << "the list's pause went with it";
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

} // namespace
} // namespace kingdom::slots_road_test
