// Tests of EngineUtility: parses, clamps, random draws, lotteries, decimal arithmetic, colours and guards.
#include "core/util/EngineUtility.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include <charconv>
#include <cstdio>
#include <cstring>

#include "core/util/XorShift.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"

namespace kingdom {
namespace {

using engine::Debug;

TEST(EngineUtilityParse, IntegersFollowTheIntegerStyleAndFallBackToZero)
{
    struct Case {
        std::string text;
        int32_t expected;
    };
    // The result 0 also stands for failure. Values one past either end of the range give 0 instead
    // of wrapping round, and neither commas nor a decimal point are accepted, unlike in the float
    // parser.
    const Case cases[] = {
        {"", 0},           {"42", 42},          {" 42 ", 42},       {"\t-12\r\n", -12},
        {"+7", 7},         {"007", 7},          {"4.2", 0},         {"1,000", 0},
        {"- 7", 0},        {"7-", 0},           {"abc", 0},         {"12abc", 0},
        {"2147483647", 2147483647},             {"2147483648", 0},  {"-2147483648", INT32_MIN},
        {"-2147483649", 0}, {"99999999999999999999999", 0},          {"\xEF\xBC\x91", 0}, // full-width 1
        {"1e3", 0},        {"-", 0},            {" ", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EngineUtility::ParseInt(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(EngineUtilityParse, UnsignedAndLongKeepTheirOwnRanges)
{
    EXPECT_EQ(EngineUtility::ParseUInt("-1"), 0u);
    EXPECT_EQ(EngineUtility::ParseUInt("-0"), 0u);
    EXPECT_EQ(EngineUtility::ParseUInt("4294967295"), 4294967295u);
    EXPECT_EQ(EngineUtility::ParseUInt("4294967296"), 0u);
    EXPECT_EQ(EngineUtility::ParseUInt(" 3000000000 "), 3000000000u);

    EXPECT_EQ(EngineUtility::ParseLong("9223372036854775807"), INT64_MAX);
    EXPECT_EQ(EngineUtility::ParseLong("-9223372036854775808"), INT64_MIN);
    // 2^63, one past the largest value; wrapping round would give INT64_MIN.
    EXPECT_EQ(EngineUtility::ParseLong("9223372036854775808"), 0);
    EXPECT_EQ(EngineUtility::ParseLong("18446744073709551616"), 0);
    EXPECT_EQ(EngineUtility::ParseLong("-5000000000"), -5000000000LL);
}

TEST(EngineUtilityParse, BoolsAreTheTwoWordsInAnyCase)
{
    struct Case {
        std::string text;
        bool expected;
    };
    // std::string("true\0", 5) gives the length explicitly, so the zero byte is part of the text
    // and has to be ignored at the end. "true1" shows that other trailing characters are not.
    const Case cases[] = {
        {"true", true},   {"TRUE", true},     {"True", true},      {" tRuE\t", true},
        {"false", false}, {"1", false},       {"yes", false},      {"", false},
        {"tru", false},   {"true1", false},   {std::string("true\0", 5), true},
        {"\xE3\x80\x80true\xC2\xA0", true}, // ideographic space and no-break space around
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EngineUtility::ParseBool(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(EngineUtilityParse, FailuresAreLoggedOnlyInDebugBuildsAndEmptyTextNever)
{
    // Made before the first parse, so that a message from the empty texts would be counted.
    Debug::Capture capture;
    EXPECT_EQ(EngineUtility::ParseInt(""), 0);
    EXPECT_FALSE(EngineUtility::ParseBool(""));
    EXPECT_EQ(capture.Count(Debug::Level::Error), 0u);

    EXPECT_EQ(EngineUtility::ParseInt("abc"), 0);
#ifdef NDEBUG
    // The count was zero before, so this says that "abc" adds no error when NDEBUG is defined.
    EXPECT_EQ(capture.Count(Debug::Level::Error), 0u);
#else
    EXPECT_TRUE(capture.Contains(Debug::Level::Error, "abc"));
#endif
}

TEST(EngineUtilityParse, FloatsFollowTheFixedCultureNumberStyle)
{
    struct Case {
        std::string text;
        bool ok;
        float value;
    };
    // Commas may stand after the first digit of the whole part, even doubled, so "1,,2" is 12, but
    // not before it or after the point. A minus may stand in front or behind, not both, and
    // exponents are refused. Floats step by 2 above 2^24, so 16777217 lies halfway between two of
    // them and goes to the even 16777216.
    const Case cases[] = {
        {"1,234.5", true, 1234.5f}, {"1e3", false, 0},       {"5-", true, -5},         {"-5", true, -5},
        {"+5", true, 5},            {" 5 ", true, 5},        {"5 - ", true, -5},       {"\t7\n", true, 7},
        {".5", true, 0.5f},         {"5.", true, 5},         {"1,,2", true, 12},       {"0.1", true, 0.1f},
        {"abc", false, 0},          {"", false, 0},          {".", false, 0},          {",5", false, 0},
        {"- 5", false, 0},          {"-5-", false, 0},       {"+-5", false, 0},        {"1.2.3", false, 0},
        {"1.5,0", false, 0},        {"0x10", false, 0},      {"12 3", false, 0},       {"(5)", false, 0},
        {"$5", false, 0},           {"Infinity", false, 0},  {"NaN", false, 0},        {"1E3", false, 0},
        {"-0", true, 0},
        // correctly rounded: ties go to even
        {"16777217", true, 16777216.0f}, {"16777219", true, 16777220.0f},
        // beyond the float range fails; below its smallest step reads as zero
        {"1" + std::string(39, '0'), false, 0},
        {"0." + std::string(50, '0') + "1", true, 0},
    };
    for (const Case& c : cases) {
        // A start value other than 0 shows that a failed parse writes 0 too.
        float out = 123.0f;
        EXPECT_EQ(EngineUtility::TryParseFloat(c.text, out), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(out, c.value) << '"' << c.text << '"';
        // Text "-0" must come out as plain zero; a comparison with 0 cannot tell the two zeros
        // apart, but signbit can.
        EXPECT_FALSE(std::signbit(out) && out == 0) << "negative zero from \"" << c.text << '"';
        EXPECT_EQ(EngineUtility::ParseFloat(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(EngineUtilityParse, DoublesAreCorrectlyRoundedToo)
{
    double out = 1;
    EXPECT_TRUE(EngineUtility::TryParseDouble("0.1", out));
    EXPECT_EQ(out, 0.1);
    EXPECT_TRUE(EngineUtility::TryParseDouble("-1,234,567.890123", out));
    EXPECT_EQ(out, -1234567.890123);
    // 2^53 + 1 is a tie between 2^53 and 2^53 + 2: even wins.
    EXPECT_TRUE(EngineUtility::TryParseDouble("9007199254740993", out));
    EXPECT_EQ(out, 9007199254740992.0);
    // `out` still holds the last result, so the 0 on the next line was written by the failed
    // parse.
    EXPECT_FALSE(EngineUtility::TryParseDouble("1e5", out));
    EXPECT_EQ(out, 0);
    EXPECT_EQ(EngineUtility::ParseDouble("2.5-"), -2.5);
    EXPECT_EQ(EngineUtility::ParseDouble("x"), 0);
}

TEST(EngineUtilityFormat, CommaNumber3GroupsByThree)
{
    // INT32_MIN matters because its positive value does not fit 32 bits, so it cannot just be
    // negated. 100000 and -999 catch a comma placed before the first group of digits.
    const std::pair<int32_t, const char*> cases[] = {
        {0, "0"},           {999, "999"},         {1000, "1,000"},
        {-1000, "-1,000"},  {-1234, "-1,234"},    {1234567, "1,234,567"},
        {100000, "100,000"}, {-999, "-999"},      {INT32_MAX, "2,147,483,647"},
        {INT32_MIN, "-2,147,483,648"},
    };
    for (const auto& [num, text] : cases) {
        EXPECT_EQ(EngineUtility::CommaNumber3(num), text) << num;
    }
}

TEST(EngineUtilityRange, UpperBoundIsAppliedLast)
{
    struct Case {
        int32_t min, max, value, expected;
    };
    // With the bounds crossed, min 10 and max 5, the value 7 is first raised to 10 and then cut to
    // 5, so the upper bound wins.
    const Case cases[] = {{10, 5, 7, 5}, {0, 10, -3, 0}, {0, 10, 11, 10}, {0, 10, 4, 4}, {10, 5, 20, 5}, {10, 5, 0, 5}};
    for (const Case& c : cases) {
        EXPECT_EQ(EngineUtility::Range(c.min, c.max, c.value), c.expected) << c.min << ' ' << c.max << ' ' << c.value;
        EXPECT_EQ(EngineUtility::Range(float(c.min), float(c.max), float(c.value)), float(c.expected));
    }
    EXPECT_TRUE(std::isnan(EngineUtility::Range(0.0f, 1.0f, std::numeric_limits<float>::quiet_NaN())));

    // Each component is held to its own bounds; z has crossed ones, 5 and 2, and ends at 2.
    engine::Vector3 v = EngineUtility::Range(engine::Vector3(0, 0, 5), engine::Vector3(1, 1, 2), engine::Vector3(-1, 0.5f, 3));
    EXPECT_EQ(v, engine::Vector3(0, 0.5f, 2));
}

class EngineUtilityRandom : public ::testing::Test {
protected:
    // The switch set by SetEnableRandomAwake() outlives a test, so the random state is reset
    // before and after each one.
    void SetUp() override { EngineUtility::ResetRandomForTests(); }
    void TearDown() override { EngineUtility::ResetRandomForTests(); }
};

TEST_F(EngineUtilityRandom, FallbackBeforeEnablingGivesZeroForEmptySpans)
{
    // Before enabling, an empty span gives 0 and not its bound; once enabled, the same call gives
    // 3.
    EXPECT_EQ(EngineUtility::RangeRandom(3, 3), 0);
    EXPECT_EQ(EngineUtility::RangeRandom(5, 2), 0);
    // The span wraps in 32 bits and is then not positive.
    EXPECT_EQ(EngineUtility::RangeRandom(INT32_MIN, INT32_MAX), 0);
    for (int i = 0; i < 200; ++i) {
        int32_t r = EngineUtility::RangeRandom(-3, 4);
        EXPECT_GE(r, -3);
        EXPECT_LT(r, 4);
    }
}

TEST_F(EngineUtilityRandom, EnabledDrawsComeFromTheEngineStream)
{
    const int32_t seed = 20191224;
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    engine::Random::InitState(seed);
    EngineUtility::SetEnableRandomAwake();
    EXPECT_EQ(EngineUtility::RangeRandom(3, 3), 3);

    // Saved before the draws, so that the second loop can replay the same stream. Each draw moves
    // the stream on, so the replay must make the two kinds of call in the same alternating order.
    engine::Random::State state = engine::Random::GetState();
    std::vector<int32_t> ours;
    for (int i = 0; i < 20; ++i) {
        ours.push_back(EngineUtility::RangeRandom(10, 20));
        ours.push_back(EngineUtility::Random());
    }
    engine::Random::SetState(state);
    // Even places hold the ranged draws, odd places those of Random(), which are expected to equal
    // Range(0, INT32_MAX).
    for (size_t i = 0; i < ours.size(); i += 2) {
        EXPECT_EQ(ours[i], engine::Random::Range(10, 20));
        EXPECT_EQ(ours[i + 1], engine::Random::Range(0, INT32_MAX));
        EXPECT_GE(ours[i + 1], 0);
    }
}

TEST(EngineUtilityLottery, InjectedDrawsMapOntoCumulativeRanges)
{
    struct Case {
        std::vector<int32_t> waits;
        int32_t draw;
        int32_t expected;
    };
    // A draw from 0 up to the sum wins the first index whose running total is greater. For {1, 3,
    // 3} the totals are 1, 4 and 7: draw 0 wins index 0, 1 to 3 win index 1, 4 to 6 win index 2,
    // and 7 passes them all. In {2, -1, 3} the totals are 2, 1 and 4, so draw 2 wins index 2.
    const Case cases[] = {
        {{1, 3, 3}, 7, 1},  // the sum itself lies past every range: the largest weight, first of equals
        {{1, 3, 3}, 0, 0},  {{1, 3, 3}, 1, 1}, {{1, 3, 3}, 3, 1}, {{1, 3, 3}, 4, 2}, {{1, 3, 3}, 6, 2},
        {{0, 2}, 2, 1},     {{0, 2}, 0, 1},    {{5}, 5, 0},       {{5}, 0, 0},
        {{2, 5, 5}, 12, 1}, {{2, 5, 5}, -1, 1}, // a draw outside 0..sum also goes to the largest
        {{2, -1, 3}, 2, 2}, // a negative weight moves the later ranges down
        {{INT32_MAX, INT32_MAX}, INT32_MAX - 1, 0}, {{INT32_MAX, INT32_MAX}, INT32_MAX, 1}, // no 32-bit wrap
    };
    for (const Case& c : cases) {
        // No draw is made for a sum below one, so -1 left in place would show that the draw was
        // not called.
        int32_t seenSum = -1;
        int32_t result = EngineUtility::Lottery(c.waits, [&](int32_t sum) {
            seenSum = sum;
            return c.draw;
        });
        EXPECT_EQ(result, c.expected) << "draw " << c.draw << " over " << ::testing::PrintToString(c.waits);
        // Added in 64 bits, since two weights of INT32_MAX overflow 32; the draw is expected to
        // get the sum cut to INT32_MAX.
        int64_t sum = 0;
        for (int32_t w : c.waits) {
            sum += w;
        }
        EXPECT_EQ(seenSum, sum > INT32_MAX ? INT32_MAX : sum);
    }
}

TEST(EngineUtilityLottery, SumsBelowOneGiveZeroWithoutDrawing)
{
    const std::vector<std::vector<int32_t>> cases = {{}, {0, 0}, {-3, 2}, {-1}};
    for (const auto& waits : cases) {
        // The flag is needed because the draw returns 0, and a result of 0 would look the same
        // with or without a draw.
        bool drawn = false;
        EXPECT_EQ(EngineUtility::Lottery(waits, [&](int32_t) {
            drawn = true;
            return 0;
        }), 0);
        EXPECT_FALSE(drawn) << ::testing::PrintToString(waits);
        EXPECT_EQ(EngineUtility::Lottery(waits), 0);
    }
    // The sum is 3, but without a draw function the result is still 0.
    EXPECT_EQ(EngineUtility::Lottery(std::vector<int32_t>{1, 2}, nullptr), 0);
}

TEST(EngineUtilityLottery, DefaultDrawCoversZeroToSumInclusive)
{
    const int32_t seed = 7;
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    engine::Random::InitState(seed);
    const std::vector<int32_t> waits = {1, 3, 3};
    std::map<int32_t, int> counts;
    // With this many draws the standard deviation of a share is below 0.002, so the margin of 0.01
    // is wide, and the fixed seed makes the run repeatable.
    const int n = 80000;
    for (int i = 0; i < n; ++i) {
        ++counts[EngineUtility::Lottery(waits)];
    }
    // Draws 0..7: index 0 wins 1 of 8, index 1 wins 3 + the sum, index 2 wins 3.
    EXPECT_NEAR(counts[0] / double(n), 1.0 / 8, 0.01);
    EXPECT_NEAR(counts[1] / double(n), 4.0 / 8, 0.01);
    EXPECT_NEAR(counts[2] / double(n), 3.0 / 8, 0.01);

    // Draws 0 to 4 belong to index 2, and 5, the sum itself, falls to the largest weight, which is
    // again index 2.
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(EngineUtility::Lottery(std::vector<int32_t>{0, 0, 5}), 2);
    }
}

TEST(EngineUtilityDecimal, SevenDigitDecimalsRemoveFloatNoise)
{
    // 1.1f * 3 in float lands one step above the float nearest to 3.3.
    EXPECT_EQ(1.1f * 3.0f, std::nextafter(3.3f, 10.0f));
    EXPECT_EQ(EngineUtility::MultipleFloat(1.1f, 3.0f), 3.3f);
    // 16777216 reads as 1.677722e7, so adding 1 gives 16777221, which rounds to 16777220.
    EXPECT_EQ(16777216.0f + 1.0f, 16777216.0f);
    EXPECT_EQ(EngineUtility::AddFloat(16777216.0f, 1.0f), 16777220.0f);
    EXPECT_EQ(EngineUtility::AddFloat(0.1f, 0.2f), 0.3f);
    EXPECT_EQ(EngineUtility::AddFloat(-2.5f, 2.5f), 0.0f);
    // The expected quotient starts from the decimal 1.1, not from 1.1f, and is rounded to float
    // only at the end.
    EXPECT_EQ(EngineUtility::DivisionFloat(1.1f, 3.0f), static_cast<float>(1.1 / 3.0));
    EXPECT_EQ(EngineUtility::DivisionFloat(2.0f, 3.0f), static_cast<float>(2.0 / 3.0));
    EXPECT_EQ(EngineUtility::DivisionFloat(-7.0f, 2.0f), -3.5f);
    EXPECT_EQ(EngineUtility::MultipleFloat(0.07f, 100.0f), 7.0f);
    EXPECT_EQ(EngineUtility::MultipleFloat(1.5e-40f, 1.0f), 1.5e-40f); // subnormal kept
}

// The product of two 7-digit decimals is an integer of at most 14 digits times a power of ten,
// which can be written out and read back directly: an oracle that shares nothing with decimal128.
float ReferenceProduct(float x, float y)
{
    // Takes a float apart into seven digits and a power of ten. "%.6e" prints one digit, the point
    // and six more; dropping the point multiplies by 10^6, hence the - 6. 1.1f prints as
    // 1.100000e+00 and gives 1100000 and -6.
    auto split = [](float v, long long& coefficient, int& exponent) {
        char text[32];
        std::snprintf(text, sizeof text, "%.6e", static_cast<double>(v));
        coefficient = 0;
        const char* p = text;
        bool negative = *p == '-';
        if (negative) {
            ++p;
        }
        for (; *p != 'e'; ++p) {
            if (*p != '.') {
                coefficient = coefficient * 10 + (*p - '0');
            }
        }
        exponent = std::atoi(p + 1) - 6;
        if (negative) {
            coefficient = -coefficient;
        }
    };
    long long cx, cy;
    int ex, ey;
    split(x, cx, ex);
    split(y, cy, ey);
    char text[64];
    // For 1.1 times 3 this writes 3300000000000e-12. Two coefficients below 10^7 have a product
    // below 10^14, which fits a long long exactly.
    std::snprintf(text, sizeof text, "%llde%d", cx * cy, ex + ey);
    float value = 0;
    // Rounds once, from the exact product to the nearest float. Outside the float range `value`
    // would keep its 0, so the caller has to stay within it.
    std::from_chars(text, text + std::strlen(text), value);
    return value;
}

TEST(EngineUtilityDecimal, ProductsMatchAnExactDecimalOracle)
{
    const uint32_t seed = 4242;
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    XorShift rng(seed);
    auto randomFloat = [&] {
        // Any sign and mantissa, magnitudes between 2^-19 and 2^20, so that products stay normal floats.
        uint32_t bits = (rng.Next() & 0x807FFFFFu) | (rng.NextRange(127 - 19, 127 + 19) << 23);
        float f;
        // Copying the bytes turns the bits into a float without breaking the aliasing rules.
        std::memcpy(&f, &bits, sizeof f);
        return f;
    };
    for (int i = 0; i < 2000; ++i) {
        float x = randomFloat(), y = randomFloat();
        // Compared without a tolerance, so one rounding step too many in MultipleFloat would show.
        // ASSERT stops at the first mismatch instead of printing up to 2000.
        ASSERT_EQ(EngineUtility::MultipleFloat(x, y), ReferenceProduct(x, y)) << x << " * " << y;
    }
}

TEST(EngineUtilityDecimal, EdgesOfTheRangeStaySound)
{
    // Division by zero gives 0, not the infinity of plain float division.
    EXPECT_EQ(EngineUtility::DivisionFloat(1.0f, 0.0f), 0.0f);
    EXPECT_EQ(EngineUtility::MultipleFloat(3e38f, 10.0f), std::numeric_limits<float>::infinity());
    EXPECT_EQ(EngineUtility::MultipleFloat(-3e38f, 10.0f), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(EngineUtility::MultipleFloat(1e-30f, 1e-30f), 0.0f);
    EXPECT_EQ(EngineUtility::AddFloat(std::numeric_limits<float>::infinity(), 1.0f), std::numeric_limits<float>::infinity());
    EXPECT_EQ(EngineUtility::MultipleFloat(3.4e38f, 1.0f), 3.4e38f);
}

TEST(EngineUtilityDecimal, FloatToIntRoundsToSevenDigitsThenTruncatesAndSaturates)
{
    struct Case {
        float value;
        int32_t expected;
    };
    // Seven digits decide the result: 2.9999998 becomes 3.000000 and gives 3, while -0.99999994
    // becomes -0.9999999 and is cut to 0. 1234567.9 has its seven digits before the point, so it
    // is rounded to 1234568, whereas 123456.7 keeps its fraction until the cut.
    const Case cases[] = {
        {2.9999998f, 3},   {-2.5f, -2},       {2.5f, 2},          {-2.9999998f, -3}, {-0.99999994f, 0}, {0.99999f, 0},
        {123456.7f, 123456}, {1234567.9f, 1234568}, {0.0f, 0},    {-0.0f, 0},
        {2147483520.0f, INT32_MAX}, // 2.147484e9 lies beyond the int range
        {3e9f, INT32_MAX}, {-3e9f, INT32_MIN}, {-2147483648.0f, INT32_MIN},
        {std::numeric_limits<float>::infinity(), INT32_MAX}, {-std::numeric_limits<float>::infinity(), INT32_MIN},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EngineUtility::FloatToInt(c.value), c.expected) << c.value;
    }
}

TEST(EngineUtilityColor, ChannelsScaleWithoutClamping)
{
    // The blue value 300 goes above 1, but the alpha of -5 comes out as 0.
    engine::Color c = EngineUtility::MakeColor(0, 255, 300, -5);
    EXPECT_EQ(c, engine::Color(0, 1, 300.0f / 255.0f, 0));
    EXPECT_EQ(EngineUtility::MakeColor(1, 51, 0, 255), engine::Color(1.0f / 255.0f, 0.2f, 0, 1));
    // Alpha stays as it is in both calls; halving 3 leaves 1.5, still above 1.
    EXPECT_EQ(EngineUtility::HalfColor(engine::Color(0.5f, 1, 3, 0.3f)), engine::Color(0.25f, 0.5f, 1.5f, 0.3f));
    EXPECT_EQ(EngineUtility::DoubleColor(engine::Color(0.5f, 1, 3, 0.3f)), engine::Color(1, 2, 6, 0.3f));
}

struct Probe : engine::Object {};

TEST(EngineUtilityGuards, AnyNullTestsEveryKindOfReference)
{
    int value = 1;
    auto shared = std::make_shared<int>(2);
    std::shared_ptr<int> empty;
    EXPECT_FALSE(EngineUtility::AnyNull());
    EXPECT_FALSE(EngineUtility::AnyNull(&value, shared));
    EXPECT_TRUE(EngineUtility::AnyNull(&value, empty));
    EXPECT_TRUE(EngineUtility::AnyNull(nullptr));
    EXPECT_TRUE(EngineUtility::AnyNull(static_cast<int*>(nullptr), shared));

    engine::Ref<Probe> destroyed;
    {
        // The inner block ends the life of `probe` while `destroyed` still refers to it. The
        // ASSERT below makes sure that Get() now gives null, so that the AnyNull check really
        // meets a destroyed object.
        Probe probe;
        destroyed = engine::Ref<Probe>(&probe);
    }
    ASSERT_EQ(destroyed.Get(), nullptr);
    EXPECT_FALSE(EngineUtility::AnyNull(destroyed)); // destroyed but referenced: present
    EXPECT_TRUE(EngineUtility::AnyNull(engine::Ref<Probe>()));
}

TEST(EngineUtilityGuards, IsValidRangeNeedsACollectionAndAnIndexInside)
{
    std::vector<int> list = {1, 2, 3};
    int array[2] = {4, 5};
    const std::vector<int>* none = nullptr;
    auto shared = std::make_shared<std::vector<int>>(list);
    EXPECT_TRUE(EngineUtility::IsValidRange(list, 0));
    EXPECT_TRUE(EngineUtility::IsValidRange(list, 2));
    EXPECT_FALSE(EngineUtility::IsValidRange(list, 3));
    EXPECT_FALSE(EngineUtility::IsValidRange(list, -1));
    EXPECT_TRUE(EngineUtility::IsValidRange(&list, 1));
    // A missing collection gives false, whether it is a null pointer as here or an empty
    // shared_ptr as below.
    EXPECT_FALSE(EngineUtility::IsValidRange(none, 0));
    EXPECT_TRUE(EngineUtility::IsValidRange(array, 1));
    EXPECT_FALSE(EngineUtility::IsValidRange(array, 2));
    EXPECT_TRUE(EngineUtility::IsValidRange(shared, 2));
    EXPECT_FALSE(EngineUtility::IsValidRange(std::shared_ptr<std::vector<int>>(), 0));
    EXPECT_FALSE(EngineUtility::IsValidRange(std::vector<int>(), 0));
}

} // namespace
} // namespace kingdom
