// Tests of the text utilities of EngineUtility: kinsoku line breaking, English breaks, katakana, name and symbol tests, date fields, link tags.
#include "core/util/EngineUtility.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "core/resources/LanguageSettings.h"
#include "core/resources/SystemTextExt.h"
#include "core/util/DateTime.h"
#include "core/util/Utf16.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/Resources.h"

namespace kingdom::engine_utility_text_test {
namespace {

namespace fs = std::filesystem;

std::string Without(std::string s, char c)
{
    std::erase(s, c);
    return s;
}

// Width 100 at size 20 leaves five units on a line. In the first case か would bring the line to
// 120, so the break goes before it.
TEST(KinsokuTextTest, BreaksKanaByWidthAndKeepsPunctuationOffTheLineEnds)
{
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"あいうえおかきくけこ", "あいうえお\nかきくけこ"},
        // 。 may not open the second line: the fifth kana goes down with it.
        {"あいうえお。きくけこ", "あいうえ\nお。きくけ\nこ"},
        // 「 may not end the first line.
        {"あいうえ「かきくけこ", "あいうえ\n「かきくけ\nこ"},
        // Colour codes take no width.
        {"[ff0000]あいうえお[-]かきくけこ", "[ff0000]あいうえお[-]\nかきくけこ"},
        {"あ[ff0000]い[-]うえお[-]か", "あ[ff0000]い[-]うえお[-]\nか"},
        // An existing newline restarts the count.
        {"あい\nうえおかきくけ", "あい\nうえおかき\nくけ"},
        // An unmatched "[" makes the rest take no width.
        {"あいうえおか[きくけこさしすせそ", "あいうえお\nか[きくけこさしすせそ"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EngineUtility::GetKinsokuText(c.text, 100, 20), c.expected) << c.text;
    }
    EXPECT_EQ(EngineUtility::GetKinsokuText(std::nullopt, 100, 20), std::nullopt);
}

// Taking the newlines out again must give the same text at every width, and the loop must end even
// where no unit fits, because a unit that opens its line is left there.
TEST(KinsokuTextTest, EndsAndKeepsEveryUnitForEveryWidth)
{
    // Narrower than two units: one unit per line at worst, the no-break rules give way.
    EXPECT_EQ(EngineUtility::GetKinsokuText("あいう", 10, 20), "あ\nい\nう");
    // 。 may not open a line, yet it does here: あ already opens the first line and cannot go down
    // with it, and 。 brings the width to 40, past 30.
    EXPECT_EQ(EngineUtility::GetKinsokuText("あ。い", 30, 20), "あ\n。\nい");
    EXPECT_EQ(EngineUtility::GetKinsokuText("「あ", 30, 20), "「\nあ");

    const std::string text = "「あいう」、[ff0000]えお。[-]か\nきくけこ！（さ）";
    // Counted without newlines, so that subtracting it from the length of a result gives the
    // number of newlines in that result.
    const int32_t units = Utf16::Length(Without(text, '\n'));
    // With size 0 every unit finds its line still empty, so no break is made; with -5 the sum runs
    // below zero.
    for (int32_t fontSize : {0, 1, 7, 20, -5}) {
        for (int32_t width = -10; width <= 200; ++width) {
            auto out = EngineUtility::GetKinsokuText(text, width, fontSize);
            ASSERT_TRUE(out.has_value());
            EXPECT_EQ(Without(*out, '\n'), Without(text, '\n')) << "width " << width << " font " << fontSize;
            // At most one newline for each unit, with the newline already in the text counted too.
            EXPECT_LE(Utf16::Length(*out) - units, units) << "width " << width << " font " << fontSize;
        }
    }
}

