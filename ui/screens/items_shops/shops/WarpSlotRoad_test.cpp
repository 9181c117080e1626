// Scenario: the warp-slot road: a new guest plays into the port, has done the tavern's bandit mission that opens warping and holds 100 gems; the HUD's warp list's add-slot cell opens the gem shop's warp stone, which is bought, and the list shows a fourth slot with no shop pause left.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/QuestData.h"
#include "people/HumanData.h"
#include "server/account/TovikGem.h"
#include "testing/ScriptRoad.h"
#include "testing/devserver/ServerGameFixture.h"
#include "ui/screens/title_hud/AreaMainPanel.h"
#include "ui/screens/title_hud/AreaRoot.h"
#include "world/SaveInfo.h"
#include "world/WorldData.h"

namespace kingdom::warp_slot_road_test {
namespace {

constexpr uint32_t warpStone = 4440;
constexpr int32_t stonePrice = 30; // the gem shop's row 11501

TEST(WarpSlotRoadTest, TheAddSlotCellBuysAWarpStoneForGemsAndListsOneMoreSlot)
{
    SCOPED_TRACE(testing::SeedAsRoad("warp-slot.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    ASSERT_EQ(testing::PlayRoad(fixture, "arrival.txt", log), testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    // What no flow of the game gives yet (the road's pending mark): the bandit mission done, which
    // opens warping (the HUD shows its button once refreshed, as a completion does), and gems.
    HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    player->Quests()->ListCompleted().emplace_back(212, DateTime(), 0, QuestData::Finished::WeekNone);
    ASSERT_TRUE(AreaMainPanel::IsWarpUnlocked());
    AreaRoot* root = AreaRoot::FindAreaRoot();
    ASSERT_NE(root, nullptr);
    AreaMainPanel* hud = root->MainPanel();
    ASSERT_NE(hud, nullptr);
    hud->RefleshButton();
    ASSERT_TRUE(TovikGem::SetGift(100));
    const int32_t gems = TovikGem::GetGemCount();
    const int32_t slots = WorldData::SaveData()->LimitWarpArea();
    ASSERT_EQ(player->CountItem(warpStone), 0);

    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "warp-slot.txt", log);
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    EXPECT_EQ(TovikGem::GetGemCount(), gems - stonePrice);
    EXPECT_EQ(WorldData::PlayerData()->CountItem(warpStone), 1);
    EXPECT_EQ(WorldData::SaveData()->LimitWarpArea(), slots + 1);
    EXPECT_FALSE(WorldData::IsPauseShop()) << "the purchase left no shop pause";
}

} // namespace
} // namespace kingdom::warp_slot_road_test
