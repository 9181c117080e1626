// Scenario: the achievements road: a new guest plays into the port, opens the achievement list from the character menu, looks at a medal's details and closes everything, leaving the world running.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/missions/AchievementListPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom::achievements_road_test {
namespace {

TEST(AchievementsRoadTest, TheCharacterMenuOpensTheMedalsAndAMedalsDetails)
{
    SCOPED_TRACE(testing::SeedAsRoad("achievements.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "achievements.txt", log);
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    AbstractRoot* root = AbstractRoot::Find();
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->FindPanels<AchievementListPanel>().empty());
    EXPECT_FALSE(WorldData::IsPauseWorld()) << "the list's pause is released";
}

} // namespace
} // namespace kingdom::achievements_road_test