TEST(KinsokuTextTest, NoBreakSets)
{
    for (char16_t c : std::u16string(u"!),-:;=?]’”‥…♪、。々〉》」』】〕〜〟ぁっゎァッヮヵヶ・ーヽヾ！），：；？］～")) {
        EXPECT_TRUE(EngineUtility::IsTopKinsoku(c)) << static_cast<int>(c);
    }
    for (char16_t c : std::u16string(u"([‘“〈《「『【〔〝（［｛")) {
        EXPECT_TRUE(EngineUtility::IsBottomKinsoku(c)) << static_cast<int>(c);
    }
    for (char16_t c : std::u16string(u"アあ漢a 「")) {
        EXPECT_FALSE(EngineUtility::IsTopKinsoku(c)) << static_cast<int>(c);
    }
    EXPECT_FALSE(EngineUtility::IsBottomKinsoku(u'」'));
    EXPECT_FALSE(EngineUtility::IsBottomKinsoku(u'{'));
}

TEST(SetBreakLineTest, BreaksOnceAtOrBeforeTheLimit)
{
    const std::string a35(35, 'a');
    // Unit 35 is the space itself, so the new line has three spaces of indent and then the kept
    // one, four in all.
    EXPECT_EQ(EngineUtility::SetBreakLine(a35 + " bcd", 35, 3), a35 + "\n    bcd") << "the space stays after the indent";

    const std::string spaceAt34 = std::string(34, 'a') + " bcd";
    // The space is unit 34. Unit 35 is a "b" and the search back starts at 33, so nothing is
    // found.
    EXPECT_EQ(EngineUtility::SetBreakLine(spaceAt34, 35, 3), spaceAt34) << "unit limit - 1 is not examined";

    // Spaces stand at units 10 and 41, and only the first lies in the searched stretch from 33
    // down to 1.
    const std::string early = std::string(10, 'a') + " " + std::string(30, 'b') + " c";
    EXPECT_EQ(EngineUtility::SetBreakLine(early, 35, 3), std::string(10, 'a') + "\n   " + std::string(30, 'b') + " c");
    EXPECT_EQ(EngineUtility::SetBreakLine(early, 35, 0), std::string(10, 'a') + "\n" + std::string(30, 'b') + " c");
    EXPECT_EQ(EngineUtility::SetBreakLine(" bbbbbbb", 5, 1), " bbbbbbb") << "unit 0 is not examined";

    EXPECT_EQ(EngineUtility::SetBreakLine(early, 0, 3), early);
    // Ten units fit a limit of ten, so the space is left alone.
    EXPECT_EQ(EngineUtility::SetBreakLine("short text", 10, 3), "short text");
    EXPECT_EQ(EngineUtility::SetBreakLine("", 35, 3), "");
}

TEST(ReplaceLineCodeTest, BackslashNBecomesANewline)
{
    EXPECT_EQ(EngineUtility::ReplaceLineCode(""), std::nullopt);
    // In the source, "\\n" is a backslash and an n, not a newline.
    EXPECT_EQ(EngineUtility::ReplaceLineCode("a\\nb\\n"), "a\nb\n");
    EXPECT_EQ(EngineUtility::ReplaceLineCode("a\\b\\"), "a\\b\\");
}

TEST(KatakanaTest, HalfWidthFormsBecomeFullWidth)
{
    struct Case {
        const char* half;
        const char* full;
    };
    // ｴﾞ and ｲﾞ show that the two-unit forms are replaced first; otherwise ｴ would become エ and
    // the mark would be left over.
    const Case cases[] = {
        {"ｶﾞｷﾞ", "ガギ"}, {"ｴﾞ", "ヹ"},       {"ｲﾞ", "ヸ"},           {"ﾊﾟﾝ", "パン"},
        {"ｱｲｳ｡", "アイウ。"}, {"ｳﾞｧｲｵﾘﾝ", "ヴァイオリン"}, {"Abc ｶ", "Abc カ"}, {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EngineUtility::ToKatakanaFromKatakanaHalf(c.half), c.full) << c.half;
    }
}

