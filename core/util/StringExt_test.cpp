// Tests of StringExt: removing line ends from single-line inputs and splitting at a separator.
#include "core/util/StringExt.h"

#include <gtest/gtest.h>

namespace kingdom::string_ext_test {
namespace {

TEST(StringExtTest, CutCRRemovesEveryCarriageReturnAndLineFeed)
{
    EXPECT_EQ(StringExt::CutCR("a\r\nb\rc\n"), "abc");
    EXPECT_EQ(StringExt::CutCR("\n\r"), "");
    EXPECT_EQ(StringExt::CutCR("pass word"), "pass word");
    EXPECT_EQ(StringExt::CutCR(""), "");
}

TEST(StringExtTest, SplitKeepsEmptyPieces)
{
    using Pieces = std::vector<std::string_view>;
    EXPECT_EQ(StringExt::Split("a--b", '-'), (Pieces{"a", "", "b"}));
    EXPECT_EQ(StringExt::Split("-a-", '-'), (Pieces{"", "a", ""}));
    EXPECT_EQ(StringExt::Split("", '-'), (Pieces{""}));
    EXPECT_EQ(StringExt::Split("abc", '-'), (Pieces{"abc"}));
}

} // namespace
} // namespace kingdom::string_ext_test
