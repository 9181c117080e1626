// Tests of Utf16: code-unit lengths, cuts and searches over UTF-8 texts, replacement of bad input, white space.
#include "core/util/Utf16.h"

#include <gtest/gtest.h>

#include <string>

namespace kingdom::utf16_test {
namespace {

const std::string kKana = "\xE3\x81\x82";          // あ, one unit, three bytes
const std::string kEmoji = "\xF0\x9F\x98\x80";     // U+1F600, two units (a surrogate pair)
const std::string kAccent = "\xC3\xAB";            // ë, one unit, two bytes

TEST(Utf16, LengthCountsCodeUnitsNotBytes)
{
    EXPECT_EQ(Utf16::Length(""), 0);
    EXPECT_EQ(Utf16::Length("abc"), 3);
    EXPECT_EQ(Utf16::Length(kKana + kKana), 2);
    EXPECT_EQ(Utf16::Length("Zo" + kAccent), 3);
    EXPECT_EQ(Utf16::Length(kEmoji), 2);
    // One unit for the letter, two for the surrogate pair and one for the kana make 4, although
    // the text has eight bytes.
    EXPECT_EQ(Utf16::Length("a" + kEmoji + kKana), 4);
}

TEST(Utf16, InvalidInputReadsAsReplacementCharacters)
{
    struct Case {
        std::string text;
        std::u16string units;
    };
    // The literals are split because a hex escape takes in following hex digits: without the
    // break, the b after \xFF would become part of the escape.
    const Case cases[] = {
        {"a\xFF" "b", u"a\uFFFDb"},          // a byte that starts nothing
        {"\xE3\x81", u"\uFFFD"},             // a sequence cut short at the end
        {"\xC0\xAF" "x", u"\uFFFDx"},        // overlong form
        {"\xED\xA0\x80" "y", u"\uFFFDy"},    // an encoded surrogate
        {"\x80\x80", u"\uFFFD\uFFFD"},       // stray continuation bytes
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf16::ToUtf16(c.text), c.units);
        // Length leaves its byte-counting path for invalid text, so it is checked against the
        // converted units in each case.
        EXPECT_EQ(Utf16::Length(c.text), static_cast<int32_t>(c.units.size()));
    }
    // Unpaired surrogates cannot be written as UTF-8.
    EXPECT_EQ(Utf16::ToUtf8(u"a\xD800" "b"), "a\xEF\xBF\xBD" "b");
    EXPECT_EQ(Utf16::ToUtf8(u"\xDC00"), "\xEF\xBF\xBD");
    // Mixes characters of one, three, four and two bytes, so the round trip covers each UTF-8
    // length.
    const std::string mixed = "x" + kKana + kEmoji + kAccent;
    EXPECT_EQ(Utf16::ToUtf8(Utf16::ToUtf16(mixed)), mixed);
}

TEST(Utf16, SubstringCutsByUnitsAndClampsItsBounds)
{
    const std::string text = "a" + kKana + kEmoji + "z"; // units: a, あ, hi, lo, z
    EXPECT_EQ(Utf16::Substring(text, 1, 1), kKana);
    EXPECT_EQ(Utf16::Substring(text, 2, 2), kEmoji);
    EXPECT_EQ(Utf16::Substring(text, 4), "z");
    EXPECT_EQ(Utf16::Substring(text, 2, 1), "\xEF\xBF\xBD"); // half a pair
    // The start is raised to 0 but the length stays 2, so the first two units are returned.
    EXPECT_EQ(Utf16::Substring(text, -3, 2), "a" + kKana);
    // Unit 3 is the low half of the pair; cut off from its high half it writes as U+FFFD, followed
    // by z.
    EXPECT_EQ(Utf16::Substring(text, 3, 100), "\xEF\xBF\xBD" "z");
    EXPECT_EQ(Utf16::Substring(text, 9, 1), "");
    EXPECT_EQ(Utf16::Substring(text, 1, -1), "");
}

TEST(Utf16, IndexOfAndCharAtUseUnitPositions)
{
    // The units are the pair at 0 and 1, a at 2, b at 3, the kana at 4, a at 5 and b at 6, so the
    // length is 7.
    const std::string text = kEmoji + "ab" + kKana + "ab";
    EXPECT_EQ(Utf16::IndexOf(text, "ab"), 2);
    EXPECT_EQ(Utf16::IndexOf(text, "ab", 3), 5);
    EXPECT_EQ(Utf16::IndexOf(text, kKana), 4);
    EXPECT_EQ(Utf16::IndexOf(text, "abc"), -1);
    EXPECT_EQ(Utf16::IndexOf(text, ""), 0);
    // Position 7 is the end of the text and still a valid start, while 8 in the next line lies
    // outside and gives -1.
    EXPECT_EQ(Utf16::IndexOf(text, "", 7), 7);
    EXPECT_EQ(Utf16::IndexOf(text, "a", 8), -1);
    EXPECT_EQ(Utf16::IndexOf(text, "a", -1), -1);
    EXPECT_EQ(Utf16::IndexOf(text, u'b', 4), 6);
    // U+1F600 less 0x10000 is 0xF600; its upper ten bits give 0xD800 + 0x3D and its lower ten give
    // 0xDC00 + 0x200.
    EXPECT_EQ(Utf16::CharAt(text, 0), u'\xD83D');
    EXPECT_EQ(Utf16::CharAt(text, 1), u'\xDE00');
    EXPECT_EQ(Utf16::CharAt(text, 4), u'\x3042');
    EXPECT_EQ(Utf16::CharAt(text, 7), 0);
    EXPECT_EQ(Utf16::CharAt(text, -1), 0);
}

TEST(Utf16, WhiteSpaceIsTheRuntimeSetAndTrimRemovesIt)
{
    for (char16_t c : {u'\t', u'\n', u'\v', u'\f', u'\r', u' ', u'\x85', u'\xA0', u'\x1680', u'\x2000', u'\x200A',
                       u'\x2028', u'\x2029', u'\x202F', u'\x205F', u'\x3000'}) {
        EXPECT_TRUE(Utf16::IsWhiteSpace(c)) << int(c);
    }
    // Several of these sit right beside accepted units: 0x1F before the space, 0x200B after 0x200A
    // and 0x3001 after 0x3000.
    for (char16_t c : {u'a', u'\0', u'\x200B', u'\xFEFF', u'\x180E', u'\x1F', u'\x3001'}) {
        EXPECT_FALSE(Utf16::IsWhiteSpace(c)) << int(c);
    }
    EXPECT_TRUE(Utf16::IsSurrogate(u'\xD800') && Utf16::IsSurrogate(u'\xDFFF') && !Utf16::IsSurrogate(u'\xE000'));
    // 0xDBFF and 0xDC00 are neighbours, so these two lines pin down the border between high and
    // low halves.
    EXPECT_TRUE(Utf16::IsHighSurrogate(u'\xDBFF') && !Utf16::IsHighSurrogate(u'\xDC00'));
    EXPECT_TRUE(Utf16::IsLowSurrogate(u'\xDC00') && !Utf16::IsLowSurrogate(u'\xDBFF'));

    // The end holds white space of three, two and one bytes, which makes the backward scan find
    // sequence starts of different lengths. The space before x is inside the text and stays.
    EXPECT_EQ(Utf16::Trim(" \t" + kKana + " x\xE3\x80\x80\xC2\xA0\n"), kKana + " x");
    EXPECT_EQ(Utf16::Trim("\xE2\x80\x80\xE2\x80\xA8"), "");
    EXPECT_EQ(Utf16::Trim("\xE2\x80\x8B" "a"), "\xE2\x80\x8B" "a"); // zero-width space stays
    // The space is cut, then the malformed byte stops the scan.
    EXPECT_EQ(Utf16::Trim("a\xFF "), "a\xFF");
    EXPECT_EQ(Utf16::Trim(""), "");
}

TEST(Utf16, CompareTextFoldsCaseAndBreaksTiesByUnits)
{
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    // The cases cover order decided by folded letters, ties settled by the raw units, a shorter
    // text before a longer one with the same folded start, and accents that are kept, so that é
    // sorts after e.
    for (const Case& c : {Case{"apple", "Banana", -1}, Case{"Zed", "apple", 1}, Case{"Pear", "pear", -1},
                          Case{"pear", "pear", 0}, Case{"\u00C9cole", "\u00E9cole", -1}, Case{"\u00E9t\u00E9", "Ete", 1},
                          Case{"ab", "ABC", -1}, Case{"\u0416", "\u0436a", -1}}) {
        EXPECT_EQ(Utf16::CompareText(c.a, c.b), c.expected) << c.a << " / " << c.b;
        // Swapping the arguments must flip the sign, as sorting needs a consistent order.
        EXPECT_EQ(Utf16::CompareText(c.b, c.a), -c.expected) << c.b << " / " << c.a;
    }
}

} // namespace
} // namespace kingdom::utf16_test