TEST(KatakanaTest, HalfWidthTest)
{
    // These are the borders of the accepted codes; the loop below takes codes just outside them
    // and in the gaps, and two ordinary letters.
    EXPECT_TRUE(EngineUtility::IsKatakanaHalf(u'\uFF61'));
    EXPECT_TRUE(EngineUtility::IsKatakanaHalf(u'\uFF64'));
    EXPECT_TRUE(EngineUtility::IsKatakanaHalf(u'\uFF66'));
    EXPECT_TRUE(EngineUtility::IsKatakanaHalf(u'\uFF9F'));
    for (char16_t c : {u'\uFF60', u'\uFF62', u'\uFF63', u'\uFF65', u'\uFFA0', u'a', u'ア'}) {
        EXPECT_FALSE(EngineUtility::IsKatakanaHalf(c)) << static_cast<int>(c);
    }
    // The voiced and long marks count as half-width katakana themselves.
    EXPECT_TRUE(EngineUtility::IsKatakanaHalf("ｶﾞｷｰ"));
    EXPECT_FALSE(EngineUtility::IsKatakanaHalf("ｶa"));
    EXPECT_FALSE(EngineUtility::IsKatakanaHalf(""));
}

// Names are tested against the shipped English table, and against a Japanese table of a
// temporary resource folder with the separator "・".
class NameCharacterTest : public ::testing::Test {
protected:
    // Language, resource root and text cache are shared by the whole process, so each test starts
    // with an empty cache, and TearDown goes back to English, the empty root and an empty cache.
    void SetUp() override { SystemTextExt::ClearCache(); }
    void TearDown() override
    {
        LanguageSettings::SetCurrentLanguage(Languages::English);
        engine::Resources::SetRoot("");
        SystemTextExt::ClearCache();
        // Only tests that called UseJapanese() have a folder to remove.
        if (!dir.empty()) {
            fs::remove_all(dir);
        }
    }
    void UseJapanese()
    {
        // The process number and the test name keep tests that run at the same time out of each
        // other's folder.
        dir = fs::temp_directory_path() /
              ("name_character_test_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir / "Text");
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before any text is read from it.
        std::ofstream(dir / "Text" / "SystemText_jp.txt") << R"({"NameSeparator": "・"})";
        engine::Resources::SetRoot(dir.string());
        LanguageSettings::SetCurrentLanguage(Languages::Japanese);
    }
    fs::path dir;
};

TEST_F(NameCharacterTest, EnglishNames)
{
    struct Case {
        const char* name;
        bool ok;
    };
    // Å (U+00C5), × (U+00D7), ÷ (U+00F7) and ς (U+03C2) fall in the gaps of extraEnglishLetters,
    // while ë, Ł, Æ and ø lie inside its ranges. Three spaces fail as separators without content;
    // "Ed " passes because its letters are content.
    const Case cases[] = {
        {"Zoë", true},      {"Ångström", false}, {"Anne-Marie O'Neil", true}, {"Łukasz", true},
        {"Ærøskøbing", true}, {"αβγ", true},     {"ς", false},              {"Ab×", false},
        {"Ab÷", false},     {"¡Hola!", true},    {"   ", false},             {"", false},
        {"Ed ", true},      {"アリス", false},   {"R2-D2:", true},          {"Tom™", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EngineUtility::TestCharacterNameCode(c.name), c.ok) << c.name;
    }
}

TEST_F(NameCharacterTest, JapaneseNames)
{
    UseJapanese();
    struct Case {
        const char* name;
        bool ok;
    };
    // Half-width ｱﾘｽ is refused: the name test does not convert, so a caller that wants such input
    // has to convert it first. The plain space is not in the Japanese list.
    const Case cases[] = {
        {"アリス", true}, {"ヴァン・ルー", true}, {"ありす", false}, {"漢字", false},
        {"・・", false},  {"・", false},          {"Alice", false},  {"ア イ", false},
        {"ｱﾘｽ", false},   {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EngineUtility::TestCharacterNameCode(c.name), c.ok) << c.name;
    }
}

TEST_F(NameCharacterTest, BarredSymbols)
{
    EXPECT_FALSE(EngineUtility::IsContainsSymbol(std::nullopt));
    // English: whatever fails the name test is barred, and the apostrophe on top of that.
    const char* englishBarred[] = {"", "Sam\xF0\x9F\x98\x80", "Tom™", "a,b", "O'Neil", "x;y", "Ångström"};
    for (const char* text : englishBarred) {
        EXPECT_TRUE(EngineUtility::IsContainsSymbol(text)) << text;
    }
    EXPECT_FALSE(EngineUtility::IsContainsSymbol("Zoë Smith"));

    UseJapanese();
    // The name test is not applied here, and an empty text holds no barred unit.
    EXPECT_FALSE(EngineUtility::IsContainsSymbol(""));
    EXPECT_FALSE(EngineUtility::IsContainsSymbol("アリス"));
    EXPECT_FALSE(EngineUtility::IsContainsSymbol("ありす漢字")) << "only symbols are barred here";
    // The first entry ends in one character above U+FFFF; its two surrogates are what the symbol
    // ranges match.
    const char* japaneseBarred[] = {"ア\xF0\x9F\x98\x80", "ア™", "ア,イ", "ア\"", "ア`", "ア’", "ア”", "ア｀", "☀",
                                    "✂", "❤\xEF\xB8\x8F", "©", "\xEF\xBF\xBD", "⬛", "〰"};
    for (const char* text : japaneseBarred) {
        EXPECT_TRUE(EngineUtility::IsContainsSymbol(text)) << text;
    }
}

TEST(ServerDateFieldTest, ReadsFixedPositions)
{
    const char* date = "2019-12-24 10:30:00";
    EXPECT_EQ(EngineUtility::ConvertServerDateYear(date), 2019);
    EXPECT_EQ(EngineUtility::ConvertServerDateMonth(date), 12);
    EXPECT_EQ(EngineUtility::ConvertServerDateDay(date), 24);
    EXPECT_EQ(EngineUtility::ConvertServerDateHour(date), 10);
    EXPECT_EQ(EngineUtility::ConvertServerDateMinute(date), 30);
    EXPECT_EQ(EngineUtility::ConvertServerDateSecond(date), 0);

    // The field "1x" has the right length but is no number.
    EXPECT_EQ(EngineUtility::ConvertServerDateMonth("2019-1x-24 10:30:00"), 0);
    EXPECT_EQ(EngineUtility::ConvertServerDateMonth("2019-12"), 12);
    EXPECT_EQ(EngineUtility::ConvertServerDateDay("2019-12"), 0) << "too short for the day";
    EXPECT_EQ(EngineUtility::ConvertServerDateSecond("2019-12-24 10:30:0"), 0);
    EXPECT_EQ(EngineUtility::ConvertServerDateYear(""), 0);
}

// Before the game-system object exists the limit is measured from the device clock.
class LimitDateTest : public ::testing::Test {
protected:
    // A fixed clock would stay in force for the tests that follow.
    void TearDown() override { engine::DeviceClock::UseSystem(); }
    static void SetNow(const DateTime& now) { engine::DeviceClock::SetFixed(now.Ticks()); }
};

TEST_F(LimitDateTest, EndDateOnlyWhenItComesBeforeTheHorizon)
{
    SetNow(DateTime(2020, 5, 10, 12, 0, 0));
    const char* inTwoDays = "2020-05-12 12:00:00";
    EXPECT_EQ(EngineUtility::TestLimitDate(inTwoDays, 0, 0, 3), DateTime(2020, 5, 12, 12, 0, 0));
    // The horizon is 2020-05-11 12:00:00, which is before the end date.
    EXPECT_EQ(EngineUtility::TestLimitDate(inTwoDays, 0, 0, 1), DateTime::MaxValue());
    EXPECT_EQ(EngineUtility::TestLimitDate(inTwoDays, 0, 0, 2), DateTime::MaxValue()) << "the same moment is not earlier";
    EXPECT_EQ(EngineUtility::TestLimitDate(inTwoDays, 1, 0, 0), DateTime(2020, 5, 12, 12, 0, 0));
    // With nothing added the horizon is the fixed now of 2020, and the default date of 2001 lies
    // before it.
    EXPECT_EQ(EngineUtility::TestLimitDate("not a date", 0, 0, 0), DateTime(2001, 1, 1));
}

TEST_F(LimitDateTest, MonthsAndYearsEndOnTheLastDayOfAShortMonth)
{
    SetNow(DateTime(2020, 1, 31, 10, 0, 0));
    // 2020-01-31 plus one month is 2020-02-29 10:00:00, one second after this end date; the next
    // line asks for that very moment.
    EXPECT_EQ(EngineUtility::TestLimitDate("2020-02-29 09:59:59", 0, 1, 0), DateTime(2020, 2, 29, 9, 59, 59));
    EXPECT_EQ(EngineUtility::TestLimitDate("2020-02-29 10:00:00", 0, 1, 0), DateTime::MaxValue());

    SetNow(DateTime(2020, 2, 29, 0, 0, 0));
    EXPECT_EQ(EngineUtility::TestLimitDate("2021-02-27 23:00:00", 1, 0, 0), DateTime(2021, 2, 27, 23, 0, 0));
    EXPECT_EQ(EngineUtility::TestLimitDate("2021-02-28 00:00:00", 1, 0, 0), DateTime::MaxValue());
    // Years, then months, then days: 2020-02-29 + 1 year = 2021-02-28, + 1 month = 2021-03-28.
    EXPECT_EQ(EngineUtility::TestLimitDate("2021-03-28 23:59:59", 1, 1, 1), DateTime(2021, 3, 28, 23, 59, 59));
    // One day more makes the horizon 2021-03-29 00:00:00, and an equal end date is not earlier.
    EXPECT_EQ(EngineUtility::TestLimitDate("2021-03-29 00:00:00", 1, 1, 1), DateTime::MaxValue());
}

TEST(LinkTagTest, GetATagFindsEveryLinkInOrder)
{
    using Links = std::vector<std::string>;
    // The second tag differs in letter case, in the white space round "=", in the kind of quote
    // and by a further attribute.
    EXPECT_EQ(EngineUtility::GetATag(R"(See <url="http://a/1">here</url> and <URL = 'http://b/2' target=x>there.)"),
              Links({"http://a/1", "http://b/2"}));
    EXPECT_EQ(EngineUtility::GetATag(R"(<url='x">)"), Links({"x"})) << "the closing quote may be of the other kind";
    EXPECT_EQ(EngineUtility::GetATag(R"(<url="">)"), Links({""}));
    // White space is more than ASCII here: an ideographic space stands before "=" and a tab after
    // it. The newline before ">" is simply skipped.
    EXPECT_EQ(EngineUtility::GetATag("<url\u3000=\t\"ｘ\"\n>"), Links({"ｘ"}));
    // Without a ">" the tag is unfinished and gives no link.
    EXPECT_EQ(EngineUtility::GetATag(R"(<url="a" no end)"), Links());
    EXPECT_EQ(EngineUtility::GetATag(R"(<url=a>)"), Links());
    EXPECT_EQ(EngineUtility::GetATag(""), Links());
}

TEST(LinkTagTest, DeleteATagRemovesLowerCaseTagsOnly)
{
    // The tag in capitals, which GetATag would find, is kept here.
    EXPECT_EQ(EngineUtility::DeleteATag(R"(a<url="x">b<URL="y">c<url = 'z' class=q>d)"), R"(ab<URL="y">cd)");
    EXPECT_EQ(EngineUtility::DeleteATag("「<url=\"x\">」"), "「」");
    EXPECT_EQ(EngineUtility::DeleteATag(""), "");
}

} // namespace
} // namespace kingdom::engine_utility_text_test
