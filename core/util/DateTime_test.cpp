// Tests of DateTime and TimeSpan: calendar round trips, month/year arithmetic, saturation and text.
#include "core/util/DateTime.h"

#include <gtest/gtest.h>

#include "platform/engine/DeviceClock.h"

namespace kingdom::date_time_test {
namespace {

// The dates aim at the special cases of GetDate: 400-12-31 ends a 400-year cycle, 2020-12-31 ends
// a leap year, and 100 and 1900 are century years without a leap day.
TEST(DateTime, PartsRoundTripOverTheCalendarCorners)
{
    struct Case { int y, mo, d, h, mi, s, ms; };
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0},       {1, 12, 31, 23, 59, 59, 999}, {4, 2, 29, 0, 0, 0, 0},
        {100, 12, 31, 1, 2, 3, 4},   {400, 12, 31, 0, 0, 0, 0},    {1600, 2, 29, 12, 0, 0, 0},
        {1900, 2, 28, 0, 0, 0, 0},   {1970, 1, 1, 0, 0, 0, 0},     {2000, 2, 29, 9, 5, 7, 0},
        {2019, 12, 24, 9, 5, 7, 0},  {2020, 12, 31, 0, 0, 0, 0},   {9999, 12, 31, 23, 59, 59, 999},
    };
    for (const auto& c : cases) {
        auto dt = DateTime::TryCreate(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms);
        ASSERT_TRUE(dt.has_value()) << c.y << "-" << c.mo << "-" << c.d;
        EXPECT_EQ(dt->Year(), c.y);
        EXPECT_EQ(dt->Month(), c.mo);
        EXPECT_EQ(dt->Day(), c.d);
        EXPECT_EQ(dt->Hour(), c.h);
        EXPECT_EQ(dt->Minute(), c.mi);
        EXPECT_EQ(dt->Second(), c.s);
        EXPECT_EQ(dt->Millisecond(), c.ms);
    }
    // Known tick counts: the Unix epoch and the last representable instant.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621355968000000000);
    // The constructor stops at whole milliseconds, so the remaining 9999999 ticks of the last
    // second are added by hand.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59).Ticks() + 9999999, DateTime::MaxTicks);
    EXPECT_EQ(DateTime(2019, 12, 24).DayOfWeek(), DayOfWeek::Tuesday);
    EXPECT_EQ(DateTime(1, 1, 1).DayOfWeek(), DayOfWeek::Monday);
    EXPECT_EQ(DateTime(2020, 12, 31).DayOfYear(), 366);
}

TEST(DateTime, RejectsPartsThatAreNoDate)
{
    EXPECT_FALSE(DateTime::TryCreate(0, 1, 1));
    EXPECT_FALSE(DateTime::TryCreate(10000, 1, 1));
    EXPECT_FALSE(DateTime::TryCreate(2019, 13, 1));
    EXPECT_FALSE(DateTime::TryCreate(2019, 4, 31));
    // 1900 divides by 100 but not by 400, so it has no 29 February.
    EXPECT_FALSE(DateTime::TryCreate(1900, 2, 29));
    EXPECT_FALSE(DateTime::TryCreate(2019, 1, 1, 24, 0, 0));
    EXPECT_FALSE(DateTime::TryCreate(2019, 1, 1, 0, 60, 0));
    EXPECT_FALSE(DateTime::FromTicks(-1));
    EXPECT_FALSE(DateTime::FromTicks(DateTime::MaxTicks + 1));
    // The constructor cannot report failure; impossible parts give the minimum instead.
    EXPECT_EQ(DateTime(2019, 2, 30), DateTime::MinValue());
}

TEST(DateTime, MonthsAndYearsCutTheDayToTheMonthEnd)
{
    EXPECT_EQ(DateTime(2019, 1, 31, 10, 0, 0).AddMonths(1), DateTime(2019, 2, 28, 10, 0, 0));
    EXPECT_EQ(DateTime(2020, 1, 31).AddMonths(1), DateTime(2020, 2, 29));
    EXPECT_EQ(DateTime(2020, 3, 31).AddMonths(-1), DateTime(2020, 2, 29));
    // November 2019 has month index 24238; plus 14 is 24252, which is 2021 * 12 with remainder 0,
    // January.
    EXPECT_EQ(DateTime(2019, 11, 15).AddMonths(14), DateTime(2021, 1, 15));
    EXPECT_EQ(DateTime(2019, 1, 15).AddMonths(-13), DateTime(2017, 12, 15));
    EXPECT_EQ(DateTime(2020, 2, 29).AddYears(1), DateTime(2021, 2, 28));
    EXPECT_EQ(DateTime(2020, 2, 29).AddYears(4), DateTime(2024, 2, 29));
    // Year 10000 does not exist, so the result is the last tick of the range and not a date in
    // year 9999.
    EXPECT_EQ(DateTime(9999, 1, 1).AddYears(1), DateTime::MaxValue());
    // June of year 1 has index 17, and minus 6 gives 11, one below the first valid month.
    EXPECT_EQ(DateTime(1, 6, 1).AddMonths(-6), DateTime::MinValue());
}

