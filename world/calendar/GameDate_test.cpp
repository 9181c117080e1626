// Tests of GameDate: packing, the running clock with its result bits, skips and the calendar.
#include "world/calendar/GameDate.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/resources/LanguageSettings.h"
#include "core/storage/SaveManager.h"
#include "core/resources/SystemTextExt.h"
#include "core/util/EngineUtility.h"
#include "core/util/EnumUtility.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "society/ParliamentaryData.h"
#include "testing/RecordFileFixture.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::game_date_test {
namespace {

using Hour = GameDate::Hour;
using Koku = GameDate::Koku;
using Season = GameDate::Season;
using Result = GameDate::Result;
using PeriodDD = GameDate::PeriodDD;

// Checks GameDate against fixed expected values, mostly through tables whose loops name the
// failing row in the message. Calendar and cup tests only build dates from parts and query them,
// while the clock and skip tests also change one clock step by step. The lottery, text and record
// tests go through global state such as preferences, world data, the text cache and the save
// stream, so they set it up first and reset it afterwards. Bits exposes a Result as its mask: 1
// for a new part of the day, 2 for a new day, 4 for a new year.
int32_t Bits(Result r)
{
    return static_cast<int32_t>(r);
}

// A date is one integer: year * 480 + day * 16 + part * 4 + period. Year 192, day 1, Night, Fourth
// gives 92160 + 16 + 12 + 3 = 92191, and the next value, 92192, is the morning of day 2.
TEST(GameDatePacking, PartsPackAndUnpackThroughTheValue)
{
    struct Case {
        int32_t year, day;
        Hour hour;
        Koku koku;
        int32_t value;
    };
    const Case cases[] = {
        {0, 0, Hour::Morning, Koku::First, 0},
        {0, 0, Hour::Morning, Koku::Fourth, 3},
        {0, 0, Hour::Afternoon, Koku::First, 4},
        {0, 1, Hour::Morning, Koku::First, 16},
        {1, 0, Hour::Morning, Koku::First, 480},
        {192, 1, Hour::Night, Koku::Fourth, 92191},
        {192, 2, Hour::Morning, Koku::First, 92192},
        {192, 29, Hour::Night, Koku::Fourth, 92639},
        {193, 0, Hour::Morning, Koku::First, 92640},
        {250, 17, Hour::Evening, Koku::Third, 250 * 480 + 17 * 16 + 2 * 4 + 2},
    };
    // Each row is checked both ways, so packing and unpacking can't drift apart together
    // unnoticed: the literal value pins the layout itself.
    for (const Case& c : cases) {
        const GameDate date(c.year, c.day, c.hour, c.koku);
        EXPECT_EQ(date.Value(), c.value) << c.year << "/" << c.day;
        // Building from parts starts the period afresh, unlike the default constructor, which
        // begins with a full period already run.
        EXPECT_EQ(date.RunSec(), 0.0f);
        const GameDate back(c.value);
        EXPECT_EQ(back.ValueYear(), c.year) << c.value;
        EXPECT_EQ(back.ValueDay(), c.day) << c.value;
        EXPECT_EQ(back.ValueHour(), c.hour) << c.value;
        EXPECT_EQ(back.ValueKoku(), c.koku) << c.value;
    }
    // 192 years of 30 days are 5760 days; times 16 periods, plus 32 for two more days, this is
    // 92192.
    EXPECT_EQ(GameDate::beginDateValue, GameDate::YearToDay(192) * 16 + 32);
    EXPECT_EQ(GameDate(GameDate::begYear, GameDate::begDay, GameDate::begHour, GameDate::begKoku).Value(),
              GameDate::beginDateValue);
}

TEST(GameDatePacking, PlainNumberArithmetic)
{
    EXPECT_EQ(GameDate::YearToDay(192), 5760);
    EXPECT_EQ(GameDate::DayToKoku(3), 48);
    EXPECT_EQ(GameDate::dayToHour(3), 12);
    EXPECT_EQ(GameDate::hourToKoku(3), 12);
    EXPECT_EQ(GameDate::DayToYear(29), 0);
    EXPECT_EQ(GameDate::DayToYear(30), 1);
    // A negative day count gives year 0, where dividing -45 by 30 would give -1.
    EXPECT_EQ(GameDate::DayToYear(-45), 0);
    // 5775 is 192 * 30 + 15, so the 15 days left over are dropped.
    EXPECT_EQ(GameDate::DayToYear(5775), 192);

    const GameDate date(192, 29, Hour::Evening, Koku::Second);
    // AddDay returns a packed value and leaves the date itself alone, as the last check here
    // confirms. Day 29 plus one carries into day 0 of the next year with part and period kept.
    EXPECT_EQ(date.AddDay(1), GameDate(193, 0, Hour::Evening, Koku::Second).Value());
    EXPECT_EQ(date.AddDay(-29), GameDate(192, 0, Hour::Evening, Koku::Second).Value());
    EXPECT_EQ(date.Value(), GameDate(192, 29, Hour::Evening, Koku::Second).Value());
}

// The result is the second date minus the first, counted in day numbers and not in elapsed time.
// Night Fourth to the next Morning First is a single period yet counts as 1, while the 15 periods
// from morning to night of one day count as 0.
TEST(GameDatePacking, DiffDayCountsWholeDaysWhateverTheTimeOfDay)
{
    const GameDate night(192, 5, Hour::Night, Koku::Fourth);
    const GameDate nextMorning(192, 6, Hour::Morning, Koku::First);
    const GameDate sameDayMorning(192, 5, Hour::Morning, Koku::First);
    EXPECT_EQ(GameDate::DiffDay(night, nextMorning), 1);
    EXPECT_EQ(GameDate::DiffDay(sameDayMorning, night), 0);
    EXPECT_EQ(GameDate::DiffDay(nextMorning, night), -1);
    EXPECT_EQ(GameDate::DiffDay(GameDate(192, 29, Hour::Night, Koku::Fourth), GameDate(193, 0, Hour::Morning, Koku::First)), 1);
    // The overload on packed values must agree with the one on dates.
    EXPECT_EQ(GameDate::DiffDay(night.Value(), nextMorning.Value()), 1);
}

// A default clock stands one period before the start date with its 56.25 seconds already full. The
// first tick thus completes the period, and the step after it enters the start day through the
// normal day change.
TEST(GameDateClock, ANewClockLandsOnTheStartDateWithItsFirstTick)
{
    GameDate clock;
    EXPECT_EQ(clock.Value(), 92191);
    EXPECT_EQ(clock.RunSec(), 56.25f);
    EXPECT_TRUE(clock.IsBeforeStart());
    EXPECT_TRUE(clock.IsBeforeBegin());
    EXPECT_FALSE(clock.IsBeginDay());

    // Any positive time is enough here, since the run seconds already equal KokuSec.
    EXPECT_TRUE(clock.AddSec(0.01f));
    EXPECT_EQ(clock.Value(), 92191) << "AddSec never steps the value itself";
    // Night to Morning sets 1 and day 1 to day 2 sets 2, together 3.
    EXPECT_EQ(Bits(clock.StepKoku(1)), 3);
    EXPECT_EQ(clock.Value(), GameDate::beginDateValue);
    EXPECT_EQ(clock.ValueYear(), 192);
    EXPECT_EQ(clock.ValueDay(), 2);
    EXPECT_EQ(clock.ValueHour(), Hour::Morning);
    EXPECT_EQ(clock.ValueKoku(), Koku::First);
    EXPECT_EQ(clock.RunSec(), 0.0f);
    EXPECT_FALSE(clock.IsBeforeStart());
    EXPECT_TRUE(clock.IsBeginDay());
    // IsBeforeStart ends with the first period of day 2, but IsBeforeBegin still holds throughout
    // that day.
    EXPECT_TRUE(clock.IsBeforeBegin());
}

// AddSec resets the run seconds to zero on completion and carries nothing over. Callers get one
// true per call however much time they add, and must step the value themselves.
TEST(GameDateClock, OneCallCompletesAtMostOnePeriodAndDropsTheExcess)
{
    GameDate clock(GameDate::beginDateValue);
    EXPECT_FALSE(clock.AddSec(30.0f));
    EXPECT_FALSE(clock.AddSec(26.0f));
    EXPECT_EQ(clock.RunSec(), 56.0f);
    // 30 + 26 + 1 makes 57 seconds against a period of 56.25.
    EXPECT_TRUE(clock.AddSec(1.0f));
    EXPECT_EQ(clock.RunSec(), 0.0f) << "the 0.75 s over the period are lost";

    // 200 seconds would cover three full periods, but they still count as one completion.
    EXPECT_TRUE(clock.AddSec(200.0f));
    EXPECT_EQ(clock.RunSec(), 0.0f);
    EXPECT_EQ(clock.Value(), GameDate::beginDateValue);

    // 56.0, 0.25 and 56.25 are all exact in binary floating point, so this tests the >= comparison
    // itself without rounding in the way.
    clock.Set(clock.Value(), 56.0f);
    EXPECT_TRUE(clock.AddSec(0.25f)) << "exactly a full period completes it";
}

// StepKoku compares part, day and year before and after the step and doesn't notice boundaries
// passed in between. A step of 16 returns to the same part, so it reports only the new day (2); a
// step of 480 returns to the same day and part, so it reports only the new year (4).
TEST(GameDateClock, StepResultBitsAcrossPeriodPartDayAndYear)
{
    struct Case {
        const char* what;
        GameDate::Hour hour;
        GameDate::Koku koku;
        int32_t day;
        int32_t count;
        int32_t expected;
    };
    const Case cases[] = {
        {"within a part", Hour::Morning, Koku::First, 5, 1, 0},
        {"within a part", Hour::Afternoon, Koku::Third, 5, 1, 0},
        {"Morning Fourth to Afternoon", Hour::Morning, Koku::Fourth, 5, 1, 1},
        {"Afternoon Fourth to Evening", Hour::Afternoon, Koku::Fourth, 5, 1, 1},
        {"Evening Fourth to Night", Hour::Evening, Koku::Fourth, 5, 1, 1},
        {"Night Fourth to the next day", Hour::Night, Koku::Fourth, 5, 1, 3},
        {"day 28 Night Fourth", Hour::Night, Koku::Fourth, 28, 1, 3},
        {"day 29 Night Fourth to the next year", Hour::Night, Koku::Fourth, 29, 1, 7},
        {"a whole day: same part, next day", Hour::Morning, Koku::First, 5, 16, 2},
        {"a whole year: same day and part, new year", Hour::Morning, Koku::First, 5, 480, 4},
        {"no step", Hour::Night, Koku::Fourth, 29, 0, 0},
    };
    for (const Case& c : cases) {
        // StepKoku changes its clock, so every row needs a fresh one.
        GameDate clock(192, c.day, c.hour, c.koku);
        const int32_t before = clock.Value();
        EXPECT_EQ(Bits(clock.StepKoku(c.count)), c.expected) << c.what;
        // The value moves by exactly the count, whatever bits come back.
        EXPECT_EQ(clock.Value(), before + c.count) << c.what;
    }
}

// NextHour | NextDay is 3: HasResult finds the day bit in it but not the year bit, and masking
// with NextHour leaves 1.
TEST(GameDateClock, ResultBitsCombineAndTest)
{
    const Result r = Result::NextHour | Result::NextDay;
    EXPECT_TRUE(GameDate::HasResult(r, Result::NextDay));
    EXPECT_FALSE(GameDate::HasResult(r, Result::NextYear));
    EXPECT_EQ(Bits(r & Result::NextHour), 1);
}

// AddNextSec returns the seconds still missing, here 56.25 - 50.25 = 6, and zeroes the run
// seconds. The value stays put, so moving to the next period is left to the caller.
TEST(GameDateClock, AddNextSecCompletesThePeriodWithoutStepping)
{
    GameDate clock(GameDate::beginDateValue);
    clock.Set(clock.Value(), 50.25f);
    EXPECT_EQ(clock.AddNextSec(), 6.0f);
    EXPECT_EQ(clock.RunSec(), 0.0f);
    EXPECT_EQ(clock.Value(), GameDate::beginDateValue);
    // With the period already full, nothing remains and the boost rule isn't run for it.
    clock.Set(clock.Value(), GameDate::KokuSec);
    EXPECT_EQ(clock.AddNextSec(), 0.0f);
}

// SkipKoku steps one period per call and returns false until it stands in the Fourth. There it
// only moves the run seconds to 56.25 - 0.2 = 56.05 and returns true, which leaves the change of
// part to the ordinary tick.
TEST(GameDateSkip, SkipStopsShortOfTheEndOfThePartOfTheDay)
{
    GameDate clock(192, 5, Hour::Afternoon, Koku::Second);
    EXPECT_FALSE(clock.SkipKoku());
    EXPECT_EQ(clock.ValueKoku(), Koku::Third);
    EXPECT_FALSE(clock.SkipKoku());
    EXPECT_EQ(clock.ValueKoku(), Koku::Fourth);

    const int32_t value = clock.Value();
    EXPECT_TRUE(clock.SkipKoku());
    EXPECT_EQ(clock.Value(), value);
    // Compared with tolerance, because 0.2 has no exact float form.
    EXPECT_FLOAT_EQ(clock.RunSec(), 56.05f);
    // In the Fourth period a skip needs run seconds strictly below 56.05, and the clock now stands
    // exactly there.
    EXPECT_FALSE(clock.IsEnableSkip()) << "a skip cannot begin again at its own stopping point";
    // 0.25 seconds is more than the 0.2 left, so this one tick fills the period.
    EXPECT_TRUE(clock.AddSec(0.25f)) << "the ordinary tick completes the period";
    EXPECT_EQ(Bits(clock.StepKoku(1)), 1);
}

// Both limits are strict: the First period needs more than 0.2 seconds run and the Fourth less
// than 56.05, while Second and Third have no limit. In the First period a schedule event held for
// the player would also refuse the skip, so the true rows there depend on no such event being
// held.
TEST(GameDateSkip, SkipIsEnabledAwayFromTheEdgesOfAPart)
{
    struct Case {
        Koku koku;
        float runSec;
        bool expected;
    };
    const Case cases[] = {
        {Koku::First, 0.0f, false},     {Koku::First, 0.2f, false},     {Koku::First, 0.21f, true},
        {Koku::First, 56.2f, true},     {Koku::Second, 0.0f, true},     {Koku::Third, 56.25f, true},
        {Koku::Fourth, 0.0f, true},     {Koku::Fourth, 56.0f, true},    {Koku::Fourth, 56.05f, false},
        {Koku::Fourth, 56.25f, false},
    };
    for (const Case& c : cases) {
        GameDate clock(192, 5, Hour::Evening, c.koku);
        clock.Set(clock.Value(), c.runSec);
        EXPECT_EQ(clock.IsEnableSkip(), c.expected) << static_cast<int>(c.koku) << " " << c.runSec;
    }
}

// BackSecAngel moves the clock one period back with its seconds full, so the change of day is
// still ahead. From the first period of day 6 it lands in Night Fourth of day 5.
TEST(GameDateClock, BackAndRecoverAroundTheDayChange)
{
    GameDate clock(GameDate::beginDateValue);
    clock.Set(GameDate(192, 6, Hour::Morning, Koku::First).Value(), 3.0f);
    const int32_t value = clock.Value();
    clock.BackSecAngel();
    EXPECT_EQ(clock.Value(), value - 1);
    EXPECT_EQ(clock.ValueDay(), 5);
    EXPECT_EQ(clock.RunSec(), GameDate::KokuSec);
    // A game loaded from this point completes the full period on its first tick and changes day.
    EXPECT_TRUE(clock.AddSec(0.01f));
    // AddSec above left the value on day 5, so the recovery is what brings the clock back to day
    // 6. The 3 seconds that had run before are not restored.
    clock.RecoverSecAngel();
    EXPECT_EQ(clock.Value(), value);
    EXPECT_EQ(clock.RunSec(), 0.0f);
}

// IsBeforeStart compares against the first period of day 2 in year 192, so it is false from that
// morning on. IsBeforeBegin stays true to the end of that day. The row for year 191 shows that the
// two differ on the early side as well: it is before the start, yet IsBeforeBegin is false.
TEST(GameDateStart, BeforeBeginCoversTheWholeStartDay)
{
    struct Case {
        int32_t year, day;
        Hour hour;
        Koku koku;
        bool beforeStart, beforeBegin, beginDay;
    };
    const Case cases[] = {
        {192, 0, Hour::Morning, Koku::First, true, true, false},
        {192, 1, Hour::Night, Koku::Fourth, true, true, false},
        {192, 2, Hour::Morning, Koku::First, false, true, true},
        {192, 2, Hour::Night, Koku::Fourth, false, true, true},
        {192, 3, Hour::Morning, Koku::First, false, false, false},
        {193, 2, Hour::Morning, Koku::First, false, false, false},
        {191, 29, Hour::Night, Koku::Fourth, true, false, false},
    };
    for (const Case& c : cases) {
        const GameDate date(c.year, c.day, c.hour, c.koku);
        EXPECT_EQ(date.IsBeforeStart(), c.beforeStart) << c.year << "/" << c.day;
        EXPECT_EQ(date.IsBeforeBegin(), c.beforeBegin) << c.year << "/" << c.day;
        EXPECT_EQ(date.IsBeginDay(), c.beginDay) << c.year << "/" << c.day;
    }
}

// One row per day of the year: holiday, seasons, bazaar and the fixed days.
TEST(GameDateCalendar, EveryDayOfTheYear)
{
    // Expected answers for one day of the year. The two season-day columns differ only on day 20,
    // because White Night takes place in cup years alone.
    struct Day {
        bool holiday;
        Season season;
        Season seasonDayCupYear;  // year 193
        Season seasonDayOtherYear;  // year 192
        // A tag for the fixed day that falls here, or empty if none does. The loop compares it
        // with each day query, so every query is also checked to be false on all other days.
        const char* fixedDay;
    };
    const Season W = Season::Winter, Sp = Season::Spring, Su = Season::Summer, A = Season::Autumn;
    // The row index is the day number, so rows must stay in order and number 30. Winter wraps
    // round the year end, from day 23 to day 1; spring runs from 2 to 7, summer from 8 to 16 and
    // autumn from 17 to 22.
    const Day days[30] = {
        {true, W, W, W, ""},                 // 0
        {false, W, W, W, ""},                // 1
        {false, Sp, Sp, Sp, ""},             // 2
        {true, Sp, Sp, Sp, ""},              // 3
        {false, Sp, Sp, Sp, "wheatcrop"},    // 4
        {false, Sp, Sp, Sp, ""},             // 5
        {false, Sp, Sp, Sp, ""},             // 6
        {true, Sp, Season::HarvestDay, Season::HarvestDay, "harvest"}, // 7
        {false, Su, Su, Su, ""},             // 8
        {false, Su, Su, Su, ""},             // 9
        {false, Su, Su, Su, ""},             // 10
        {true, Su, Su, Su, ""},              // 11
        {false, Su, Su, Su, ""},             // 12
        {false, Su, Su, Su, ""},             // 13
        {false, Su, Su, Su, ""},             // 14
        {true, Su, Su, Su, ""},              // 15
        {false, Su, Su, Su, ""},             // 16
        {false, A, A, A, ""},                // 17
        {false, A, Season::BeforeStar, Season::BeforeStar, "beforestar"}, // 18
        {true, A, Season::EclipseDay, Season::EclipseDay, "star"},        // 19
        {false, A, Season::WhiteNight, A, "whitenight"},                  // 20
        {false, A, A, A, "fruitcrop"},       // 21
        {false, A, A, A, ""},                // 22
        {true, W, W, W, ""},                 // 23
        {false, W, W, W, "wheatplant"},      // 24
        {false, W, W, W, ""},                // 25
        {false, W, W, W, ""},                // 26
        {true, W, W, W, ""},                 // 27
        {false, W, W, W, ""},                // 28
        {true, W, W, W, ""},                 // 29
    };
    for (int32_t d = 0; d < 30; ++d) {
        const Day& row = days[d];
        // Made a std::string so that == below compares characters and not pointers.
        const std::string fixed = row.fixedDay;
        // Year 193 is a cup year and 192 is not, which is what separates the two White Night
        // checks below.
        const GameDate cup(193, d, Hour::Afternoon, Koku::Second);
        const GameDate other(192, d, Hour::Afternoon, Koku::Second);
        SCOPED_TRACE("day " + std::to_string(d));
        // The static form takes a bare day number and must give the same answer as the member on a
        // full date.
        EXPECT_EQ(GameDate::IsHolidayValue(d), row.holiday);
        EXPECT_EQ(other.IsHoliday(), row.holiday);
        EXPECT_EQ(other.IsBazaarDay(), row.holiday || d == 7);
        EXPECT_EQ(other.ValueSeason4(), row.season);
        EXPECT_EQ(other.IsSpring(), row.season == Sp);
        EXPECT_EQ(other.IsSummer(), row.season == Su);
        EXPECT_EQ(other.IsAutumn(), row.season == A);
        EXPECT_EQ(other.IsWinter(), row.season == W);
        // ValueSeasonDay names the fixed day where there is one and otherwise falls back to the
        // plain season.
        EXPECT_EQ(cup.ValueSeasonDay(), row.seasonDayCupYear);
        EXPECT_EQ(other.ValueSeasonDay(), row.seasonDayOtherYear);
        EXPECT_EQ(other.IsWheatCropDay(), fixed == "wheatcrop");
        EXPECT_EQ(other.IsHarvestDay(), fixed == "harvest");
        // This holds for the whole harvest day here only because the dates are in the afternoon;
        // the competition closes during the evening.
        EXPECT_EQ(other.IsFishingCompetition(), fixed == "harvest");
        EXPECT_EQ(other.IsBeforeStar(), fixed == "beforestar");
        EXPECT_EQ(other.IsStarDay(), fixed == "star");
        EXPECT_EQ(cup.IsWhiteNight(), fixed == "whitenight");
        EXPECT_FALSE(other.IsWhiteNight());
        EXPECT_EQ(other.IsFruitCropDay(), fixed == "fruitcrop");
        EXPECT_EQ(other.IsWheatPlantDay(), fixed == "wheatplant");
    }
}

// All 16 periods of a day are tried. Midnight starts with the second period of the night, so Night
// First is night but not yet midnight.
TEST(GameDateCalendar, PartsOfTheDayAndMidnight)
{
    for (int32_t h = 0; h < 4; ++h) {
        for (int32_t k = 0; k < 4; ++k) {
            const GameDate date(192, 10, static_cast<Hour>(h), static_cast<Koku>(k));
            SCOPED_TRACE(std::to_string(h) + "/" + std::to_string(k));
            EXPECT_EQ(date.IsMorning(), h == 0);
            EXPECT_EQ(date.IsAfternoon(), h == 1);
            EXPECT_EQ(date.IsEvening(), h == 2);
            EXPECT_EQ(date.IsNight(), h == 3);
            EXPECT_EQ(date.IsMidNight(), h == 3 && k > 0);
        }
    }
}

// The competition covers nine periods of day 7: four in the morning, four in the afternoon and the
// first of the evening. It depends on the day and the time but on no particular year.
TEST(GameDateCalendar, FishingCompetitionRunsFromMorningToTheFirstPeriodOfTheEvening)
{
    EXPECT_TRUE(GameDate(192, 7, Hour::Morning, Koku::First).IsFishingCompetition());
    EXPECT_TRUE(GameDate(192, 7, Hour::Afternoon, Koku::Fourth).IsFishingCompetition());
    EXPECT_TRUE(GameDate(192, 7, Hour::Evening, Koku::First).IsFishingCompetition());
    EXPECT_FALSE(GameDate(192, 7, Hour::Evening, Koku::Second).IsFishingCompetition());
    EXPECT_FALSE(GameDate(192, 7, Hour::Night, Koku::First).IsFishingCompetition());
    EXPECT_FALSE(GameDate(192, 8, Hour::Morning, Koku::First).IsFishingCompetition());
}

// Cup years come every four years, at 193, 197 and 201. The year after and the year before have
// their own flags, which leaves a middle year such as 195 with none set.
TEST(GameDateCup, FourYearCycle)
{
    struct Case {
        int32_t year;
        bool cup, after, before;
        // The next cup is strictly later than the date's own year: 193 gives 197, not 193.
        int32_t next;
    };
    const Case cases[] = {
        {192, false, false, true, 193}, {193, true, false, false, 197}, {194, false, true, false, 197},
        {195, false, false, false, 197}, {196, false, false, true, 197}, {197, true, false, false, 201},
        {200, false, false, true, 201},
    };
    for (const Case& c : cases) {
        const GameDate date(c.year, 10, Hour::Morning, Koku::First);
        EXPECT_EQ(date.IsDDCupYear(), c.cup) << c.year;
        EXPECT_EQ(date.IsDDCupAfter(), c.after) << c.year;
        EXPECT_EQ(date.IsDDCupBefore(), c.before) << c.year;
        EXPECT_EQ(date.GetNextDDCupYear(), c.next) << c.year;
        // Repeated at the last period of the year, since the answer must depend on the year alone.
        EXPECT_EQ(GameDate(c.year, 29, Hour::Night, Koku::Fourth).GetNextDDCupYear(), c.next) << c.year;
    }
}

// Within a cup year the phases change after days 3, 20 and 28, so day 4 is already Battle, day 21
// Cash and day 29 Other. Outside cup years the answer is Other on every day.
TEST(GameDateCup, DragonDropPhasesAndSortCancel)
{
    for (int32_t d = 0; d < 30; ++d) {
        const GameDate cup(193, d, Hour::Morning, Koku::First);
        const GameDate after(194, d, Hour::Morning, Koku::First);
        const GameDate before(196, d, Hour::Morning, Koku::First);
        const PeriodDD expected = d <= 3 ? PeriodDD::Subscription
                                  : d <= 20 ? PeriodDD::Battle
                                  : d <= 28 ? PeriodDD::Cash
                                            : PeriodDD::Other;
        SCOPED_TRACE("day " + std::to_string(d));
        EXPECT_EQ(cup.TestDragonDrop(), expected);
        EXPECT_EQ(after.TestDragonDrop(), PeriodDD::Other);
        EXPECT_EQ(before.TestDragonDrop(), PeriodDD::Other);
        // The cancelling runs from day 1 of the cup year through day 0 of the following year, so
        // it starts and ends one day after the year changes.
        EXPECT_EQ(cup.IsCancelSortDD(), d != 0);
        EXPECT_EQ(after.IsCancelSortDD(), d == 0);
        EXPECT_FALSE(before.IsCancelSortDD());
    }
}

// Points the device data folder at a fresh temporary folder for one test (the lottery season reads
// the player's area from the preference store), and back to the default at its end.
struct TempDataFolder {
    // mkdtemp overwrites the six X characters in place, so the path has to be a writable string
    // and not a literal.
    std::string path = (std::filesystem::temp_directory_path() / "kingdom-date-XXXXXX").string();
    // A constructor can't use the fatal ASSERT macros, so the outcome is kept here and each test
    // asserts it first.
    bool ok = false;
    TempDataFolder()
    {
        ok = ::mkdtemp(path.data()) != nullptr;
        // The folder is switched before preferences and world data are reset, so that whatever the
        // test stores afterwards goes with the temporary folder.
        engine::Application::SetPersistentDataPath(path);
        engine::PlayerPrefs::Reset();
        WorldData::Reset();
    }
    ~TempDataFolder()
    {
        engine::PlayerPrefs::Reset();
        WorldData::Reset();
        engine::Application::Reset();
        // With an error code, a failed removal is reported here instead of thrown; an exception
        // leaving a destructor would end the test program.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// Runs without a save record and outside the Fomos area. No work-budget policy holds without a
// record, so the harvest day matches HarvestDayB and not HarvestDayA.
TEST(GameDateLottery, SeasonConditionsOfLotteryRows)
{
    TempDataFolder data;
    ASSERT_TRUE(data.ok);
    const GameDate harvestMorning(192, 7, Hour::Morning, Koku::Second);  // a holiday in spring
    const GameDate summerNight(192, 9, Hour::Night, Koku::First);
    // Dated in 193 because day 20 is White Night only in a cup year; in 192 it would be a plain
    // autumn day.
    const GameDate whiteNight(193, 20, Hour::Evening, Koku::Third);
    struct Case {
        // Points at the dates declared above, which outlive the table.
        const GameDate* date;
        Season s;
        bool expected;
    };
    const Case cases[] = {
        {&harvestMorning, Season::None, true},        {&harvestMorning, Season::Spring, true},
        {&harvestMorning, Season::Summer, false},     {&harvestMorning, Season::HarvestDay, true},
        {&harvestMorning, Season::HarvestDayA, false}, {&harvestMorning, Season::HarvestDayB, true},
        {&harvestMorning, Season::Morning, true},     {&harvestMorning, Season::Noon, false},
        {&harvestMorning, Season::Holiday, true},     {&harvestMorning, Season::Weekday, false},
        {&summerNight, Season::Summer, true},         {&summerNight, Season::Night, true},
        {&summerNight, Season::Weekday, true},        {&summerNight, Season::HarvestDayB, false},
        {&summerNight, Season::EclipseDay, false},    {&whiteNight, Season::WhiteNight, true},
        {&whiteNight, Season::Autumn, true},          {&whiteNight, Season::Evening, true},
        {&whiteNight, Season::BeforeStar, false},
        {&summerNight, static_cast<Season>(17), false},
    };
    // Asked with both flag values, because fomosOk may change the answer only in the Fomos area.
    // The value 17 lies past the seasons handled and must match nothing.
    for (const Case& c : cases) {
        EXPECT_EQ(c.date->IsMatchLotterySeason(c.s, false), c.expected)
            << c.date->Value() << " " << static_cast<int>(c.s);
        EXPECT_EQ(c.date->IsMatchLotterySeason(c.s, true), c.expected)
            << c.date->Value() << " " << static_cast<int>(c.s);
    }
}

// None and the four seasons are answered before the area is looked at, so they hold even here.
// Fixed days, times of day and the weekday or holiday conditions come after that check and fail
// unless fomosOk is true.
TEST(GameDateLottery, FixedDayAndTimeConditionsFailInTheFomosAreaUnlessAllowed)
{
    TempDataFolder data;
    ASSERT_TRUE(data.ok);
    // The condition takes the player's area from the preferences, so setting this key is enough to
    // move the player.
    engine::PlayerPrefs::SetString(WorldData::keyCurrentAreaName, "area_fomos");

    const GameDate harvest(192, 7, Hour::Morning, Koku::First);
    EXPECT_TRUE(harvest.IsMatchLotterySeason(Season::None, false));
    EXPECT_TRUE(harvest.IsMatchLotterySeason(Season::Spring, false)) << "the four seasons hold everywhere";
    EXPECT_FALSE(harvest.IsMatchLotterySeason(Season::HarvestDay, false));
    // Without a save record HarvestDayB would match on this day, so the false answer comes from
    // the area alone.
    EXPECT_FALSE(harvest.IsMatchLotterySeason(Season::HarvestDayB, false));
    EXPECT_FALSE(harvest.IsMatchLotterySeason(Season::Morning, false));
    EXPECT_FALSE(harvest.IsMatchLotterySeason(Season::Holiday, false));
    // With fomosOk set the area is not consulted, and the ordinary day rules decide again.
    EXPECT_TRUE(harvest.IsMatchLotterySeason(Season::HarvestDay, true));
    EXPECT_TRUE(harvest.IsMatchLotterySeason(Season::Holiday, true));
}

// HarvestDayA and HarvestDayB split the same day: exactly one of them matches on day 7, depending
// on whether the work-budget policy stands in the save record.
TEST(GameDateLottery, HarvestDaysAAndBFollowTheParliamentsWorkBudgetPolicy)
{
    TempDataFolder data;
    ASSERT_TRUE(data.ok);
    const GameDate harvest(193, 7, Hour::Afternoon, Koku::Second);
    auto info = std::make_shared<SaveInfo>();
    WorldData::SetSaveData(info);
    // A record that exists but holds another policy must behave like no record at all, so B
    // matches and A doesn't.
    info->Parliament()->DiscussionData().at(27)->ChangeCurrentPolicy(ParliamentaryData::Policy::WorkFarm);
    EXPECT_FALSE(harvest.IsMatchLotterySeason(Season::HarvestDayA, false)) << "another policy stands";
    EXPECT_TRUE(harvest.IsMatchLotterySeason(Season::HarvestDayB, false));

    info->Parliament()->DiscussionData().at(27)->ChangeCurrentPolicy(ParliamentaryData::Policy::WorkBudget);
    // Asserted first, so that a change in how the policy is stored stops the test here instead of
    // looking like a fault in the season rule.
    ASSERT_TRUE(info->IsWorkBudget());
    EXPECT_TRUE(harvest.IsMatchLotterySeason(Season::HarvestDayA, false));
    EXPECT_FALSE(harvest.IsMatchLotterySeason(Season::HarvestDayB, false));
    const GameDate otherDay(193, 8, Hour::Afternoon, Koku::Second);
    EXPECT_FALSE(otherDay.IsMatchLotterySeason(Season::HarvestDayA, false)) << "only on the harvest day";
    // The world shares ownership of the record, so it is released here and can't answer for a
    // later date.
    WorldData::SetSaveData(nullptr);
}

// Every text goes through both parsers. Names must match exactly, including case, and a name known
// to one parser gives Limit in the other. The number "2" is accepted by both and means Evening as
// a part and Third as a period, while "0" gives Limit in both.
TEST(GameDateText, ScheduleTextsParseByNameElseLimit)
{
    struct Case {
        const char* text;
        Hour hour;
        Koku koku;
    };
    const Case cases[] = {
        {"", Hour::Limit, Koku::Limit},
        {"First", Hour::Limit, Koku::First},
        {"Morning", Hour::Morning, Koku::Limit},
        {"Night", Hour::Night, Koku::Limit},
        {"Fourth", Hour::Limit, Koku::Fourth},
        {"Evening", Hour::Evening, Koku::Limit},
        {"Tomorrow", Hour::Limit, Koku::Limit},
        {"morning", Hour::Limit, Koku::Limit},
        {"0", Hour::Limit, Koku::Limit},
        {"2", Hour::Evening, Koku::Third},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameDate::String2Hour(c.text), c.hour) << '"' << c.text << '"';
        EXPECT_EQ(GameDate::String2Koku(c.text), c.koku) << '"' << c.text << '"';
    }
    // Clears the error state of EnumUtility, so that the texts refused above don't count against
    // later tests.
    EnumUtility::ResetErrorForTests();
}

// Draws 20000 values and looks only at the extremes. The upper and lower bounds alone would also
// pass for a constant such as 700, so the last two checks require that values near both ends
// really occur.
TEST(GameDateLife, InitialLifeDayStaysWithinItsBounds)
{
    const int32_t seed = 20240607;
    // A fixed seed makes every run draw the same series, and the messages print it so that a
    // failure can be repeated.
    engine::Random::InitState(seed);
    EngineUtility::SetEnableRandomAwake();
    // Both start outside the expected range of 600 to 899, so the first draw replaces each of
    // them.
    int32_t lowest = 10000;
    int32_t highest = 0;
    for (int i = 0; i < 20000; ++i) {
        const int32_t life = GameDate::InitialLifeDay();
        lowest = std::min(lowest, life);
        highest = std::max(highest, life);
    }
    EngineUtility::ResetRandomForTests();
    EXPECT_GE(lowest, 600) << "seed " << seed;
    EXPECT_LE(highest, 899) << "seed " << seed;
    EXPECT_GT(highest, 850) << "the longest bonus occurs; seed " << seed;
    EXPECT_LT(lowest, 610) << "seed " << seed;
}

// Fixes the stored layout byte by byte, since existing records depend on it. Changing a field's
// order or width must make this test fail.
TEST(GameDateRecord, ANewClockInItsPresenceByteField)
{
    SaveManagerTestAccess::OpenWrite();
    const auto clock = std::make_shared<GameDate>();
    SaveManager::Write(clock);
    // A null clock is written as a lone presence byte of zero, which becomes the last byte of the
    // expected data.
    SaveManager::Write(std::shared_ptr<GameDate>());
    const std::vector<uint8_t> bytes = SaveManagerTestAccess::Written();
    // 0x01 says that a clock follows. 1F 68 01 00 is 92191 as a little-endian integer, and 00 00
    // 61 42 is 56.25 as a little-endian float.
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0x01, 0x1F, 0x68, 0x01, 0x00, 0x00, 0x00, 0x61, 0x42, 0x00}));

    SaveManagerTestAccess::OpenRead(bytes);
    const std::shared_ptr<GameDate> back = SaveManager::ReadGameDate();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Value(), GameDate::InitializeDateValue);
    EXPECT_EQ(back->RunSec(), GameDate::KokuSec);
    // The second read consumes the trailing zero byte: an absent clock comes back as null and is
    // not an error.
    EXPECT_EQ(SaveManager::ReadGameDate(), nullptr);
    EXPECT_FALSE(SaveManager::IsError());
    SaveManager::Reset();
}

