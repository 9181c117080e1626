// Scenario: the shop-missions road: a new guest orders the figure shop's offer from its board, finds it new in the HUD's quest list, and sees the caravan counter's recommended caravan and its own offer; no pause is left behind.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/QuestData.h"
#include "people/citizen/HumanData.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "world/registry/WorldData.h"

namespace kingdom::shop_missions_road_test {
namespace {

TEST(ShopMissionsRoadTest, TheFigureShopsOfferIsOrderedFromItsBoardAndTheCounterShowsItsTabs)
{
    SCOPED_TRACE(testing::SeedAsRoad("shop-missions.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "shop-missions.txt", log);
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    const HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(player->Quests(), nullptr);
    EXPECT_NE(const_cast<QuestData*>(player->Quests())->FindCurrent(5901), nullptr) << "the ordered offer is held";
    EXPECT_EQ(const_cast<QuestData*>(player->Quests())->FindCurrent(5601), nullptr) << "the counter's offer was only seen";
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

} // namespace
} // namespace kingdom::shop_missions_road_test