TEST(DateTime, FractionalAddsRoundToMillisecondsAndSaturate)
{
    const DateTime base(2019, 12, 24, 9, 5, 7);
    EXPECT_EQ(base.AddSeconds(1.5), base + TimeSpan(0, 0, 0, 1, 500));
    // 0.4 ms + 0.5 is 0.9 and truncates to nothing, while 0.5 ms reaches 1.0 and counts as a
    // millisecond. The negative case mirrors it.
    EXPECT_EQ(base.AddSeconds(0.0004) - base, TimeSpan());
    EXPECT_EQ(base.AddSeconds(0.0005) - base, TimeSpan(0, 0, 0, 0, 1));
    EXPECT_EQ(base.AddSeconds(-0.0005) - base, TimeSpan(0, 0, 0, 0, -1));
    EXPECT_EQ(base.AddDays(-1), DateTime(2019, 12, 23, 9, 5, 7));
    EXPECT_EQ(base.AddHours(15), DateTime(2019, 12, 25, 0, 5, 7));
    // 1e12 days exceed even the 64-bit tick range, so this saturates twice: first when converted
    // to ticks, then in AddTicks.
    EXPECT_EQ(base.AddDays(1e12), DateTime::MaxValue());
    EXPECT_EQ(base.AddDays(-1e12), DateTime::MinValue());
    // A plain sum would overflow here; AddTicks compares with the room left before it adds.
    EXPECT_EQ(DateTime::MaxValue().AddTicks(INT64_MAX), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue().AddTicks(INT64_MIN), DateTime::MinValue());
    EXPECT_DOUBLE_EQ((DateTime(2020, 1, 1) - DateTime(2019, 12, 31, 12, 0, 0)).TotalSeconds(), 43200.0);
    // The difference is -25:02:03. The hours part is the remainder of -25 by 24, so it is -1 and
    // keeps the sign.
    EXPECT_EQ((DateTime(2019, 1, 1) - DateTime(2019, 1, 2, 1, 2, 3)).Hours(), -1);
}

TEST(DateTime, TextPatterns)
{
    const DateTime dt(2019, 12, 24, 9, 5, 7, 120);
    EXPECT_EQ(dt.ToString(), "2019-12-24 09:05:07");
    EXPECT_EQ(DateTime::MinValue().ToString(), "0001-01-01 00:00:00");
    // Single letters print without padding, and fff keeps three of the seven decimals.
    EXPECT_EQ(dt.ToString("yy/M/d H:m:s.fff tt"), "19/12/24 9:5:7.120 AM");
    // 13 h becomes 01 PM. The quotes keep the t of "at" from printing as a day-half letter, and
    // the backslash does the same for d.
    EXPECT_EQ(DateTime(2019, 1, 2, 13, 0, 0).ToString("hh:mm tt 'at' \\d"), "01:00 PM at d");
}

TEST(DateTime, NowFollowsTheDeviceClock)
{
    // The fixed time is held by the clock itself and would carry over into later tests, so the
    // last line goes back to the system time. EXPECT, unlike ASSERT, lets the test get there after
    // a mismatch.
    engine::DeviceClock::SetFixed(DateTime(2020, 1, 1, 12, 30, 0).Ticks());
    EXPECT_EQ(DateTime::Now(), DateTime(2020, 1, 1, 12, 30, 0));
    EXPECT_EQ(DateTime::Today(), DateTime(2020, 1, 1));
    engine::DeviceClock::UseSystem();
}

TEST(DateTime, TravelsAsTicks)
{
    const DateTime dt(2019, 12, 24, 9, 5, 7);
    const auto value = engine::SerialTraits<DateTime>::To(dt);
    // ASSERT ends the test on a null pointer, before the next line dereferences it.
    ASSERT_NE(value.Get<engine::SerialTicks>(), nullptr);
    EXPECT_EQ(value.Get<engine::SerialTicks>()->ticks, dt.Ticks());
    EXPECT_EQ(engine::SerialTraits<DateTime>::From(value), dt);
    // Two different refusals: a tick value outside the range, and a plain integer that is not of
    // the tick type, though 5 would be a valid count.
    EXPECT_FALSE(engine::SerialTraits<DateTime>::From(engine::SerialValue(engine::SerialTicks{-5})));
    EXPECT_FALSE(engine::SerialTraits<DateTime>::From(engine::SerialValue(int64_t{5})));
}

} // namespace
} // namespace kingdom::date_time_test
