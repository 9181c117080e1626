// Tests of the enumeration tables and EnumUtility / EnumExt: parsing by name, numbers and lists, errors, draws, names.
#include "core/util/EnumUtility.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/util/EnumExt.h"
#include "platform/engine/Random.h"

namespace kingdom::enum_utility_test {
namespace {

// Declares small enumerations, each with one awkward trait (an alias, a negative value, no zero
// member, flag bits, scrambled order, implied values, nesting in a class, great length), and runs
// the parsing, naming, listing and drawing calls over them. The static assertions check the values
// the macros assign at compile time, and the fixture's tests check the tables at run time. The
// parse error is static and sticky, so the fixture clears it around each test, and within a test
// the checks for no error must come before the first deliberate failure.
#define KINGDOM_TEST_TRIBE_CODE(X) X(Unknown, 0) X(Human, 1) X(Dragon, 2) X(People, 1)
KINGDOM_ENUM(TribeCode, int32_t, KINGDOM_TEST_TRIBE_CODE)

#define KINGDOM_TEST_SIGNED(X) X(Minus, -1) X(Zero, 0) X(One, 1)
KINGDOM_ENUM(SignedCode, int16_t, KINGDOM_TEST_SIGNED)

#define KINGDOM_TEST_NO_ZERO(X) X(Five, 5) X(Three, 3)
KINGDOM_ENUM(NoZero, uint8_t, KINGDOM_TEST_NO_ZERO)

#define KINGDOM_TEST_COLOR_BITS(X) X(None, 0) X(Red, 1) X(Green, 2) X(Blue, 4) X(Yellow, Red | Green)
KINGDOM_ENUM(ColorBits, uint32_t, KINGDOM_TEST_COLOR_BITS)

#define KINGDOM_TEST_SCRAMBLED(X) X(G, 6) X(Dup, 2) X(A, 0) X(F, 5) X(B, 1) X(E, 4) X(C, 2) X(D, 3)
KINGDOM_ENUM(Scrambled, int32_t, KINGDOM_TEST_SCRAMBLED)

// Members without a value follow the previous one; anchored values restart the count.
#define KINGDOM_TEST_HOUR(X) X(Morning) X(Noon) X(Evening, 10) X(Night) X(Limit, 100)
KINGDOM_ENUM(Hour, int32_t, KINGDOM_TEST_HOUR)

class Holder {
public:
// Busy has no value of its own and follows Timeout, so it becomes 101.
#define KINGDOM_TEST_HTTP_ERROR_CODE(X) X(None, 0) X(Timeout, 100) X(Busy) X(Maintenance, 200)
    // The table function becomes a friend defined inside Holder, which ordinary lookup does not
    // find; the enumeration argument leads the compiler to it.
    KINGDOM_ENUM_IN_CLASS(HttpErrorCode, int32_t, KINGDOM_TEST_HTTP_ERROR_CODE)
};

// A long list of generated names: 1 + 1000 + 1 + 1000 members, most without values.
#define KINGDOM_TEST_D10(X, P) X(P##0) X(P##1) X(P##2) X(P##3) X(P##4) X(P##5) X(P##6) X(P##7) X(P##8) X(P##9)
// Each level pastes one more digit onto the prefix and hands X down untouched. From M, the
// thousand level makes M0, the hundred level M00 and the ten level M000, so every name has exactly
// three digits.
#define KINGDOM_TEST_D100(X, P)                                                                                    \
    KINGDOM_TEST_D10(X, P##0) KINGDOM_TEST_D10(X, P##1) KINGDOM_TEST_D10(X, P##2) KINGDOM_TEST_D10(X, P##3)        \
    KINGDOM_TEST_D10(X, P##4) KINGDOM_TEST_D10(X, P##5) KINGDOM_TEST_D10(X, P##6) KINGDOM_TEST_D10(X, P##7)        \
    KINGDOM_TEST_D10(X, P##8) KINGDOM_TEST_D10(X, P##9)
#define KINGDOM_TEST_D1000(X, P)                                                                                   \
    KINGDOM_TEST_D100(X, P##0) KINGDOM_TEST_D100(X, P##1) KINGDOM_TEST_D100(X, P##2) KINGDOM_TEST_D100(X, P##3)    \
    KINGDOM_TEST_D100(X, P##4) KINGDOM_TEST_D100(X, P##5) KINGDOM_TEST_D100(X, P##6) KINGDOM_TEST_D100(X, P##7)    \
    KINGDOM_TEST_D100(X, P##8) KINGDOM_TEST_D100(X, P##9)
// Start is 0, so M000 to M999 take 1 to 1000; Anchor jumps to 5000, so N000 to N999 take 5001 to
// 6000. The values rise throughout, so SortByValue returns after its first pass.
#define KINGDOM_TEST_LONG(X) X(Start, 0) KINGDOM_TEST_D1000(X, M) X(Anchor, 5000) KINGDOM_TEST_D1000(X, N)
KINGDOM_ENUM(LongList, int32_t, KINGDOM_TEST_LONG)

static_assert(std::is_same_v<std::underlying_type_t<TribeCode>, int32_t>);
static_assert(std::is_same_v<std::underlying_type_t<NoZero>, uint8_t>);
static_assert(static_cast<int>(Hour::Noon) == 1 && static_cast<int>(Hour::Night) == 11);
static_assert(static_cast<int>(Holder::HttpErrorCode::Busy) == 101);
// Inside the enumerator list the earlier names still have the underlying integer type, so Red |
// Green needs no operator for the scoped enumeration: 1 | 2 is 3.
static_assert(static_cast<uint32_t>(ColorBits::Yellow) == 3);
// The concept needs both an enumeration and a table function found by argument; int already fails
// the first part.
static_assert(NamedEnum<Holder::HttpErrorCode> && NamedEnum<TribeCode> && !NamedEnum<int>);

class EnumUtilityTest : public ::testing::Test {
protected:
    // Clearing before the test drops an error left by code outside this fixture, and clearing
    // after it keeps this test's failures from reaching later tests in the same process.
    void SetUp() override { EnumUtility::ResetErrorForTests(); }
    void TearDown() override { EnumUtility::ResetErrorForTests(); }
};

TEST_F(EnumUtilityTest, ExactNamesParseWithWhiteSpaceAroundThem)
{
    EXPECT_EQ(EnumUtility::Parse<TribeCode>("Dragon"), TribeCode::Dragon);
    // The last three bytes are the UTF-8 form of the ideographic space U+3000, so trimming has to
    // know more than ASCII white space.
    EXPECT_EQ(EnumUtility::Parse<TribeCode>(" \tHuman\xE3\x80\x80"), TribeCode::Human);
    EXPECT_EQ(EnumUtility::Parse<TribeCode>("People"), TribeCode::Human); // an alias of the same value
    EXPECT_EQ(EnumUtility::Parse<Hour>("Night"), Hour::Night);
    EXPECT_EQ(EnumUtility::Parse<Holder::HttpErrorCode>("Busy"), Holder::HttpErrorCode::Busy);
    EXPECT_FALSE(EnumUtility::IsEnumError());
}

TEST_F(EnumUtilityTest, NumberTextsAreValuesWhetherOrNotAMemberHasThem)
{
    EXPECT_EQ(EnumUtility::Parse<TribeCode>("2"), TribeCode::Dragon);
    EXPECT_EQ(EnumUtility::Parse<TribeCode>(" +2 "), TribeCode::Dragon);
    // Parse does not check number texts against the table, so 7 comes back as a value without a
    // name and records no error.
    EXPECT_EQ(EnumUtility::Parse<TribeCode>("7"), static_cast<TribeCode>(7));
    EXPECT_EQ(EnumUtility::Parse<SignedCode>("-1"), SignedCode::Minus);
    EXPECT_EQ(EnumUtility::Parse<NoZero>("255"), static_cast<NoZero>(255));
    EXPECT_FALSE(EnumUtility::IsEnumError());

    // Beyond the underlying type, or not a whole number: a failure.
    for (const char* text : {"256", "-1", "2x", "1.5", "- 1"}) {
        // NoZero is an unsigned byte, so 256 and -1 are out of range. The failure value is Three,
        // the smallest member, although Five is declared first.
        EXPECT_EQ(EnumUtility::Parse<NoZero>(text), NoZero::Three) << text;
    }
    // The limit follows the width of the type: int16_t ends at 32767, so 40000 fails though it
    // would fit a wider integer.
    EXPECT_EQ(EnumUtility::Parse<SignedCode>("40000"), SignedCode::Zero);
    EXPECT_TRUE(EnumUtility::IsEnumError());
}

TEST_F(EnumUtilityTest, CommaSeparatedNamesAreCombined)
{
    EXPECT_EQ(EnumUtility::Parse<ColorBits>("Red, Green"), ColorBits::Yellow);
    EXPECT_EQ(EnumUtility::Parse<ColorBits>(" Red ,Blue "), static_cast<ColorBits>(5));
    // Overlapping bits are harmless because values are OR-ed, not added: 3 | 4 | 1 is 7, where a
    // sum would give 8.
    EXPECT_EQ(EnumUtility::Parse<ColorBits>("Yellow,Blue,Red"), static_cast<ColorBits>(7));
    EXPECT_FALSE(EnumUtility::IsEnumError());
    for (const char* text : {"Red,,Green", "Red, Purple", "Red,", ",Red", "1, Red"}) {
        // Empty pieces and unknown names fail the whole list, and no partial value from Red
        // survives. "1, Red" starts with a digit, so all of it is read as one number and fails.
        EXPECT_EQ(EnumUtility::Parse<ColorBits>(text), ColorBits::None) << text;
    }
    EXPECT_TRUE(EnumUtility::IsEnumError());
}

TEST_F(EnumUtilityTest, FailuresGiveTheFirstValueInUnsignedOrderAndStaySticky)
{
    // Names are compared byte by byte, so a difference in case alone is a failure.
    EXPECT_EQ(EnumUtility::Parse<TribeCode>("human"), TribeCode::Unknown);
    EXPECT_TRUE(EnumUtility::IsEnumError());
    EXPECT_EQ(EnumUtility::ErrorEnum(), "unknown enum label human");

    // Later successes leave the error in place; a later failure replaces its text.
    EXPECT_EQ(EnumUtility::Parse<TribeCode>("Human"), TribeCode::Human);
    EXPECT_TRUE(EnumUtility::IsEnumError());
    EXPECT_EQ(EnumUtility::ErrorEnum(), "unknown enum label human");
    EXPECT_EQ(EnumUtility::Parse<TribeCode>(""), TribeCode::Unknown);
    EXPECT_EQ(EnumUtility::ErrorEnum(), "unknown enum label ");
    EXPECT_TRUE(EnumUtility::IsEnumError());

    // A negative value sorts after every positive one; with no zero member the smallest comes first.
    EXPECT_EQ(EnumUtility::Parse<SignedCode>("minus"), SignedCode::Zero);
    // The result is 3, a declared member, and not 0, which NoZero does not declare.
    EXPECT_EQ(EnumUtility::Parse<NoZero>("Four"), NoZero::Three);
    EXPECT_EQ(EnumUtility::Parse<Holder::HttpErrorCode>("timeout"), Holder::HttpErrorCode::None);
}

TEST_F(EnumUtilityTest, LengthAndItemsListEveryDeclaredMemberInValueOrder)
{
    EXPECT_EQ(EnumUtility::Length<TribeCode>(), 4);
    EXPECT_EQ(EnumUtility::Length<Holder::HttpErrorCode>(), 4);
    std::string order;
    for (const EnumItem& item : EnumUtility::Items<TribeCode>()) {
        order += std::string(item.name) + " ";
    }
    // Human and People share the value 1 and keep their declared order, and Dragon moves behind
    // People although it is declared before it.
    EXPECT_EQ(order, "Unknown Human People Dragon ");
    order.clear();
    for (const EnumItem& item : EnumUtility::Items<SignedCode>()) {
        order += std::string(item.name) + " ";
    }
    // The pattern of -1 is sign-extended to all 64 bits set, the largest unsigned number, so Minus
    // comes last.
    EXPECT_EQ(order, "Zero One Minus ");
    order.clear();
    for (const EnumItem& item : EnumUtility::Items<Scrambled>()) {
        order += std::string(item.name) + " ";
    }
    // The list is out of order, so this runs the merge passes. Dup and C both have the value 2 and
    // meet in the last merge, where the tie takes Dup from the left run.
    EXPECT_EQ(order, "A B Dup C D E F G "); // equal values keep their declaration order
}

TEST_F(EnumUtilityTest, NamesOfValues)
{
    EXPECT_EQ(EnumUtility::GetName(TribeCode::Dragon), "Dragon");
    EXPECT_EQ(EnumUtility::GetName(TribeCode::People), "Human"); // the first of equal values
    EXPECT_EQ(EnumUtility::GetName(static_cast<TribeCode>(7)), "");
    EXPECT_EQ(EnumUtility::ToString(static_cast<TribeCode>(7)), "7");
    EXPECT_EQ(EnumUtility::ToString(SignedCode::Minus), "Minus");
    // The stored pattern is read back as signed before printing; read as unsigned it would print
    // 18446744073709551611.
    EXPECT_EQ(EnumUtility::ToString(static_cast<SignedCode>(-5)), "-5");
    EXPECT_EQ(EnumUtility::ToString(Holder::HttpErrorCode::Maintenance), "Maintenance");
    EXPECT_TRUE(EnumUtility::IsDefined(Hour::Limit));
    // 12 lies between Night at 11 and Limit at 100, so the search stops at Limit and the equality
    // check rejects it.
    EXPECT_FALSE(EnumUtility::IsDefined(static_cast<Hour>(12)));
}

TEST_F(EnumUtilityTest, RandomDrawsEntriesUniformly)
{
    const int32_t seed = 1234;
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    // A fixed seed makes the draws repeatable, so the tolerances below give the same result on
    // each run.
    engine::Random::InitState(seed);
    std::map<TribeCode, int> counts;
    const int n = 40000;
    for (int i = 0; i < n; ++i) {
        ++counts[EnumUtility::Random<TribeCode>()];
    }
    // Four entries, two of them with the value of Human.
    EXPECT_EQ(counts.size(), 3u);
    // With 40000 draws the standard deviation of a share is at most 0.0025, so 0.02 leaves at
    // least eight deviations of room while still telling 0.25 from an even third.
    EXPECT_NEAR(counts[TribeCode::Unknown] / double(n), 0.25, 0.02);
    EXPECT_NEAR(counts[TribeCode::Human] / double(n), 0.50, 0.02);
    EXPECT_NEAR(counts[TribeCode::Dragon] / double(n), 0.25, 0.02);
}

TEST_F(EnumUtilityTest, TryParseIsQuietAndWantsADeclaredMember)
{
    TribeCode wd = TribeCode::Dragon;
    EXPECT_TRUE(EnumExt::TryParse("Human", wd));
    EXPECT_EQ(wd, TribeCode::Human);
    EXPECT_FALSE(EnumExt::TryParse("7", wd));
    // The result is false, yet the number has been written; callers that ignore the return value
    // get an undeclared value.
    EXPECT_EQ(wd, static_cast<TribeCode>(7));
    EXPECT_FALSE(EnumExt::TryParse("dragon", wd));
    EXPECT_EQ(wd, TribeCode::Unknown);

    NoZero nz = NoZero::Five;
    EXPECT_FALSE(EnumExt::TryParse("Seven", nz));
    EXPECT_EQ(static_cast<int>(nz), 0); // the zero value, not the first member
    ColorBits bits = ColorBits::None;
    EXPECT_TRUE(EnumExt::TryParse("Red,Green", bits)); // 3 is Yellow
    // 1 | 4 is 5, which no member has, so the list parses but the call gives false and leaves 5 in
    // bits.
    EXPECT_FALSE(EnumExt::TryParse("Red,Blue", bits));
    EXPECT_EQ(bits, static_cast<ColorBits>(5));
    // The failed calls above left no error, unlike the same texts given to Parse.
    EXPECT_FALSE(EnumUtility::IsEnumError());
}

TEST_F(EnumUtilityTest, LongListsAssignValuesAndFindEveryName)
{
    EXPECT_EQ(EnumUtility::Length<LongList>(), 2002);
    EXPECT_EQ(EnumUtility::Parse<LongList>("M000"), static_cast<LongList>(1));
    EXPECT_EQ(EnumUtility::Parse<LongList>("M999"), static_cast<LongList>(1000));
    EXPECT_EQ(EnumUtility::Parse<LongList>("N000"), static_cast<LongList>(5001));
    EXPECT_EQ(EnumUtility::Parse<LongList>("N999"), static_cast<LongList>(6000));
    // N000 is 5001, so 5500 is 499 places further on.
    EXPECT_EQ(EnumUtility::GetName(static_cast<LongList>(5500)), "N499");
    EXPECT_FALSE(EnumUtility::IsEnumError());
    for (const EnumItem& item : EnumUtility::Items<LongList>()) {
        // The round trip holds because no two members share a value; an alias would come back
        // under the first name. ASSERT stops at the first mismatch instead of reporting up to 2002
        // of them.
        ASSERT_EQ(EnumUtility::ToString(EnumUtility::Parse<LongList>(item.name)), item.name);
    }
    // One past the last generated name: it begins with a letter, so it is looked up as a name, is
    // not found and gives the first member. It comes last because it sets the error.
    EXPECT_EQ(EnumUtility::Parse<LongList>("M1000"), LongList::Start);
}

} // namespace
} // namespace kingdom::enum_utility_test
