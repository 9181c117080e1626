// Scenario: a new guest settles, buys bread and a carrot seed, moves into Suburb 1-4, makes two harvest plates at its kitchen through the count input, puts a plate on its table from the crafting screen's Food tab and sows the seed in its farm's nearest plot through the seed list.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/media/AudioSystem.h"
#include "core/system/GameSystem.h"
#include "economy/DropData.h"
#include "economy/FarmData.h"
#include "economy/GardenData.h"
#include "master/Master.h"
#include "master/MasterItemFusion.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/items/ItemFusionConfirmPanel.h"
#include "ui/screens/items_shops/items/ItemFusionInfoDrawer.h"
#include "ui/screens/items_shops/items/ItemFusionListPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom::crafting_road_test {
namespace {

constexpr uint32_t bread = 1710;       // sold at the figure shop
constexpr uint32_t harvestPlate = 1903; // the kitchen's plate, two loaves a plate
constexpr uint32_t carrotSeed = 302;    // sold at the figure shop
constexpr uint32_t carrotCrop = 2;

// The open stacked panel carrying T, null when none.
template <typename T>
T* openPanel()
{
    AbstractRoot* root = AbstractRoot::Find();
    if (!root) {
        return nullptr;
    }
    for (engine::GameObject* object : root->StackObjects()) {
        if (T* panel = object ? object->GetComponent<T>() : nullptr) {
            return panel;
        }
    }
    return nullptr;
}

size_t countPlayed(const std::string& id)
{
    GameSystem* system = GameSystem::Instance();
    AudioSystem* audio = system ? system->AudioManager() : nullptr;
    if (!audio) {
        return 0;
    }
    const std::vector<std::string>& played = audio->PlayedSE();
    return static_cast<size_t>(std::count(played.begin(), played.end(), id));
}

// The farm of area_farm1 the player's household owns, none while it owns none there.
const FarmData::FarmInfo* playersFarm(const HumanData& player)
{
    const std::shared_ptr<FarmData>& farms = WorldData::FarmDatas();
    if (!farms || player.FamilyId() == 0) {
        return nullptr;
    }
    for (const std::shared_ptr<FarmData::FarmInfo>& farm : farms->AllFarms()) {
        if (farm && farm->Area() == AreaName::area_farm1 && farm->StoredOwner() == player.FamilyId()) {
            return farm.get();
        }
    }
    return nullptr;
}

TEST(CraftingRoadTest, TheKitchenMakesTwoPlatesOneGoesOnTheTableAndTheSeedListSowsTheCarrot)
{
    SCOPED_TRACE(testing::SeedAsRoad("crafting.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;

    // The recipe and count the confirmation was left with, the bag as the confirmation first
    // showed, the craft sounds heard until then and when the kitchen's list closed; the plates as
    // the table's Food tab opened and the hand once it closed; the seeds held at the farm.
    std::shared_ptr<MasterItemFusion> recipe;
    int32_t count = 0;
    std::optional<std::pair<int32_t, int32_t>> bagBeforeCraft; // bread, plates
    size_t soundsBefore = 0;
    std::optional<size_t> soundsAfter;
    bool kitchenOpen = false;
    std::optional<int32_t> platesAtTable;
    std::optional<int32_t> seedsAtPlot;
    bool tableOpen = false;
    std::optional<uint32_t> handAfterTable;
    HumanData* player = nullptr;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "crafting.txt", log, [&] {
        player = WorldData::PlayerData();
        if (!player) {
            return;
        }
        auto* list = openPanel<ItemFusionListPanel>();
        auto* confirm = openPanel<ItemFusionConfirmPanel>();
        if (confirm && !confirm->IsClosed() && confirm->InfoDrawer() && confirm->InfoDrawer()->ItemFusion()) {
            if (!bagBeforeCraft) {
                bagBeforeCraft.emplace(player->CountItem(bread), player->CountItem(harvestPlate));
                soundsBefore = countPlayed("se_foodmake");
            }
            recipe = confirm->InfoDrawer()->ItemFusion();
            count = confirm->fusionCount();
        }
        if (list && list->Place() == FusionPlace::Kitchen) {
            kitchenOpen = true;
        } else if (kitchenOpen && !soundsAfter) {
            soundsAfter = countPlayed("se_foodmake");
        }
        if (list && list->IsTableAction()) {
            tableOpen = true;
            if (!platesAtTable) {
                platesAtTable = player->CountItem(harvestPlate);
            }
        } else if (tableOpen && !handAfterTable) {
            handAfterTable = player->HandItemId();
        }
        if (!seedsAtPlot && player->NowArea() == AreaName::area_farm1 && player->CountItem(carrotSeed) > 0) {
            seedsAtPlot = player->CountItem(carrotSeed);
        }
    });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    ASSERT_NE(player, nullptr);

    // The kitchen: two plates made, two loaves each.
    ASSERT_NE(recipe, nullptr) << "the kitchen's recipe was confirmed";
    EXPECT_EQ(recipe->FinishedItemId(), harvestPlate);
    EXPECT_EQ(count, 2) << "the count input chose two";
    ASSERT_TRUE(bagBeforeCraft.has_value());
    ASSERT_TRUE(platesAtTable.has_value()) << "the table's Food tab opened";
    EXPECT_EQ(*platesAtTable - bagBeforeCraft->second, count) << "the product arrived";
    EXPECT_EQ(bagBeforeCraft->first - player->CountItem(bread), count * recipe->MaterialNum_1())
        << "the materials left the bag";
    ASSERT_TRUE(soundsAfter.has_value()) << "the kitchen's list closed";
    EXPECT_EQ(*soundsAfter - soundsBefore, 1u) << "the kitchen's craft sound, once";

    // The table: one plate left the bag for the table, the hand is empty.
    EXPECT_EQ(player->CountItem(harvestPlate), *platesAtTable - 1);
    EXPECT_EQ(handAfterTable, std::optional<uint32_t>(0)) << "nothing in hand once the plate is down";
    const std::shared_ptr<DropData>& drops = WorldData::DropData();
    ASSERT_NE(drops, nullptr);
    const auto onTable = drops->List(AreaName::area_suburb1_4, false);
    ASSERT_EQ(onTable.size(), 1u) << "the plate is on the table";
    EXPECT_EQ(onTable.front()->ItemId(), harvestPlate);

    // The farm: the nearest plot holds the carrot, one seed went into the ground.
    const FarmData::FarmInfo* farm = playersFarm(*player);
    ASSERT_NE(farm, nullptr);
    const FarmData::GardenList* plots = farm->List(GardenType::Vegetable);
    ASSERT_NE(plots, nullptr);
    ASSERT_FALSE(plots->empty());
    EXPECT_EQ(plots->front()->CropId(), carrotCrop);
    ASSERT_TRUE(seedsAtPlot.has_value());
    EXPECT_EQ(player->CountItem(carrotSeed), *seedsAtPlot - 1);
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

} // namespace
} // namespace kingdom::crafting_road_test
