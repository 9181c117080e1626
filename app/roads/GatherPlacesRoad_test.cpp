// Scenario: the gathering places road: a new guest acts once at the herb spot of Old Forest 1, at the mine of Cave 1 and at the riverbank flowers of the North River; each act first holds the world for its place's encounter draw, then yields what the place is for.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "people/citizen/HumanData.h"
#include "testing/ReportedRoad.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "world/registry/WorldData.h"

namespace kingdom::gather_places_road_test {
namespace {

constexpr uint32_t CopperOre = 700;
constexpr uint32_t WildFlower = 530;

TEST(GatherPlacesRoadTest, AHerbSpotAMineAndAPlantPlaceEachDrawTheirEncounterAndYieldTheirFind)
{
    SCOPED_TRACE(testing::SeedAsRoad("gather-places.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    // The areas in which the world was held while the player stood in the field out of battle: a
    // gathering whose place names an encounter lottery holds it for the draw.
    std::set<AreaName> held;
    std::vector<std::string> told;
    const testing::ScriptPlayer::Status status = testing::PlayReportedRoad(fixture, "gather-places.txt", told, [&held] {
        const HumanData* player = WorldData::PlayerData();
        if (player && WorldData::StopWorldFlag() && !WorldData::IsBattle5765()) {
            held.insert(player->NowArea());
        }
    });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(told);

    // Each place's find, told after the walk into its area and before the next.
    auto at = told.begin();
    for (const char* line : {"step 3: warp area_forest1_m 60: ok", "got: 1 Herb, 6 in the bag", "step 7: warp area_cave1 60: ok",
                             "got: 1 Copper Ore, 1 in the bag", "step 11: warp area_river_k 60: ok",
                             "got: 1 Wild Flower, 1 in the bag", "step 15: status: ok"}) {
        at = std::find(at, told.end(), line);
        ASSERT_NE(at, told.end()) << line << " is not told in its place: " << ::testing::PrintToString(told);
    }
    EXPECT_EQ(std::count_if(told.begin(), told.end(), [](const std::string& l) { return l.starts_with("got: "); }), 3)
        << ::testing::PrintToString(told);
    EXPECT_TRUE(std::none_of(told.begin(), told.end(), [](const std::string& l) { return l.starts_with("battle: "); }));

    // Each of the three draws from its area's encounter lottery, and the world runs again after it.
    EXPECT_EQ(held, (std::set<AreaName>{AreaName::area_forest1_m, AreaName::area_cave1, AreaName::area_river_k}));
    EXPECT_FALSE(WorldData::StopWorldFlag());
    const HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->NowArea(), AreaName::area_river_k);
    EXPECT_EQ(player->CountItem(CopperOre), 1);
    EXPECT_EQ(player->CountItem(WildFlower), 1);
}

} // namespace
} // namespace kingdom::gather_places_road_test
