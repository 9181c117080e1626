// Tests of the server-corrected clock and the date texts: offset, text form, parser table, period test, display form.
#include "core/system/GameSystem.h"

#include <gtest/gtest.h>

#include "core/resources/LanguageSettings.h"
#include "platform/engine/DeviceClock.h"
#include "testing/GameFixture.h"

namespace kingdom::game_system_clock_test {
namespace {

using testing::GameFixture;

TEST(GameSystemClock, DateTextIsTheFixedFormWithGregorianYears)
{
    EXPECT_EQ(GameSystem::Date2String(DateTime(2019, 12, 24, 9, 5, 7)), "2019-12-24 09:05:07");
    EXPECT_EQ(GameSystem::Date2String(DateTime::MinValue()), "0001-01-01 00:00:00");
    // A year beyond 2499 is read as a Buddhist-era year and moved back.
    EXPECT_EQ(GameSystem::Date2String(DateTime(2562, 12, 24, 9, 5, 7)), "2019-12-24 09:05:07");
}

TEST(GameSystemClock, DateTextParserTable)
{
    const DateTime err(1999, 9, 9, 9, 9, 9);
    struct Case {
        const char* text;
        DateTime expected;
    };
    const Case cases[] = {
        {"2019-12-24 09:05:07", DateTime(2019, 12, 24, 9, 5, 7)},
        {"2019/12/24", DateTime(2019, 12, 24)},
        {"2019-12-24", DateTime(2019, 12, 24)},
        {"2019/12/24 23.59.58", DateTime(2019, 12, 24, 23, 59, 58)},
        {"2019-12-24 09:05:07:123", DateTime(2019, 12, 24, 9, 5, 7)}, // extra pieces ignored
        {"2019-12-24-01 09:05", DateTime(2019, 12, 24)},               // a short time counts as midnight
        {"2019-1-2 3:4:5", DateTime(2019, 1, 2, 3, 4, 5)},
        {"", err},
        {"2019-12", err},
        {"2019.12.24", err},
        {"0000-00-00 00:00:00", err},
        {"0-12-24", err},
        {"2019-0-24", err},
        {"2019-12--1", err},
        {"2019-13-01", err},      // a date that does not exist
        {"2019-02-30", err},
        {"2019-12-24 25:00:00", err},
        {"20x9-12-24", err},      // a piece that is no number
        {"2019-12-24 09:0a:07", err},
        {"99999999999-12-24", err},
        {" 2019-12-24", err},     // the text starts with its blank: no date part
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GameSystem::DateString2Time(c.text, err), c.expected) << '"' << c.text << '"';
    }
}

TEST(GameSystemClock, ServerOffsetReplacesTheDeviceTime)
{
    GameFixture game;
    GameSystem* gs = game.System();
    ASSERT_NE(gs, nullptr);
    const DateTime device(2020, 1, 1);
    engine::DeviceClock::SetFixed(device.Ticks());
    EXPECT_EQ(gs->GetNowDateTime(), device); // no server answer yet
    EXPECT_FALSE(gs->IsReceivedServerDate());

    gs->UpdateServerDate(0);
    EXPECT_TRUE(gs->IsReceivedServerDate());
    EXPECT_EQ(gs->GetNowDateTime(), DateTime(1970, 1, 1));
    EXPECT_EQ((gs->DiffDateTimeSec()).Days(), -18262); // fifty years back
    engine::DeviceClock::Advance(90 * TimeSpan::TicksPerSecond);
    EXPECT_EQ(gs->GetNowDateTime(), DateTime(1970, 1, 1, 0, 1, 30));
    EXPECT_EQ(gs->NowDateString(), "1970-01-01 00:01:30");
    EXPECT_EQ(gs->ConvertRealDate(DateTime(2020, 1, 2)), DateTime(1970, 1, 2));

    gs->UpdateServerDate(86400); // each answer replaces the offset
    EXPECT_EQ(gs->GetNowDateTime(), DateTime(1970, 1, 2));
}

TEST(GameSystemClock, PeriodTestIsHalfOpenOnWholeSeconds)
{
    GameFixture game;
    GameSystem* gs = game.System();
    engine::DeviceClock::SetFixed(DateTime(2021, 6, 1, 12, 0, 0, 700).Ticks());
    EXPECT_TRUE(gs->IsDateWithin("2021-06-01 12:00:00", "2021-06-01 12:00:01"));  // begin equal to now
    EXPECT_FALSE(gs->IsDateWithin("2021-05-01 00:00:00", "2021-06-01 12:00:00")); // end equal to now
    EXPECT_TRUE(gs->IsDateWithin("2021/05/01", "2021/07/01"));
    EXPECT_FALSE(gs->IsDateWithin("", "2021-07-01 00:00:00"));
    EXPECT_FALSE(gs->IsDateWithin("2021-05-01 00:00:00", ""));
    EXPECT_FALSE(gs->IsDateWithin("soon", "2099-01-01 00:00:00")); // unreadable begin never matches
    EXPECT_FALSE(gs->IsDateWithin("2021-05-01 00:00:00", "later"));
}

TEST(GameSystemClock, EnglishDisplayMovesToEasternTime)
{
    GameFixture game;
    GameSystem* gs = game.System();
    ASSERT_TRUE(LanguageSettings::IsEnglish());
    // English formats: "{1} {2}, {0}" and "{1} {2}, {0} {3}:{4:D2} {5}".
    EXPECT_EQ(gs->ChangeFormatDateStringJST2EST("2019-12-25 10:30:00", false), "Dec. 24th, 2019 8:30 PM");
    EXPECT_EQ(gs->ChangeFormatDateStringJST2EST("2019-12-25 02:00:00", false), "Dec. 24th, 2019 0:00 PM");
    EXPECT_EQ(gs->ChangeFormatDateStringJST2EST("2019-12-25 02:00:00", true), "Dec. 24th, 2019");
    EXPECT_EQ(gs->ChangeFormatDateStringJST2EST("2020-03-01 15:05:00", false), "Mar. 1st, 2020 1:05 AM");
    EXPECT_EQ(gs->ChangeFormatDateStringJST2EST("2020-05-23 14:00:00", true), "May 23rd, 2020");
    EXPECT_EQ(gs->ChangeFormatDateStringJST2EST("2020-07-23 13:59:00", true), "July 22nd, 2020");
    EXPECT_EQ(gs->ChangeFormatDateStringJST2EST("2020-02-01 13:00:00", true), "Jan. 31st, 2020");
    // An unreadable text shows the minimum date-time, not moved.
    EXPECT_EQ(gs->ChangeFormatDateStringJST2EST("unknown", false), "Jan. 1st, 1 0:00 AM");
}

} // namespace
} // namespace kingdom::game_system_clock_test
