// Scenario: a new guest settles in Suburb 2-2 and buys a rose seed; in the suburb street by its home it sows the household's flower bed, picks the roses that bloom at once and sells them at the grocer's stall on the same street.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/FarmData.h"
#include "economy/GardenData.h"
#include "economy/ItemData.h"
#include "economy/ShopData.h"
#include "people/citizen/HumanData.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/shops/ShopPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom::farm_household_road_test {
namespace {

constexpr uint32_t roseSeed = 303;
constexpr uint32_t rose = 312;
constexpr uint32_t roseCrop = 3;

bool shopOpen()
{
    AbstractRoot* root = AbstractRoot::Find();
    return root && root->FindPanel<ShopPanel>() != nullptr;
}

// The flower beds of the suburb street, none when the registry has no farm there.
const FarmData::GardenList* streetBeds()
{
    const std::shared_ptr<FarmData>& farms = WorldData::FarmDatas();
    if (!farms) {
        return nullptr;
    }
    for (const std::shared_ptr<FarmData::FarmInfo>& farm : farms->AllFarms()) {
        if (farm && farm->Area() == AreaName::area_suburbstreet) {
            return farm->List(GardenType::Garden);
        }
    }
    return nullptr;
}

TEST(FarmHouseholdRoadTest, TheHouseholdSowsItsFlowerBedPicksTheRosesAndSellsThemAtTheGrocersStall)
{
    SCOPED_TRACE(testing::SeedAsRoad("farm-household.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;

    // The seeds held as the player came into the street, whether a bed held the rose, the roses and
    // the money as the grocer's stall opened, and the money and roses once it closed.
    HumanData* player = nullptr;
    std::optional<int32_t> seedsInStreet;
    bool sown = false;
    std::optional<std::pair<int32_t, int32_t>> atStall; // roses, money
    std::optional<std::pair<int32_t, int32_t>> afterStall;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "farm-household.txt", log, [&] {
        player = WorldData::PlayerData();
        if (!player) {
            return;
        }
        if (!seedsInStreet && player->NowArea() == AreaName::area_suburbstreet) {
            seedsInStreet = player->CountItem(roseSeed);
        }
        if (const FarmData::GardenList* beds = streetBeds()) {
            for (const std::shared_ptr<GardenData>& bed : *beds) {
                sown = sown || (bed && bed->CropId() == roseCrop);
            }
        }
        if (player->NowArea() != AreaName::area_suburbstreet) {
            return;
        }
        if (shopOpen()) {
            if (!atStall) {
                atStall.emplace(player->CountItem(rose), player->Money());
            }
        } else if (atStall && !afterStall) {
            afterStall.emplace(player->CountItem(rose), player->Money());
        }
    });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    ASSERT_NE(player, nullptr);

    // The household's flower bed lies in the street by its home.
    EXPECT_FALSE(player->IsTraveler()) << "settling made the player one of the people";
    EXPECT_EQ(FarmData::GetFlowerArea(player), AreaName::area_suburbstreet);
    ASSERT_TRUE(seedsInStreet.has_value()) << "the player came into the street";
    EXPECT_EQ(player->CountItem(roseSeed), *seedsInStreet - 1) << "the seed bought went into a bed";
    EXPECT_TRUE(sown) << "a bed held the rose";
    const FarmData::GardenList* beds = streetBeds();
    ASSERT_NE(beds, nullptr);
    for (const std::shared_ptr<GardenData>& bed : *beds) {
        EXPECT_EQ(bed->CropId(), 0u) << "bed " << bed->SoilNo() << " is empty again once picked";
    }

    // The stall: the roses picked are sold, and the money they fetch is paid.
    ASSERT_TRUE(atStall.has_value()) << "the grocer's stall opened";
    ASSERT_TRUE(afterStall.has_value()) << "the grocer's stall closed";
    EXPECT_GT(atStall->first, 0) << "roses were picked";
    const int32_t sold = atStall->first - afterStall->first;
    EXPECT_GT(sold, 0) << "roses were sold";
    EXPECT_EQ(afterStall->second - atStall->second, ShopData::GetSalePrice(player, ItemData(rose, sold), sold))
        << "the sale was paid";
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

} // namespace
} // namespace kingdom::farm_household_road_test
