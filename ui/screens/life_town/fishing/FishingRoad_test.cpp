// Scenario: the fishing road: a new guest plays into the port, buys a lure at the figure shop and fishes with it at the port's fishing spot; a trout bites and fights back, the banner is tapped away and the line pulled by taps until the trout is landed; then the barleys are handed in at the park's delivery counter and the result shows the points.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "people/citizen/HumanData.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/life_town/farm/DeliveryResultPanel.h"
#include "ui/screens/life_town/fishing/FishingActionPanel.h"
#include "ui/screens/life_town/fishing/FishingRankingListPanel.h"
#include "world/areas/AreaData.h"
#include "world/registry/WorldData.h"

namespace kingdom::fishing_road_test {
namespace {

constexpr uint32_t Lure = 322;  // fish lottery 2: a trout on every bite
constexpr uint32_t Trout = 3102; // the catch of fish 2 (hp 30, tension 10)
constexpr uint32_t Barley = 200; // 3 job points a piece

TEST(FishingRoadTest, ATroutHookedOnTheLureIsReeledInByTapsAndTheBarleyDeliveryShowsItsPoints)
{
    SCOPED_TRACE(testing::SeedAsRoad("fishing.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    // The fight as the panel saw it, frame by frame while it was open.
    bool fought = false;
    bool pausedWhileFighting = true;
    int32_t hpMax = 0;
    int32_t lastHp = -1;
    float lastTime = 0;
    int32_t barleys = -1;
    bool ranking = false;
    bool result = false;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "fishing.txt", log, [&] {
        AbstractRoot* root = AbstractRoot::Find();
        const HumanData* player = WorldData::PlayerData();
        if (!root || !player) {
            return;
        }
        for (FishingActionPanel* panel : root->FindPanels<FishingActionPanel>()) {
            if (panel->IsClosed() || panel->CurrentState() != FishingActionPanel::State::Fishing) {
                continue;
            }
            fought = true;
            pausedWhileFighting = pausedWhileFighting && WorldData::IsPauseWorld();
            hpMax = std::max(hpMax, panel->FishHp());
            lastHp = panel->FishHp();
            lastTime = panel->RemainTime();
            if (barleys < 0) {
                barleys = player->CountItem(Barley);
            }
        }
        ranking = ranking || !root->FindPanels<FishingRankingListPanel>().empty();
        result = result || !root->FindPanels<DeliveryResultPanel>().empty();
    });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    const HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);

    // The fight: a trout of 30 strength, worn down to nothing well within the minute.
    ASSERT_TRUE(fought) << "the fight ran";
    EXPECT_TRUE(pausedWhileFighting) << "the world stays paused while the line is pulled";
    EXPECT_EQ(hpMax, 30);
    EXPECT_EQ(lastHp, 0) << "the trout was worn down";
    EXPECT_LT(lastTime, FishingActionPanel::remainTimeLimit);
    // The catch: the lure spent, the trout in the bag, the fight's music and pause gone.
    EXPECT_EQ(player->CountItem(Lure), 0);
    EXPECT_EQ(player->CountItem(Trout), 1);
    EXPECT_FALSE(AreaData::eventBGM.has_value()) << "the fight's music is cleared";
    EXPECT_FALSE(WorldData::IsPauseWorld());

    // Not the competition day: the delivery shows its result, never the ranking.
    EXPECT_FALSE(ranking);
    EXPECT_TRUE(result);
    ASSERT_GT(barleys, 0);
    EXPECT_EQ(player->CountItem(Barley), 0);
    ASSERT_NE(player->JobPoint(), nullptr);
    const int32_t fishing = player->JobPoint()->Local() - 3 * barleys;
    EXPECT_GT(fishing, 0) << "the catch earned fishing points before the delivery";
}

} // namespace
} // namespace kingdom::fishing_road_test
