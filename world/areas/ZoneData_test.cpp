// Tests of the gathering and fishing tables by area.
#include "world/areas/ZoneData.h"

#include <gtest/gtest.h>

namespace kingdom::zone_data_test {
namespace {

using enum AreaName;
using Hour = GameDate::Hour;

// Covers the choice of the base id and the added hit together: a child's 610 with a hit is
// expected as 611, and an adult's 702 as 703.
TEST(ZoneDataTest, ItemLotteryIdsByAreaAgeAndHit)
{
    struct Case {
        const char* what;
        uint32_t got;
        uint32_t expected;
    };
    // The rows marked "elsewhere" pass a hit on purpose, since an id of 0 must not become 1.
    // area_farm1_1 is not one of the eight numbered farms, so it counts as elsewhere, and the two
    // striker rows show that the age does not matter to a striker.
    const Case cases[] = {
        {"child miner, hit", ZoneData::GetMineItemLotteryId(area_cave2, true, false, false), 611},
        {"adult striker, no hit", ZoneData::GetMineItemLotteryId(area_cave2, false, true, true), 600},
        {"child striker", ZoneData::GetMineItemLotteryId(area_cave1, false, false, true), 600},
        {"adult miner", ZoneData::GetMineItemLotteryId(area_cave3, false, true, false), 602},
        {"mine in fomos", ZoneData::GetMineItemLotteryId(area_fomos, true, true, true), 621},
        {"mine elsewhere", ZoneData::GetMineItemLotteryId(area_port1, true, true, false), 0},
        {"plant in farm3, adult", ZoneData::GetPlantItemLotteryId(area_farm3, false, true), 502},
        {"plant in ranch, child hit", ZoneData::GetPlantItemLotteryId(area_ranch, true, false), 513},
        {"plant by the river, child", ZoneData::GetPlantItemLotteryId(area_river_k, false, false), 510},
        {"plant in fomos", ZoneData::GetPlantItemLotteryId(area_fomos, false, false), 520},
        {"plant elsewhere, hit", ZoneData::GetPlantItemLotteryId(area_farm1_1, true, true), 0},
        {"river, child", ZoneData::GetRiverCollectItemLotteryId(area_forest_m, true, false), 1301},
        {"herb, gunner child", ZoneData::GetHerbItemLotteryId(area_forest2_m, false, false, true), 700},
        {"herb, adult hit", ZoneData::GetHerbItemLotteryId(area_forest_m, true, true, false), 703},
        {"herb in fomos", ZoneData::GetHerbItemLotteryId(area_fomos, false, false, false), 720},
        {"star flower", ZoneData::GetStarFlowerItemLotteryId(), 999},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got, c.expected) << c.what;
    }
    // River collecting by an adult finds nothing anywhere.
    for (AreaName area : {area_toweroffortune, area_forest_m, area_fomos, area_river_k}) {
        // A hit is passed here as well, so the check also covers that the missing id is not
        // raised; the first two areas would give a child 1301.
        EXPECT_EQ(ZoneData::GetRiverCollectItemLotteryId(area, true, true), 0u) << static_cast<int>(area);
    }
}

// Farms 1, 3 and 8 test both ends and the middle of the computed range: 6420 plus 10 for each farm
// after the first, so farm 8 is 6490.
TEST(ZoneDataTest, EnemyLotteryIdsByTagAndArea)
{
    using Tag = WorldData::Tag;
    EXPECT_EQ(ZoneData::GetEnemyLotteryId(Tag::Plant, area_farm3), 6440u);
    EXPECT_EQ(ZoneData::GetEnemyLotteryId(Tag::Plant, area_farm1), 6420u);
    EXPECT_EQ(ZoneData::GetEnemyLotteryId(Tag::Plant, area_farm8), 6490u);
    EXPECT_EQ(ZoneData::GetEnemyLotteryId(Tag::Plant, area_ranch2), 6410u);
    EXPECT_EQ(ZoneData::GetEnemyLotteryId(Tag::Mine, area_fomos), 6140u);
    EXPECT_EQ(ZoneData::GetEnemyLotteryId(Tag::Herb, area_forest3_m), 6230u);
    EXPECT_EQ(ZoneData::GetEnemyLotteryId(Tag::RiverCollect, area_toweroffortune), 6250u);
    // The forest has lotteries for herbs and river collecting but none for mining, so the tag and
    // the area must fit together.
    EXPECT_EQ(ZoneData::GetEnemyLotteryId(Tag::Mine, area_forest_m), 0u);
    // Fishing has no enemy lottery, even in an area that has one for another tag.
    EXPECT_EQ(ZoneData::GetEnemyLotteryId(Tag::Fishing, area_cave1), 0u);
}

TEST(ZoneDataTest, FishingHitValueBySeasonAndPartOfDay)
{
    // Days 2..7 spring, 8..16 summer, 17..22 autumn, the rest winter.
    const auto at = [](int32_t day, Hour hour) { return GameDate(3, day, hour, GameDate::Koku::First); };
    // area_port1 belongs to the bridges, which have values in spring and winter only.
    EXPECT_EQ(ZoneData::GetFishingHitValue(area_port1, at(10, Hour::Morning)), 0);
    EXPECT_EQ(ZoneData::GetFishingHitValue(area_port2, at(10, Hour::Morning)), 25);
    // The trail's summer value depends on the hour: 15 in the evening, against 10 in the
    // afternoon.
    EXPECT_EQ(ZoneData::GetFishingHitValue(area_trail, at(10, Hour::Evening)), 15);
    EXPECT_EQ(ZoneData::GetFishingHitValue(area_stonebridge, at(3, Hour::Evening)), 15);
    EXPECT_EQ(ZoneData::GetFishingHitValue(area_port3, at(3, Hour::Afternoon)), 10);
    // The two autumn checks at the same place differ only in the hour, 15 in the morning and 10 in
    // the evening.
    EXPECT_EQ(ZoneData::GetFishingHitValue(area_river_k, at(18, Hour::Morning)), 15);
    EXPECT_EQ(ZoneData::GetFishingHitValue(area_river_k, at(18, Hour::Evening)), 10);
    EXPECT_EQ(ZoneData::GetFishingHitValue(area_woodenbridge, at(25, Hour::Afternoon)), 5);
    // Day 0 lies before spring begins and so counts as winter, which gives the bridges 10.
    EXPECT_EQ(ZoneData::GetFishingHitValue(area_river_m, at(0, Hour::Morning)), 10);
    // A cave is in none of the three fishing groups, so the season and the hour don't matter.
    EXPECT_EQ(ZoneData::GetFishingHitValue(area_cave1, at(10, Hour::Morning)), 0);
    // At night nothing bites, except in fomos.
    for (int32_t day : {0, 3, 10, 18}) {
        // The four days cover the four seasons, because the night rule stands ahead of the choice
        // by season.
        EXPECT_EQ(ZoneData::GetFishingHitValue(area_port2, at(day, Hour::Night)), 0) << day;
        EXPECT_EQ(ZoneData::GetFishingHitValue(area_fomos, at(day, Hour::Night)), 10) << day;
    }
}

} // namespace
} // namespace kingdom::zone_data_test
