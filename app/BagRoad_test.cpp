// Scenario: the bag road: a new guest plays into the field, takes a herb of its starting kit into the hand from the HUD's bag, shows it in the hand item drawer and puts it back from there.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "people/citizen/HumanData.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "ui/framework/root/AbstractRoot.h"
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
    EXPECT_FALSE(player->HandItem().IsExist()) << "the herb went back into the bag";
    EXPECT_EQ(player->CountItem(Herb), 5) << "put back, not used";
    AbstractRoot* root = AbstractRoot::Find();
    ASSERT_NE(root, nullptr);
    const auto huds = root->FindPanels<AreaMainPanel>();
    ASSERT_FALSE(huds.empty());
    EXPECT_FALSE(huds.front()->IsShowHandItem()) << "the drawer hid itself";
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

} // namespace
} // namespace kingdom::bag_road_test
