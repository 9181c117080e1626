// Tests of a schedule row: the pattern language, the day word, the coming part of the day, the onlooker window and the area words.
#include "events/schedule/ScheduleData.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/util/EnumUtility.h"
#include "events/ScheduleSystem.h"
#include "people/citizen/HumanData.h"
#include "people/being/ManID.h"
#include "testing/WorldFixture.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::schedule_data_test {
namespace {

using Hour = GameDate::Hour;
using Koku = GameDate::Koku;
using Label = ScheduleSystem::EventLabel;

// Puts the arguments into the order of CronIndex, with Display fixed to "Public". The defaults are
// a real area and label, so a test can leave out words it does not examine.
ScheduleData Row(const std::string& year, const std::string& day, const std::string& hour, const std::string& koku,
                 const std::string& area = "area_altar", const std::string& name = "StarDay")
{
    return ScheduleData(ScheduleData::Words{year, day, hour, koku, area, name, "Public"});
}

TEST(ScheduleDataPattern, MatchesTheRowPatternLanguage)
{
    struct Case {
        const char* fmt;
        const char* value;
        bool match;
    };
    // Worked values: 10 % 7 is 3, so "%7=3" holds and "%7!3" fails; 193 is 48 * 4 + 1, so "%4=1"
    // holds, while 192 leaves 0. A divisor of 0 fails with either separator, and "%4=1=1" fails
    // because it splits into three parts.
    const Case cases[] = {
        {"*", "", true},
        {"*", "anything", true},
        {"%0=0", "0", false},
        {"%0!1", "5", false},
        {"%7=3", "10", true},
        {"%7!3", "10", false},
        {"%7!3", "11", true},
        {"%4=1", "193", true},
        {"%4=1", "192", false},
        {"%4=-3", "-7", true}, // the remainder keeps the dividend's sign
        {"%4=1", "-7", false},
        {"Morning,Evening", "Evening", true},
        {"Morning,Evening", "Morning", true},
        {"Morning,Evening", "Night", false},
        {"%2=0,5", "4", true},
        {"%2=0,5", "5", true},
        {"%2=0,5", "3", false},
        {"%4=1!2", "1", false},
        {"%4=1!2", "5", false},
        {"%4=1!2", "2", false},
        {"a,,b", "", false}, // the empty item never matches
        {"a,,b", "b", true},
        {"", "", false},
        {"Evening", "Evening", true},
        {"Evening", "evening", false}, // ordinal comparison
        {"%4=1", "x", false},
        {"%x=1", "5", false},
        {"%4", "4", false},
        {"%4=1=1", "5", false},
    };
    for (const Case& c : cases) {
        // The message names the pattern and the value, since the loop runs the whole table through
        // one expectation.
        EXPECT_EQ(ScheduleData::IsMatch(c.fmt, c.value), c.match) << '"' << c.fmt << "\" against \"" << c.value << '"';
    }
}

// Adds to the world fixture a clock setter and the clearing of the enum parse error.
class ScheduleDataTest : public testing::WorldFixture {
protected:
    void TearDown() override
    {
        // Some tests provoke a parse error with an unknown label or area. The flag is shared
        // through EnumUtility, so it is cleared here, or a later test expecting none would fail.
        EnumUtility::ResetErrorForTests();
        WorldFixture::TearDown();
    }

