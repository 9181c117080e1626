// Tests of AreaName: the stored values of the areas and the single-area predicates.
#include "world/areas/AreaName.h"

#include <gtest/gtest.h>

#include "core/util/EnumUtility.h"
#include "world/areas/AreaData.h"
#include "world/areas/AreaNameExt.h"

namespace kingdom::area_name_test {
namespace {

// Save files store these values; they must never move.
TEST(AreaName, StoredValuesHold)
{
    // The areas do not fill their range: 0 to 404 make 405 names, 900 to 903 four, 1000 to 1005
    // six and 1100 one, which adds up to 416. The count is therefore no upper bound for a stored
    // value.
    EXPECT_EQ(EnumUtility::Length<AreaName>(), 416);
    struct Case {
        AreaName area;
        int32_t value;
    };
    const Case cases[] = {
        {AreaName::unknown, 0},
        {AreaName::area_yomi, 1},
        {AreaName::area_kinghome, 5},
        {AreaName::area_castletown_1_1_1F, 18},
        {AreaName::area_fountain_1_1_1, 79},
        {AreaName::area_woodenbridge, 183},
        {AreaName::dungeon_1, 185},
        {AreaName::area_trail, 187},
        {AreaName::area_stonebridge, 257},
        {AreaName::area_river_m, 258},
        {AreaName::area_farm1, 353},
        {AreaName::area_fomos, 403},
        {AreaName::area_reference2, 404},
        {AreaName::dungeon_challenge1, 900},
        {AreaName::dungeon_challenge4, 903},
        {AreaName::dungeon_event_1, 1000},
        {AreaName::dungeon_event_6, 1005},
        {AreaName::area_pvp_arena, 1100},
    };
    for (const Case& c : cases) {
        // The name is streamed because the rows share one check; without it a failure would show
        // two numbers but not which area moved.
        EXPECT_EQ(static_cast<int32_t>(c.area), c.value) << EnumUtility::GetName(c.area);
    }
    // Text data names areas by their identifiers, so a renamed area breaks its readers even if its
    // number stays.
    EXPECT_EQ(EnumUtility::Parse<AreaName>("area_port1"), AreaName::area_port1);
}

TEST(AreaName, PredicatesOnOneArea)
{
    EXPECT_TRUE(AreaNameExt::IsUnknown(AreaName::unknown));
    EXPECT_FALSE(AreaNameExt::IsEnable(AreaName::unknown));
    EXPECT_TRUE(AreaNameExt::IsEnable(AreaName::area_yomi));
    EXPECT_TRUE(AreaNameExt::IsEqual(AreaName::area_farm1, AreaName::area_farm1));
    EXPECT_FALSE(AreaNameExt::IsEqual(AreaName::area_farm1, AreaName::area_farm2));
    EXPECT_TRUE(AreaData::IsFomosArea(AreaName::area_fomos));
    // area_reference2 is 404, right after area_fomos at 403, so this pair pins the edge between
    // them.
    EXPECT_FALSE(AreaData::IsFomosArea(AreaName::area_reference2));
}

} // namespace
} // namespace kingdom::area_name_test
