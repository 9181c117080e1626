// Scenario: the plates road: a new guest plays into the field, then in the south woods the help button's markers, the walk to the herb spot's marker, its gather button and the action key, and the herb got.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "ui/screens/title_hud/hud/AreaMainPanel.h"
#include "ui/screens/title_hud/hud/AreaRoot.h"
#include "world/registry/WorldData.h"

namespace kingdom::plates_road_test {
namespace {

TEST(PlatesRoadTest, TheHerbSpotsMarkerWalksThePlayerThereAndTheActionKeyGathers)
{
    // The drawn names and the gathering's lotteries come from the engine's random source.
    SCOPED_TRACE(testing::SeedAsRoad("plates.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "plates.txt", log);
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);

    const HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->NowArea(), AreaName::area_forest_m);
    AreaRoot* root = AreaRoot::FindAreaRoot();
    AreaMainPanel* hud = root ? root->MainPanel() : nullptr;
    ASSERT_NE(hud, nullptr);
    const engine::GameObject* name = hud->GetGameObject().FindChild("ItemGetObject/NameLabel");
    const auto* label = name ? name->GetComponent<engine::UILabel>() : nullptr;
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Text().rfind("Herb", 0), 0u) << label->Text() << ": the woods' herb lottery gives herbs";
}

} // namespace
} // namespace kingdom::plates_road_test
