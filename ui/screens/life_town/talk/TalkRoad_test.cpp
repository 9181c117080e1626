// Scenario: the talk road: a new guest walks up to a citizen in the port, talks through the log, picks a line and talks to the end, leaving the world running.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "ui/screens/life_town/talk/TalkPanel.h"
#include "ui/screens/title_hud/hud/AreaRoot.h"
#include "world/AchievementData.h"
#include "world/registry/WorldData.h"

namespace kingdom::talk_road_test {
namespace {

TEST(TalkRoadTest, ThePlayerTalksWithACitizenToTheEndAndTheWorldRunsOn)
{
    SCOPED_TRACE(testing::SeedAsRoad("talk.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    size_t lines = 0;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "talk.txt", log, [&lines] {
        const AreaRoot* root = AreaRoot::FindAreaRoot();
        if (const TalkPanel* talk = root ? root->GetTalkPanel() : nullptr) {
            lines = std::max(lines, talk->TalkHistoryList().size());
        }
    });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);

    EXPECT_GE(lines, 2u) << "both sides spoke";
    const std::shared_ptr<AchievementData>& achievement = WorldData::Achievement();
    ASSERT_NE(achievement, nullptr);
    EXPECT_TRUE(achievement->IsCompleted(AchievementData::Kind::Talk));
    EXPECT_FALSE(WorldData::IsPauseWorld()) << "the talk's pause is gone";
}

} // namespace
} // namespace kingdom::talk_road_test
