// Scenario: the bag road: a new guest plays into the field, takes a herb of its starting kit into the hand from the HUD's bag, shows it in the hand item drawer and puts it back from there; then puts one down with the bag's own Put, which closes the bag for the put-down in the field.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/DropData.h"
#include "people/citizen/HumanData.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/items/ItemBagPanel.h"
#include "ui/screens/title_hud/hud/AreaMainPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom::bag_road_test {
namespace {

constexpr uint32_t Herb = 1;

TEST(BagRoadTest, TheHerbTakenFromTheBagIsPutBackFromTheHandItemDrawer)
{
    SCOPED_TRACE(testing::SeedAsRoad("bag.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "bag.txt", log);
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    // The road's own steps saw the five herbs put back; one of them was then put down.
    EXPECT_EQ(player->CountItem(Herb), 4) << "one put down, none used";
    EXPECT_EQ(player->HandItem().Id(), Herb) << "the rest stays in the hand";
    const DropData::DropList drops = WorldData::DropData()->ListNormal(player->NowArea());
    EXPECT_EQ(std::count_if(drops.begin(), drops.end(), [](const auto& drop) { return drop && drop->ItemId() == Herb; }), 1)
        << "the herb lies where the player stood";
    AbstractRoot* root = AbstractRoot::Find();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->FindPanel<ItemBagPanel>(), nullptr) << "the bag closed";
    const auto huds = root->FindPanels<AreaMainPanel>();
    ASSERT_FALSE(huds.empty());
    EXPECT_FALSE(huds.front()->IsShowHandItem()) << "the HUD's drawer hid itself after the put-back";
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

} // namespace
} // namespace kingdom::bag_road_test
