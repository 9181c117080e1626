// Scenario: the missions road: a new guest plays into the port, receives the welcome gifts, opens the quest list from the HUD, which starts the day's quest, opens its details and closes both, leaving no pause and the quest held.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "testing/ScriptRoad.h"
#include "testing/devserver/ServerGameFixture.h"
#include "people/HumanData.h"
#include "world/WorldData.h"

namespace kingdom::missions_road_test {
namespace {

TEST(MissionsRoadTest, TheQuestListStartsTheDaysQuestAndShowsItsDetails)
{
    SCOPED_TRACE(testing::SeedAsRoad("missions.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "missions.txt", log);
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    EXPECT_FALSE(WorldData::IsMission()) << "neither the list's pause nor the details' is left";
    EXPECT_FALSE(WorldData::IsPauseWorld());
    const HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    const auto* held = player->ListCurrentQuest();
    ASSERT_TRUE(held && *held && (*held)->size() == 1u);
    EXPECT_EQ((*held)->front().QuestID(), 3700u);
    EXPECT_FALSE((*held)->front().IsNew()) << "read when its row was tapped";
}

} // namespace
} // namespace kingdom::missions_road_test
