// Tests of the 34-digit decimal: exact results, rounding half to even, and agreement with GCC's decimal128.
#include "core/util/Decimal34.h"

#include <cstdint>
#include <random>
#include <string>

#include <gtest/gtest.h>

#if defined(__GNUC__) && !defined(__clang__) && __has_include(<decimal/decimal>)
#define KINGDOM_HAS_DECIMAL128 1
#include <decimal/decimal>
#endif

namespace kingdom::decimal34_test {
namespace {

Decimal34 D(long long coefficient, int exponent) { return Decimal34::FromParts(coefficient, exponent); }

TEST(Decimal34Test, ExactResultsAndOneRoundingHalfToEven)
{
    EXPECT_EQ((D(1, -1) + D(2, -1)).ExactText(), "3e-1");
    EXPECT_EQ((D(15, -1) * D(-2, 0)).ExactText(), "-30e-1");
    EXPECT_EQ((D(1, 0) / D(4, 0)).ExactText(), "25e-2");
    EXPECT_EQ((D(1, 0) / D(3, 0)).ExactText(), "3333333333333333333333333333333333e-34");
    EXPECT_EQ((D(2, 0) / D(3, 0)).ExactText(), "6666666666666666666666666666666667e-34");
    // 10^34 - 1 and a half: a tie goes to the even neighbour; a little more goes up.
    const Decimal34 big = D(999999999999999999LL, 16) + D(9999999999999999LL, 0); // 34 nines
    EXPECT_EQ(big.ExactText(), "9999999999999999999999999999999999e0");
    EXPECT_EQ((big + D(5, -1)).ExactText(), "1000000000000000000000000000000000e1");
    EXPECT_EQ((D(1, 34) + D(5, 0)).ExactText(), "1000000000000000000000000000000000e1") << "tie, even stays";
    EXPECT_EQ((D(1, 34) + D(15, 0)).ExactText(), "1000000000000000000000000000000002e1") << "tie, odd goes up";
    EXPECT_EQ((D(1, 34) + D(51, -1)).ExactText(), "1000000000000000000000000000000001e1");
    // A tiny part far below the last digit still breaks a tie when subtracted.
    EXPECT_EQ((D(1, 34) + D(5, 0) - D(1, -30)).ExactText(), "1000000000000000000000000000000000e1");
    EXPECT_EQ((D(3, 0) - D(3, 0)).ExactText(), "0e0");

    EXPECT_TRUE(D(1, 1) == D(10, 0));
    EXPECT_TRUE(D(-1, 0) < D(0, 0));
    EXPECT_TRUE(D(99, -1) < D(1, 1));
    EXPECT_TRUE(D(-2, 0) < D(-1, 0));
    EXPECT_EQ(D(-27, -1).TruncateToLongLong(), -2);
    EXPECT_EQ(D(2147483648LL, 0).TruncateToLongLong(), 2147483648LL);
}

#if KINGDOM_HAS_DECIMAL128
using std::decimal::decimal128;

decimal128 Gcc(const Decimal34& d)
{
    const Decimal34::Coefficient c = d.CoefficientValue();
    const auto upper = static_cast<long long>(c / 100000000000000000ULL);
    const auto lower = static_cast<long long>(c % 100000000000000000ULL);
    decimal128 v = std::decimal::make_decimal128(upper, d.Exponent() + 17) + std::decimal::make_decimal128(lower, d.Exponent());
    return d.IsNegative() ? -v : v;
}

// Random seven-digit decimals of every size the game's floats take: each operation gives exactly
// what decimal128 gives.
TEST(Decimal34Test, AgreesWithDecimal128)
{
    const uint32_t seed = 20240617;
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<long long> coefficient(-9999999, 9999999);
    std::uniform_int_distribution<int> exponent(-51, 32);
    for (int i = 0; i < 20000; ++i) {
        const long long ac = coefficient(random), bc = coefficient(random);
        const int ae = exponent(random), be = i % 4 == 0 ? ae + (i % 40) - 20 : exponent(random);
        const Decimal34 a = D(ac, ae), b = D(bc, be);
        const decimal128 ga = std::decimal::make_decimal128(ac, ae), gb = std::decimal::make_decimal128(bc, be);
        SCOPED_TRACE(a.ExactText() + " and " + b.ExactText());
        ASSERT_TRUE(Gcc(a + b) == ga + gb) << (a + b).ExactText();
        ASSERT_TRUE(Gcc(a - b) == ga - gb) << (a - b).ExactText();
        ASSERT_TRUE(Gcc(a * b) == ga * gb) << (a * b).ExactText();
        if (bc != 0) {
            ASSERT_TRUE(Gcc(a / b) == ga / gb) << (a / b).ExactText();
        }
        ASSERT_EQ(a < b, ga < gb);
        // A long chain keeps agreeing, rounding after every step.
        const Decimal34 chain = (a / D(7, 0) + b) * D(3, -1);
        ASSERT_TRUE(Gcc(chain) == (ga / decimal128(7) + gb) * std::decimal::make_decimal128(3LL, -1)) << chain.ExactText();
    }
}
#endif

} // namespace
} // namespace kingdom::decimal34_test
