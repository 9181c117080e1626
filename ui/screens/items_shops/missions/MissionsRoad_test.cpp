// Scenario: the missions road: a new guest plays into the port, receives the welcome gifts, opens the quest list from the HUD, which starts the day's quest, opens its details and closes both, leaving no pause and the quest held.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "people/citizen/HumanData.h"
#include "world/registry/WorldData.h"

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
    ASSERT_TRUE(held && *held);
    // The day's quest and the registration a traveller with the welcome gifts is offered, both begun by
    // the list; the registration is left unread here.
    std::vector<uint32_t> ids;
    for (const auto& quest : **held) {
        ids.push_back(quest.QuestID());
        EXPECT_EQ(quest.IsNew(), quest.QuestID() != 3700u) << quest.QuestID() << ": the day's quest was read when its row was tapped";
    }
    EXPECT_EQ(ids, (std::vector<uint32_t>{3700u, 3710u}));
}

} // namespace
} // namespace kingdom::missions_road_test
