// Hexadecimal digit values: both cases and the characters next to the digit ranges.
#include "platform/codec/Hex.h"

#include <gtest/gtest.h>

namespace engine::hex_test {
namespace {

TEST(HexTest, DigitsOfEitherCaseAndNothingElse)
{
    const struct {
        char c;
        int value;
    } cases[] = {{'0', 0}, {'9', 9}, {'a', 10}, {'f', 15}, {'A', 10}, {'F', 15}, {'/', -1}, {':', -1},
                 {'`', -1}, {'g', -1}, {'@', -1}, {'G', -1}, {' ', -1}, {'\0', -1}, {'\xff', -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(HexValue(c.c), c.value) << "character code " << static_cast<int>(c.c);
    }
}

} // namespace
} // namespace engine::hex_test
