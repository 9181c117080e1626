// Tests of TextData: the readers of one design-data line and where they leave the cursor.
#include "core/resources/TextData.h"

#include <gtest/gtest.h>

namespace kingdom::text_data_test {
namespace {

using Ints = std::vector<int32_t>;

TEST(TextDataTest, ReadsTheConversationLineExample)
{
    // The int and list readers consume the comma after their item, so the calls follow each other
    // without reading separators. The text reader does not, which is why testComma still finds one
    // at the end.
    TextData line(R"({12, 3, {1, 2}, {4}, 1, "walk", ...)");
    // The outer brace has to be read first, or the first int would be parsed from "{12".
    EXPECT_EQ(line.getCurrentChar(), "{");
    EXPECT_EQ(line.getCurrentInt(), 12);
    EXPECT_EQ(line.getCurrentInt(), 3);
    EXPECT_EQ(line.getCurrentSimpleIntArray(), Ints({1, 2}));
    EXPECT_EQ(line.getCurrentSimpleIntArray(), Ints({4}));
    EXPECT_EQ(line.getCurrentInt(), 1);
    EXPECT_EQ(line.getCurrentText(), "walk");
    EXPECT_TRUE(line.testComma());
}

TEST(TextDataTest, GetCurrentIntEndsAtCommaElseBraceAndParsesLeniently)
{
    struct Case {
        const char* line;
        int32_t value;
        int32_t cursorAfter;
    };
    // The last column is the index of the end character plus one, or 0 when nothing was consumed.
    // In " 12 , 5" the comma is at 4, which gives 5.
    const Case cases[] = {
        {"7", 0, 0},          // no end character: nothing read
        {" 12 , 5", 12, 5},   // blanks around the digits
        {"-3,", -3, 3},
        {"x,", 0, 2},         // not a number, still consumed
        {"4}", 4, 2},         // no comma: the brace ends it
        {"4}, 1,", 0, 3},     // the text up to the comma holds the brace
        {"8{", 8, 2},
        {",", 0, 0},          // the cursor stands on the end
        {"99999999999,", 0, 12},
    };
    for (const Case& c : cases) {
        TextData line(c.line);
        EXPECT_EQ(line.getCurrentInt(), c.value) << c.line;
        EXPECT_EQ(line.currentIndex(), c.cursorAfter) << c.line;
    }
}

TEST(TextDataTest, GetCurrentSimpleIntArrayLeavesTheCursorAfterBraceAndComma)
{
    TextData skipping("{1, x, 3}, 9,");
    EXPECT_EQ(skipping.getCurrentSimpleIntArray(), Ints({1, 3}));
    // Had the comma stayed, the cursor would stand on it and getCurrentInt would return 0 without
    // moving.
    EXPECT_EQ(skipping.getCurrentInt(), 9) << "the comma after the list was consumed";

    // Two lists in a row, the first empty: the second must still be read.
    TextData empties("{}, {5}, {},");
    // The brace is at 1, where the cursor already stands, so the element loop never runs. Stepping
    // over the brace and the comma gives 3; the next two lists end at 8 and 12.
    EXPECT_EQ(empties.getCurrentSimpleIntArray(), Ints());
    EXPECT_EQ(empties.getCurrentSimpleIntArray(), Ints({5}));
    EXPECT_EQ(empties.getCurrentSimpleIntArray(), Ints());
    EXPECT_EQ(empties.currentIndex(), 12);

    // After the inner comma the cursor meets the brace at 3, so no empty element is parsed.
    TextData trailing("{1,}, 2,");
    EXPECT_EQ(trailing.getCurrentSimpleIntArray(), Ints({1}));
    EXPECT_EQ(trailing.getCurrentInt(), 2);

    TextData zero("{0, -1}");
    EXPECT_EQ(zero.getCurrentSimpleIntArray(), Ints({0, -1})) << "a real 0 is kept";

    // An opened list without an end gives an empty list and drops the elements, while a missing
    // "{" gives nullopt.
    TextData unclosed("{1, 2");
    EXPECT_EQ(unclosed.getCurrentSimpleIntArray(), Ints());
    TextData notAList("5, {1}");
    EXPECT_EQ(notAList.getCurrentSimpleIntArray(), std::nullopt);
}

TEST(TextDataTest, GetCurrentTextReadsQuotedTextsInCodeUnits)
{
    TextData open(R"(,"abc)");
    EXPECT_EQ(open.getCurrentText(), "abc");
    EXPECT_EQ(open.currentIndex(), 5) << "without a closing quote the cursor goes to the end";

    TextData two(R"("a b", "c")");
    // The cursor now stands on the comma at 5, which the second call skips before its opening
    // quote.
    EXPECT_EQ(two.getCurrentText(), "a b");
    EXPECT_EQ(two.getCurrentText(), "c");

    // The quotes are at 0 and 5. Each of the four characters takes three bytes in UTF-8, so a byte
    // count would give 14 instead of 6.
    TextData kana("\"「歩く」\", 3,");
    EXPECT_EQ(kana.getCurrentText(), "「歩く」");
    EXPECT_EQ(kana.currentIndex(), 6) << "four UTF-16 units inside the quotes";
    EXPECT_TRUE(kana.testComma());

    TextData bare(R"(x"abc")");
    EXPECT_EQ(bare.getCurrentText(), std::nullopt);
    EXPECT_EQ(bare.currentIndex(), 1) << "what was read stays read";
}

TEST(TextDataTest, CharCommaAndFloatReads)
{
    TextData blanks("  \t ");
    EXPECT_EQ(blanks.getCurrentChar(), std::nullopt);
    // A failed read must not skip the blanks, so the cursor is still at 0.
    EXPECT_EQ(blanks.currentIndex(), 0);
    EXPECT_FALSE(blanks.testComma());

    TextData none;
    EXPECT_EQ(none.getCurrentChar(), std::nullopt);
    EXPECT_EQ(none.getCurrentInt(), 0);
    EXPECT_EQ(none.getCurrentText(), std::nullopt);
    EXPECT_EQ(none.currentString(), std::nullopt);

    TextData negative("a,");
    // Both search helpers reject a negative cursor before it is cast to size_t, so the reads fail
    // although the line has text.
    negative.SetCurrentIndex(-1);
    EXPECT_EQ(negative.getCurrentChar(), std::nullopt);
    EXPECT_EQ(negative.getCurrentInt(), 0);

    TextData comma("  , 1");
    EXPECT_TRUE(comma.testComma());
    EXPECT_EQ(comma.currentIndex(), 0);

    TextData floats("1.5, x, 2");
    EXPECT_EQ(floats.getCurrentFloat(), 1.5f);
    // The "x" gives 0 but is consumed up to its comma at 6; the next call also gives 0, yet leaves
    // the cursor at 7.
    EXPECT_EQ(floats.getCurrentFloat(), 0.0f);
    EXPECT_EQ(floats.currentIndex(), 7);
    EXPECT_EQ(floats.getCurrentFloat(), 0.0f) << "no comma after the cursor";
    EXPECT_EQ(floats.currentIndex(), 7);

    // The old cursor 7 lies beyond this two-character line, so the int can be read only because
    // reset returns it to 0.
    floats.reset("3,");
    EXPECT_EQ(floats.currentIndex(), 0);
    EXPECT_EQ(floats.getCurrentInt(), 3);
}

} // namespace
} // namespace kingdom::text_data_test
