// Tests of StringExt: removing line ends from single-line inputs.
#include "core/util/StringExt.h"

#include <gtest/gtest.h>

namespace kingdom {
namespace {

TEST(StringExtTest, CutCRRemovesEveryCarriageReturnAndLineFeed)
{
    EXPECT_EQ(StringExt::CutCR("a\r\nb\rc\n"), "abc");
    EXPECT_EQ(StringExt::CutCR("\n\r"), "");
    EXPECT_EQ(StringExt::CutCR("pass word"), "pass word");
    EXPECT_EQ(StringExt::CutCR(""), "");
}

} // namespace
} // namespace kingdom