    // Sets the kingdom clock, which TestReserve and TestGayaTime read for themselves. IsToday,
    // TestEnable and TestBeforeEvent take their date as an argument and need no call to this.
    void SetClock(int32_t year, int32_t day, Hour hour, Koku koku)
    {
        Info().Today()->Set(GameDate(year, day, hour, koku).Value(), 0);
    }
};

TEST_F(ScheduleDataTest, TheDayWordIsOneBased)
{
    const ScheduleData first = Row("*", "1", "Morning", "First");
    // Day 0 is compared as 0 + 1 against the word "1". The date is at Night/Fourth while the row
    // says Morning/First, which shows that IsToday ignores the time of day.
    EXPECT_TRUE(first.IsToday(GameDate(195, 0, Hour::Night, Koku::Fourth)));
    EXPECT_FALSE(first.IsToday(GameDate(195, 1, Hour::Morning, Koku::First)));
    EXPECT_TRUE(first.TestCalendarDay(0));
    EXPECT_FALSE(first.TestCalendarDay(1));

    // 193 and 197 leave 1 when divided by 4, and 194 leaves 2. Days 19 and 20 are compared as 20
    // and 21 and match the list; day 21 becomes 22 and does not.
    const ScheduleData cup = Row("%4=1", "20,21", "*", "*");
    EXPECT_TRUE(cup.IsToday(GameDate(193, 19, Hour::Morning, Koku::First)));
    EXPECT_TRUE(cup.IsToday(GameDate(197, 20, Hour::Morning, Koku::First)));
    EXPECT_FALSE(cup.IsToday(GameDate(194, 19, Hour::Morning, Koku::First)));
    EXPECT_FALSE(cup.IsToday(GameDate(193, 21, Hour::Morning, Koku::First)));
    EXPECT_TRUE(cup.TestCalendarYear(193));
    EXPECT_FALSE(cup.TestCalendarYear(192));
}

TEST_F(ScheduleDataTest, ARowIsDueAtItsPartOfTheDayAndKoku)
{
    // Hour is a list and Koku a single name; both have to match, so a wrong koku or a wrong part
    // of the day alone gives Unknown.
    const ScheduleData row = Row("*", "*", "Afternoon,Evening", "Second");
    EXPECT_EQ(row.TestEnable(GameDate(195, 3, Hour::Evening, Koku::Second)), Label::StarDay);
    EXPECT_EQ(row.TestEnable(GameDate(195, 3, Hour::Afternoon, Koku::Second)), Label::StarDay);
    EXPECT_EQ(row.TestEnable(GameDate(195, 3, Hour::Evening, Koku::Third)), Label::Unknown);
    EXPECT_EQ(row.TestEnable(GameDate(195, 3, Hour::Morning, Koku::Second)), Label::Unknown);
    // An unknown label gives Unknown and not a failure; the parse error it may leave behind is
    // cleared in TearDown.
    EXPECT_EQ(Row("*", "*", "*", "*", "area_altar", "NoSuchLabel").GetLabel(), Label::Unknown);
}

TEST_F(ScheduleDataTest, TheOnlookerWindowOpensAfterTheRowsKoku)
{
    const ScheduleData row = Row("*", "*", "Evening", "Second");
    struct Case {
        Hour hour;
        Koku koku;
        bool open;
    };
    // The window is shut during the row's own koku, Second, and open after it. Afternoon/Fourth
    // also opens it, one part ahead, without regard to the row's koku. Night and Morning do not
    // precede Evening directly, so they stay shut even at Fourth.
    const Case cases[] = {
        {Hour::Evening, Koku::First, false},   {Hour::Evening, Koku::Second, false},
        {Hour::Evening, Koku::Third, true},    {Hour::Evening, Koku::Fourth, true},
        {Hour::Afternoon, Koku::Third, false}, {Hour::Afternoon, Koku::Fourth, true},
        {Hour::Night, Koku::Fourth, false},    {Hour::Morning, Koku::Fourth, false},
    };
    for (const Case& c : cases) {
        SetClock(195, 4, c.hour, c.koku);
        EXPECT_EQ(row.TestGayaTime(), c.open) << EnumUtility::GetName(c.hour) << "/" << EnumUtility::GetName(c.koku);
    }
    SetClock(195, 4, Hour::Evening, Koku::Fourth);
    // The clock stands at day 4, which is compared as 5, so the Day word "6" fails before hour and
    // koku are looked at.
    EXPECT_FALSE(Row("*", "6", "Evening", "Second").TestGayaTime()) << "a row of another day";
}

TEST_F(ScheduleDataTest, TheComingPartOfTheDayIsReserved)
{
    // "Limit" is listed as a word of its own because it is the name that follows Night in the
    // enumeration.
    const std::vector<std::string> hours{"Morning", "Afternoon", "Evening", "Night", "Limit"};
    // Sets the clock and returns the words whose rows are reserved at that moment. The wildcard
    // day and koku leave the Hour word as the sole condition.
    const auto reserved = [&](Hour hour, Koku koku) {
        SetClock(195, 4, hour, koku);
        std::vector<std::string> names;
        for (const std::string& word : hours) {
            if (Row("*", "*", word, "*").TestReserve() != Label::Unknown) {
                names.push_back(word);
            }
        }
        return names;
    };
    // The opening koku of the morning reserves two parts: the morning that is just starting and
    // the afternoon after it. From Second on, only the afternoon is left.
    EXPECT_EQ(reserved(Hour::Morning, Koku::First), (std::vector<std::string>{"Morning", "Afternoon"}));
    EXPECT_EQ(reserved(Hour::Morning, Koku::Second), (std::vector<std::string>{"Afternoon"}));
    EXPECT_EQ(reserved(Hour::Evening, Koku::First), (std::vector<std::string>{"Night"}));
    // Night does not wrap round to the next morning, so a "Morning" row is not reserved then.
    EXPECT_EQ(reserved(Hour::Night, Koku::First), (std::vector<std::string>{"Limit"}));
    EXPECT_EQ(reserved(Hour::Night, Koku::Fourth), (std::vector<std::string>{"Limit"}));
}

TEST_F(ScheduleDataTest, TheRowsPartOfTheDayAndKokuAreRead)
{
    EXPECT_EQ(Row("*", "*", "Evening", "Third").GetHour(), Hour::Evening);
    EXPECT_EQ(Row("*", "*", "Evening", "Third").GetKoku(), Koku::Third);
    // A wildcard or a list names no single part of the day, so Limit is returned without a parse.
    EXPECT_EQ(Row("*", "*", "*", "*").GetHour(), Hour::Limit);
    EXPECT_EQ(Row("*", "*", "Morning,Evening", "First,Third").GetHour(), Hour::Limit);
    EXPECT_EQ(Row("*", "*", "Morning,Evening", "First,Third").GetKoku(), Koku::Limit);
    // The flag belongs to all reads so far, so this line has to come before anything that provokes
    // a parse error.
    EXPECT_FALSE(EnumUtility::IsEnumError()) << "a pattern is no parse error";

    const ScheduleData row = Row("*", "*", "Afternoon", "Second");
    // Morning comes before Afternoon although its koku, Fourth, is later than Second: the part of
    // the day is compared first. The exact moment of the row, two lines below, no longer counts as
    // before.
    EXPECT_TRUE(row.TestBeforeEvent(GameDate(195, 4, Hour::Morning, Koku::Fourth)));
    EXPECT_TRUE(row.TestBeforeEvent(GameDate(195, 4, Hour::Afternoon, Koku::First)));
    EXPECT_FALSE(row.TestBeforeEvent(GameDate(195, 4, Hour::Afternoon, Koku::Second)));
    EXPECT_FALSE(row.TestBeforeEvent(GameDate(195, 4, Hour::Evening, Koku::First)));
}

TEST_F(ScheduleDataTest, AreaWordsNameTheirPlaces)
{
    SetClock(195, 4, Hour::Morning, Koku::Second);
    // Nobody dies tomorrow, no birth today, no player: the special words name no area and are no
    // parse error.
    for (const char* word : {"$KITOKUHOME$", "$BORNHOME$", "$PCHOME$", "*", ""}) {
        EXPECT_EQ(Row("*", "*", "*", "*", word).GetArea(), AreaName::unknown) << word;
    }
    // Checked here and again after the resolved words, because the deliberate bad name at the end
    // of the test sets the flag.
    EXPECT_FALSE(EnumUtility::IsEnumError());
    EXPECT_FALSE(Row("*", "*", "*", "*", "*").TestArea()) << "no player";

    const auto player = AddCitizen("Pia");
    // From here on "$PCHOME$" and "*" have a person to resolve. The move gives the player a known
    // current area for "*" to follow.
    HumanData::SetPlayerId(player->ManId());
    MoveTo(*player, AreaName::area_port2);
    const auto dying = AddCitizen("Old");
    Household(1, dying);
    // Without a real bed area the comparison below could pass as unknown against unknown and prove
    // nothing.
    ASSERT_NE(dying->BedArea(), AreaName::unknown);
    Info().SetTomorrowDead(ManID(dying));
    EXPECT_EQ(Row("*", "*", "*", "*", "$KITOKUHOME$").GetArea(), dying->BedArea());
    EXPECT_EQ(Row("*", "*", "*", "*", "$PCHOME$").GetArea(), player->BedArea());
    // "*" gives area_port2, where MoveTo put the player, and TestArea below accepts the same area
    // by its name as well.
    EXPECT_EQ(Row("*", "*", "*", "*", "*").GetArea(), AreaName::area_port2);
    EXPECT_EQ(Row("*", "*", "*", "*", "area_altar").GetArea(), AreaName::area_altar);
    EXPECT_TRUE(Row("*", "*", "*", "*", "*").TestArea());
    EXPECT_TRUE(Row("*", "*", "*", "*", "area_port2").TestArea());
    EXPECT_FALSE(Row("*", "*", "*", "*", "area_altar").TestArea());
    EXPECT_FALSE(EnumUtility::IsEnumError());

    // A word that names no area is an error of the resource.
    EXPECT_EQ(Row("*", "*", "*", "*", "area_nowhere").GetArea(), AreaName::unknown);
    // An unknown area returns the same value as an empty word; the recorded error is what tells
    // the two apart.
    EXPECT_TRUE(EnumUtility::IsEnumError());
}

} // namespace
} // namespace kingdom::schedule_data_test
