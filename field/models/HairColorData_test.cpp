// Tests of a colour set read from its table: entries, missing and unreadable ones.
#include "field/models/HairColorData.h"

#include <gtest/gtest.h>

#include "platform/codec/Json.h"

namespace kingdom::hair_color_data_test {
namespace {

// Builds small JSON tables in memory, constructs colour sets from them and checks the colours, the
// ordering and the lookup by key. The helper divides by 255 just as the parser does, so exact
// equality of the floats can be expected. Neither test depends on the other, as each parses its
// own table.
engine::Color rgb(int r, int g, int b)
{
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1.0f};
}

TEST(HairColorData, ReadsTheSixEntriesUnderItsNumber)
{
    const std::optional<engine::JsonValue> table = engine::Json::Parse(R"({
        "7": {"HairColor": "60,90,180", "HairShadow": "42, 63 ,126", "AcceColor": "0,0,0",
              "AcceShadow": "255,255,255", "OptColor": "1,2,3", "OptShadow": "4,5,6"},
        "8": {"HairColor": "1,2", "HairShadow": "1,2,3,4", "AcceColor": "256,0,0", "AcceShadow": "-1,0,0",
              "OptColor": 5, "OptShadow": "a,b,c"}})");
    ASSERT_TRUE(table);
    const HairColorData blue(*table, 7);
    EXPECT_EQ(blue.ColorNo(), 7);
    EXPECT_EQ(blue.HairColor(), rgb(60, 90, 180));
    EXPECT_EQ(blue.HairShadow(), rgb(42, 63, 126));
    EXPECT_EQ(blue.AcceColor(), engine::Color::Black());
    EXPECT_EQ(blue.AcceShadow(), engine::Color::White());
    EXPECT_EQ(blue.OptColor(), rgb(1, 2, 3));
    EXPECT_EQ(blue.OptShadow(), rgb(4, 5, 6));

    // Each entry of set 8 fails in its own way: too few parts, too many, above 255, below 0, a
    // JSON number instead of text, and letters.
    const HairColorData broken(*table, 8);
    for (const engine::Color* colour : {&broken.HairColor(), &broken.HairShadow(), &broken.AcceColor(),
                                        &broken.AcceShadow(), &broken.OptColor(), &broken.OptShadow()}) {
        EXPECT_EQ(*colour, engine::Color::Clear()) << "an entry that does not read is transparent black";
    }
    // The table has no "9", yet the set keeps the number it was asked for.
    const HairColorData missing(*table, 9);
    EXPECT_EQ(missing.ColorNo(), 9);
    EXPECT_EQ(missing.HairColor(), engine::Color::Clear());
}

TEST(HairColorData, SetsOrderByTheirNumberAndComeBeforeNoSet)
{
    const std::optional<engine::JsonValue> table = engine::Json::Parse(R"({"3": {"HairColor": "1,2,3"}})");
    ASSERT_TRUE(table);
    const HairColorData three(*table, 3);
    // Number 5 is not in the table either; ordering needs just the number, not the colours.
    const HairColorData five(*table, 5);
    const HairColorData fallback;
    EXPECT_LT(three.CompareTo(&five), 0);
    EXPECT_GT(five.CompareTo(&three), 0);
    EXPECT_EQ(three.CompareTo(&three), 0);
    EXPECT_GT(three.CompareTo(&fallback), 0) << "the default set is number -1";
    EXPECT_EQ(three.CompareTo(nullptr), -1);
    // The leading underscore is dropped before the lookup, so this finds the entry stored as
    // "HairColor".
    EXPECT_EQ(three.GetColor("_HairColor"), rgb(1, 2, 3));
}

} // namespace
} // namespace kingdom::hair_color_data_test