// 12.375 is exact in binary, so the seconds can be compared for equality after the round trip.
TEST(GameDateRecord, ARunningClockKeepsItsSecondsThroughTheRecord)
{
    GameDate clock(193, 29, Hour::Night, Koku::Third);
    clock.Set(clock.Value(), 12.375f);
    SaveManagerTestAccess::OpenWrite();
    clock.Save5792();
    SaveManagerTestAccess::OpenRead(SaveManagerTestAccess::Written());
    const std::shared_ptr<GameDate> back = GameDate::Load5792();
    EXPECT_EQ(back->Value(), clock.Value());
    EXPECT_EQ(back->RunSec(), 12.375f);
    SaveManager::Reset();
}

// Every text id the date texts use is in the shipped English table.
TEST(GameDateShippedText, EveryDateTextExists)
{
    // The language is chosen before the cache is cleared, so that the lookups below can't be
    // answered with texts cached by an earlier test.
    LanguageSettings::SetCurrentLanguage(Languages::English);
    SystemTextExt::ClearCache();
    for (int32_t h = 0; h < 4; ++h) {
        for (int32_t k = 0; k < 4; ++k) {
            // The days used are 0 to 3, 7 to 10, 14 to 17 and 21 to 24, which together touch all
            // four seasons.
            const GameDate date(192, 7 * h + k, static_cast<Hour>(h), static_cast<Koku>(k));
            EXPECT_TRUE(date.GetString().has_value()) << h << "/" << k;
            EXPECT_TRUE(GameDate::HourKokuString(static_cast<Hour>(h), static_cast<Koku>(k)).has_value());
            EXPECT_TRUE(GameDate::HourString(static_cast<Hour>(h)).has_value());
            EXPECT_TRUE(GameDate::KokuString(static_cast<Koku>(k)).has_value());
        }
    }
    EXPECT_TRUE(GameDate().YearDayString().has_value());
    // Season values 1 to 16 all have a text; 0 is None and has none.
    for (int32_t s = 1; s <= 16; ++s) {
        EXPECT_TRUE(GameDate::SeasonString(static_cast<Season>(s)).has_value()) << s;
    }
    SystemTextExt::ClearCache();
}

