// Scenario: a new guest settles, moves into Suburb 1-4 and buys a wall painting; in interior mode it hangs the painting on the wall spot through the list of fitting pieces, finds it on the removal list and takes it back into the bag, then leaves interior mode; the slot then holds that end, which the stored player loads.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/DropData.h"
#include "people/citizen/HumanData.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/life_town/houses/InteriorRemoveListPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom::interior_road_test {
namespace {

constexpr uint32_t painting = 6002; // the wall piece the figure shop sells

TEST(InteriorRoadTest, ThePaintingHungInInteriorModeIsTakenBackFromTheRemovalList)
{
    SCOPED_TRACE(testing::SeedAsRoad("interior.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;

    // The paintings in the bag and on the home's walls as the removal list opened.
    std::optional<int32_t> heldAtList;
    std::optional<std::vector<uint32_t>> placedAtList;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "interior.txt", log, [&] {
        const AbstractRoot* root = AbstractRoot::Find();
        const HumanData* player = WorldData::PlayerData();
        const std::shared_ptr<DropData>& drops = WorldData::DropData();
        if (!root || !player || !drops || placedAtList || !root->FindPanel<InteriorRemoveListPanel>()) {
            return;
        }
        heldAtList = player->CountItem(painting);
        placedAtList.emplace();
        for (const std::shared_ptr<DropData::DropInfo>& drop : drops->List(AreaName::area_suburb1_4, true)) {
            placedAtList->push_back(drop->ItemId());
        }
    });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);

    ASSERT_TRUE(placedAtList.has_value()) << "the removal list opened";
    EXPECT_EQ(*placedAtList, std::vector<uint32_t>{painting}) << "the painting hung in the new home";
    EXPECT_EQ(heldAtList, std::optional<int32_t>(0)) << "it left the bag to hang";
    const HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->CountItem(painting), 1) << "taken back into the bag";
    const std::shared_ptr<DropData>& drops = WorldData::DropData();
    ASSERT_NE(drops, nullptr);
    EXPECT_TRUE(drops->List(AreaName::area_suburb1_4, true).empty()) << "nothing is left on the walls";
    EXPECT_FALSE(WorldData::IsPauseWorld());

    // The road ends once its last change is in the slot: no save file is left half written; back at
    // the title, the stored player that the title loads holds the painting, with nothing on the walls.
    std::vector<std::string> halfWritten;
    for (const auto& entry : std::filesystem::directory_iterator(fixture.Game().DataFolder() / "Contents")) {
        if (entry.path().filename().string().rfind("tmp_", 0) == 0) {
            halfWritten.push_back(entry.path().filename().string());
        }
    }
    EXPECT_TRUE(halfWritten.empty()) << ::testing::PrintToString(halfWritten);
    ASSERT_EQ(testing::PlayLines(fixture, {"include parts/back-to-title.txt"}, 0, log), testing::ScriptPlayer::Status::Done)
        << testing::RoadEnd(log);
    ASSERT_NE(WorldData::PlayerData(), nullptr);
    EXPECT_EQ(WorldData::PlayerData()->CountItem(painting), 1) << "the bag as the road left it";
    ASSERT_NE(WorldData::DropData(), nullptr);
    EXPECT_TRUE(WorldData::DropData()->List(AreaName::area_suburb1_4, true).empty()) << "the walls as the road left them";
}

} // namespace
} // namespace kingdom::interior_road_test
