// Scenario: a new guest plays into the field and settles in Residence 1 with a farm block, the harvest dish and carrot seeds in the bag and nothing in hand; at the table the crafting screen opens on its Food tab and the dish is put on the table, and at the farm the seed list opens and the chosen seed is sown.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/DropData.h"
#include "economy/FarmData.h"
#include "economy/GardenData.h"
#include "people/citizen/HumanData.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "world/registry/WorldData.h"

namespace kingdom::crafting_road_test {
namespace {

constexpr uint32_t carrotSeed = 302;
constexpr uint32_t harvestPlate = 1903;

TEST(CraftingRoadTest, TheTablesFoodTabPutsTheDishDownAndTheSeedListSowsTheSeed)
{
    SCOPED_TRACE(testing::SeedAsRoad("crafting.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    ASSERT_EQ(testing::PlayRoad(fixture, "arrival.txt", log), testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    // What no flow of the game gives yet (the road's pending mark): a household settled in
    // Residence 1 with a farm block, the dish and the seeds.
    HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    const std::shared_ptr<FarmData>& farms = WorldData::FarmDatas();
    ASSERT_NE(farms, nullptr);
    // The small farm by the farm area's entrance, the nearest to where the player comes in.
    std::shared_ptr<FarmData::FarmInfo> farm;
    for (const std::shared_ptr<FarmData::FarmInfo>& f : farms->AllFarms()) {
        if (f && f->Id() == 18) {
            farm = f;
        }
    }
    ASSERT_NE(farm, nullptr);
    farm->SetOwner(player->FamilyId());
    player->SetCompany(HumanData::Group::People);
    ASSERT_TRUE(player->ChangeNewHouseBySelectPanel(AreaName::area_residence1_1F, false, false));
    player->AddItem(harvestPlate, 1);
    player->AddItem(carrotSeed, 2);
    ASSERT_TRUE(player->RemoveHandItem(true) || player->HandItemId() == 0);

    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "crafting.txt", log);
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);

    // The table: the dish left the bag and lies on the table.
    EXPECT_EQ(player->CountItem(harvestPlate), 0) << "the dish went on the table";
    const std::shared_ptr<DropData>& drops = WorldData::DropData();
    ASSERT_NE(drops, nullptr);
    EXPECT_FALSE(drops->List(AreaName::area_residence1_1F, false).empty()) << "the dish is on the table";

    // The farm: the nearest plot holds the carrot, one seed went into the ground.
    const FarmData::GardenList* plots = farm->List(GardenType::Vegetable);
    ASSERT_NE(plots, nullptr);
    ASSERT_FALSE(plots->empty());
    EXPECT_EQ(plots->front()->CropId(), 2u) << "the carrot";
    EXPECT_EQ(player->CountItem(carrotSeed), 1);
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

} // namespace
} // namespace kingdom::crafting_road_test