// Date texts over a small text table of our own in a temporary resource folder.
class GameDateTextTest : public ::testing::Test {
protected:
    // Runs before each test, so every test starts from the same two tables and an empty cache. The
    // fatal assertion works here and keeps the test body from running without a folder.
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "kingdom-date-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        std::filesystem::create_directories(root / "Text");
        // Some texts differ from their ids on purpose of comparison, such as "Eve" for
        // BeforeStarDay, so a lookup that returned the id itself would fail.
        WriteTable("SystemText_en.txt", R"({
            "YearDayFormat": "Year {0}, Day {1}",
            "YearDayFormat2": "Y{0} D{1}",
            "KokuFormat": "P{0}",
            "Morning": "Morning", "Afternoon": "Afternoon", "Evening": "Evening", "Night": "Night",
            "MorningKoku": "Morning {0}", "AfternoonKoku": "Afternoon {0}", "EveningKoku": "Evening {0}",
            "NightKoku": "Night {0}",
            "Spring": "Spring", "Summer": "Summer", "Autumn": "Autumn", "Winter": "Winter",
            "HarvestDay": "Harvest", "StarDay": "Star", "WhiteNightDay": "White", "BeforeStarDay": "Eve",
            "Vacation": "Holiday", "Weekday": "Weekday"
        })");
        // This table lacks YearDayFormat, Summer and Morning, and the Japanese test relies on
        // those gaps.
        WriteTable("SystemText_jp.txt", R"({
            "YearDayFormat2": "{0}-{1}",
            "KokuFormat": "k{0}",
            "Night": "yoru",
            "Winter": "fuyu"
        })");
        engine::Resources::SetRoot(root.string());
        // Cleared only after the new root is set, so no text from the former root survives into
        // the test.
        SystemTextExt::ClearCache();
    }

    void TearDown() override
    {
        // Set back here because the Japanese test changes it, and the language is shared by the
        // whole program.
        LanguageSettings::SetCurrentLanguage(Languages::English);
        engine::Resources::SetRoot("");
        SystemTextExt::ClearCache();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    // Opening the stream replaces the whole file, and the temporary closes at the end of the
    // statement, so the text is on disk when the call returns. A test that rewrites a table must
    // still clear the text cache.
    void WriteTable(const std::string& name, const std::string& json)
    {
        std::ofstream(root / "Text" / name) << json;
    }

    std::filesystem::path root;
};

