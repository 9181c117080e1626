// Scenario: the guides road: a new guest plays into the port, opens the guide book from the HUD, reads the kingdom's first guide page by page and closes the book again.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "world/AchievementData.h"
#include "world/registry/WorldData.h"

namespace kingdom::guides_road_test {
namespace {

TEST(GuidesRoadTest, TheGuideBookOpensAGuideThatIsReadToTheEndAndLeavesNoPause)
{
    SCOPED_TRACE(testing::SeedAsRoad("guides.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "guides.txt", log);
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);

    const std::shared_ptr<AchievementData>& achievement = WorldData::Achievement();
    ASSERT_NE(achievement, nullptr);
    EXPECT_TRUE(achievement->IsCompleted(AchievementData::Kind::FirstGuide));
    EXPECT_FALSE(WorldData::IsPauseWorld()) << "neither the book's menu pause nor the guide's is left";
}

} // namespace
} // namespace kingdom::guides_road_test
