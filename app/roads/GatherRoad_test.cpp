// Scenario: the gathering road: a new guest gathers herbs in the south woods until, worn out, a gathering finds nothing; the confirmation names and describes the Fey Wand it offers, No closes it and ends the automatic gathering, and the player walks on to the south river.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "behaviour/AutoCollectionManager.h"
#include "field/actors/Human.h"
#include "master/Master.h"
#include "master/MasterItem.h"
#include "economy/ItemData.h"
#include "people/citizen/HumanData.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/items/ItemUseConfirmPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom::gather_road_test {
namespace {

constexpr uint32_t Herb = 1;

TEST(GatherRoadTest, AWornOutGathererIsOfferedTheFeyWandByNameAndWalksOnWithout)
{
    SCOPED_TRACE(testing::SeedAsRoad("gather.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    // The herbs the player brings into the woods; what he holds and how tired he is when the
    // confirmation first shows.
    int32_t herbsBefore = -1;
    bool offered = false;
    int32_t herbsThen = 0;
    int32_t fatigueThen = 0;
    int32_t fatigueMax = 0;
    ItemData offeredItem;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "gather.txt", log, [&] {
        const AbstractRoot* root = AbstractRoot::Find();
        const ItemUseConfirmPanel* panel = root ? root->FindPanel<ItemUseConfirmPanel>() : nullptr;
        const HumanData* player = WorldData::PlayerData();
        if (herbsBefore < 0 && player && player->NowArea() == AreaName::area_forest_m) {
            herbsBefore = player->CountItem(Herb);
        }
        if (!offered && panel && player) {
            offered = true;
            offeredItem = panel->Item();
            herbsThen = player->CountItem(Herb);
            fatigueThen = player->FatiguePoint();
            fatigueMax = player->MaxFatigue();
        }
    });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    ASSERT_TRUE(offered);

    // The herb spot gave herbs until the gatherer was worn out; then it gave nothing.
    ASSERT_GE(herbsBefore, 0);
    EXPECT_GE(herbsThen - herbsBefore, 3) << "gathered before the gathering failed";
    EXPECT_GE(fatigueThen * 100, fatigueMax * 80) << "worn out by the gathering";
    EXPECT_EQ(offeredItem.Id(), Human::gatherFailedItemId);
    EXPECT_EQ(offeredItem.Count(), 0);
    HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    // What the confirmation offered: the shipped wand, which the player did not get.
    const MasterItem* wand = Master::GetItemRecord(Human::gatherFailedItemId);
    ASSERT_NE(wand, nullptr);
    EXPECT_EQ(wand->Name(), "Fey Wand");
    EXPECT_EQ(player->CountItem(Human::gatherFailedItemId), 0);
    EXPECT_FALSE(AutoCollectionManager::IsAuto()) << "No ended the automatic gathering";
    AbstractRoot* root = AbstractRoot::Find();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->FindPanel<ItemUseConfirmPanel>(), nullptr);
    EXPECT_EQ(player->NowArea(), AreaName::area_river_m) << "walked on";
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

} // namespace
} // namespace kingdom::gather_road_test
