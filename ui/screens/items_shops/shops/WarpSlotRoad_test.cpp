// Scenario: the warp-slot road: a new guest plays into the port, takes the first day's gems, buys square glasses, befriends the nearest citizen by introducing themself and settles that friend's letter quest with the glasses, then takes the tavern keeper's bandit mission and reports it, which opens warping; the HUD's warp list's add-slot cell opens the gem shop's warp stone, which is bought, and the list shows a fourth slot with no shop pause left.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/QuestData.h"
#include "people/citizen/HumanData.h"
#include "server/account/TovikGem.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/hud/AreaMainPanel.h"
#include "ui/screens/title_hud/hud/WarpMoveListPanel.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::warp_slot_road_test {
namespace {

constexpr uint32_t warpStone = 4440;
constexpr int32_t stonePrice = 30; // the gem shop's row 11501
constexpr uint32_t letterQuest = 205; // a friend's, before the tavern's work
constexpr uint32_t squareGlasses = 2411; // what the letter quest asks for
constexpr uint32_t banditMission = 212; // the tavern keeper's; its report opens warping

TEST(WarpSlotRoadTest, TheAddSlotCellBuysAWarpStoneForGemsAndListsOneMoreSlot)
{
    SCOPED_TRACE(testing::SeedAsRoad("warp-slot.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    // What the road saw: the letter quest taken from a citizen, the keeper's mission taken and
    // reported, and the gems and slots when the warp list first opened.
    bool letterTaken = false;
    bool missionTaken = false;
    std::optional<int32_t> gems;
    std::optional<int32_t> slots;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "warp-slot.txt", log, [&] {
        HumanData* player = WorldData::PlayerData();
        if (!player || !player->Quests()) {
            return;
        }
        letterTaken = letterTaken || player->Quests()->FindCurrent(letterQuest) != nullptr;
        missionTaken = missionTaken || player->Quests()->FindCurrent(banditMission) != nullptr;
        const AbstractRoot* root = AbstractRoot::Find();
        if (!gems && root && root->FindPanel<WarpMoveListPanel>()) {
            gems = TovikGem::GetGemCount();
            slots = WorldData::SaveData()->LimitWarpArea();
            EXPECT_EQ(player->CountItem(warpStone), 0);
        }
    });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    EXPECT_TRUE(letterTaken) << "the new friend gave the letter quest";
    EXPECT_TRUE(missionTaken) << "the tavern keeper gave the bandit mission";
    HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->IsCompletedQuest(letterQuest, false)) << "the glasses settled the letter quest";
    EXPECT_EQ(player->CountItem(squareGlasses), 0) << "the glasses went with the letter";
    EXPECT_TRUE(player->IsCompletedQuest(banditMission, false)) << "the mission was reported to the keeper";
    EXPECT_TRUE(AreaMainPanel::IsWarpUnlocked());
    ASSERT_TRUE(gems.has_value());
    ASSERT_TRUE(slots.has_value());
    EXPECT_GE(*gems, stonePrice) << "the first day's gems pay for the stone";
    EXPECT_EQ(TovikGem::GetGemCount(), *gems - stonePrice);
    EXPECT_EQ(WorldData::PlayerData()->CountItem(warpStone), 1);
    EXPECT_EQ(WorldData::SaveData()->LimitWarpArea(), *slots + 1);
    EXPECT_FALSE(WorldData::IsPauseShop()) << "the purchase left no shop pause";
}

} // namespace
} // namespace kingdom::warp_slot_road_test
