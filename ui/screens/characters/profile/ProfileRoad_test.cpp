// Scenario: the profile road: a new guest plays into the port, opens the own profile from the HUD's character menu, steps through its four pages and closes it with the world running again.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "world/registry/WorldData.h"

namespace kingdom::profile_road_test {
namespace {

TEST(ProfileRoadTest, ThePlayersProfileShowsItsFourPagesAndLeavesNoPause)
{
    SCOPED_TRACE(testing::SeedAsRoad("profile.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "profile.txt", log);
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    EXPECT_FALSE(WorldData::IsProfile()) << "the profile's pause went with it";
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

} // namespace
} // namespace kingdom::profile_road_test