TEST_F(GameDateTextTest, EnglishDateNamesSeasonPartOfDayAndPeriod)
{
    EXPECT_EQ(GameDate(192, 2, Hour::Morning, Koku::First).GetString(), "Y192 D3 Spring Morning 1");
    // ToString must give the same form of text as GetString.
    EXPECT_EQ(GameDate(193, 29, Hour::Night, Koku::Fourth).ToString(), "Y193 D30 Winter Night 4");
    // The date text names the season even on a fixed day.
    EXPECT_EQ(GameDate(193, 20, Hour::Evening, Koku::Second).GetString(), "Y193 D21 Autumn Evening 2");
    EXPECT_EQ(GameDate(192, 2, Hour::Morning, Koku::First).YearDayString(), "Year 192, Day 3");
}

// Part and period come from two separate texts here, "yoru" and "k2", where English has a single
// combined one.
TEST_F(GameDateTextTest, JapaneseDateNamesPartOfDayAndPeriodApart)
{
    LanguageSettings::SetCurrentLanguage(Languages::Japanese);
    SystemTextExt::ClearCache();
    EXPECT_EQ(GameDate(192, 25, Hour::Night, Koku::Second).GetString(), "192-26 fuyu yoru k2");
    // Texts the table lacks fill in as nothing.
    EXPECT_EQ(GameDate(192, 10, Hour::Morning, Koku::First).GetString(), "192-11   k1");
    // YearDayString has no other format to fall back on, so a missing one gives no text, although
    // GetString works with the same table.
    EXPECT_EQ(GameDate(192, 10, Hour::Morning, Koku::First).YearDayString(), std::nullopt);
}

