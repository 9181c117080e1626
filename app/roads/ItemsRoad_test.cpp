// Scenario: the items road: a new guest plays into the field, looks at the premium membership from the HUD, then receives one welcome mail on its own, sees the herbs announced and then the mail's details.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "people/citizen/HumanData.h"
#include "server/features/PremiumData.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "world/registry/WorldData.h"

namespace kingdom::items_road_test {
namespace {

TEST(ItemsRoadTest, ThePremiumPanelShowsANonMemberAndASingleReceiptAnnouncesTheGain)
{
    SCOPED_TRACE(testing::SeedAsRoad("items.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "items.txt", log);
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    const HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    EXPECT_FALSE(PremiumData::IsPremium());
    EXPECT_EQ(player->CountItem(320), 3) << "the newest welcome mail's bait, received alone";
    EXPECT_FALSE(WorldData::IsItemView());
    EXPECT_FALSE(WorldData::IsAlert());
}

} // namespace
} // namespace kingdom::items_road_test