TEST_F(GameDateTextTest, PartSeasonAndPeriodTexts)
{
    EXPECT_EQ(GameDate::HourString(Hour::Afternoon), "Afternoon");
    // Limit is no real part of the day, so it has no text.
    EXPECT_EQ(GameDate::HourString(Hour::Limit), std::nullopt);
    EXPECT_EQ(GameDate::KokuString(Koku::Third), "P3");
    EXPECT_EQ(GameDate::HourKokuString(Hour::Evening, Koku::Fourth), "Evening 4");
    EXPECT_EQ(GameDate::HourKokuString(Hour::Limit, Koku::First), std::nullopt);

    struct Case {
        Season s;
        std::optional<std::string> text;
    };
    // Several seasons share a text: the three harvest values all read "Harvest", and Noon reads
    // "Afternoon".
    const Case cases[] = {
        {Season::None, std::nullopt},     {Season::Spring, "Spring"},      {Season::Winter, "Winter"},
        {Season::HarvestDay, "Harvest"},  {Season::HarvestDayA, "Harvest"}, {Season::HarvestDayB, "Harvest"},
        {Season::EclipseDay, "Star"},     {Season::WhiteNight, "White"},   {Season::BeforeStar, "Eve"},
        {Season::Morning, "Morning"},     {Season::Noon, "Afternoon"},     {Season::Night, "Night"},
        {Season::Weekday, "Weekday"},     {Season::Holiday, "Holiday"},    {static_cast<Season>(17), std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameDate::SeasonString(c.s), c.text) << static_cast<int>(c.s);
    }
}

// Missing words only leave gaps, but a missing format removes the whole text.
TEST_F(GameDateTextTest, NoDateTextWithoutItsFormat)
{
    // Spring stays in the table and the date falls in spring, so the absent format alone accounts
    // for the missing date text.
    WriteTable("SystemText_en.txt", R"({"Spring": "Spring"})");
    SystemTextExt::ClearCache();
    EXPECT_EQ(GameDate(192, 2, Hour::Morning, Koku::First).GetString(), std::nullopt);
    EXPECT_EQ(GameDate::KokuString(Koku::First), std::nullopt);
    EXPECT_EQ(GameDate::HourKokuString(Hour::Morning, Koku::First), std::nullopt);
}

} // namespace
} // namespace kingdom::game_date_test
