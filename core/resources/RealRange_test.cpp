// Tests of real-date ranges: the open end, unreadable dates and the one-text form.
#include "core/resources/RealRange.h"

#include <gtest/gtest.h>

#include "platform/engine/DeviceClock.h"

namespace kingdom::real_range_test {
namespace {

// Checks date ranges with the device clock pinned to a chosen moment, so that IsEnable is tested
// along its whole path through the corrected clock. OpenAt fixes the clock and then asks the
// range. The fixed time is static state that would outlast the test, so TearDown hands the clock
// back to the system.
class RealRangeTest : public ::testing::Test {
protected:
    void TearDown() override { engine::DeviceClock::UseSystem(); }
    static bool OpenAt(const RealRange& range, const DateTime& now)
    {
        engine::DeviceClock::SetFixed(now.Ticks());
        return range.IsEnable();
    }
};

TEST_F(RealRangeTest, OpenFromItsBeginUntilJustBeforeItsEnd)
{
    const RealRange range("2020/01/01", "2020/02/01");
    EXPECT_FALSE(OpenAt(range, DateTime(2019, 12, 31, 23, 59, 59)));
    EXPECT_TRUE(OpenAt(range, DateTime(2020, 1, 1)));
    EXPECT_TRUE(OpenAt(range, DateTime(2020, 1, 31, 23, 59, 59)));
    EXPECT_FALSE(OpenAt(range, DateTime(2020, 2, 1)));
}

TEST_F(RealRangeTest, UnreadableDatesFallBackTo2001)
{
    const RealRange noEnd("2020-01-01 00:00:00", "someday");
    EXPECT_EQ(noEnd.EndDay(), DateTime(2001, 1, 1));
    // The end of 2001 lies before the begin of 2020, so this moment is past the end and the next
    // one is before the begin.
    EXPECT_FALSE(OpenAt(noEnd, DateTime(2020, 6, 1)));
    EXPECT_FALSE(OpenAt(noEnd, DateTime(2000, 6, 1)));

    // Only the begin falls back, which leaves a real range from 2001 to 2030.
    const RealRange noBegin("", "2030-01-01 00:00:00");
    EXPECT_EQ(noBegin.BegDay(), DateTime(2001, 1, 1));
    EXPECT_FALSE(OpenAt(noBegin, DateTime(2000, 12, 31, 23, 59, 59)));
    EXPECT_TRUE(OpenAt(noBegin, DateTime(2001, 1, 1)));
    EXPECT_TRUE(OpenAt(noBegin, DateTime(2029, 12, 31)));
}

TEST_F(RealRangeTest, TheOneTextFormSplitsAtEveryHyphen)
{
    struct Case {
        const char* text;
        DateTime begin;
        DateTime end;
    };
    for (const Case& c : {
             // The first row shows that times survive the split; the second has three pieces, of
             // which the third is ignored.
             Case{"2020/01/01 00:00:00-2020/02/01 12:00:00", DateTime(2020, 1, 1), DateTime(2020, 2, 1, 12, 0, 0)},
             Case{"2020/01/01-2020/02/01-2020/03/01", DateTime(2020, 1, 1), DateTime(2020, 2, 1)},
             // Dates with "-": the first two pieces are the year and the month, neither a date.
             Case{"2020-01-01-2020-02-01", DateTime(2001, 1, 1), DateTime(2001, 1, 1)},
             // Fewer than two pieces: a range that is never open.
             Case{"2020/01/01", DateTime(2014, 1, 1), DateTime(2001, 1, 1)},
             Case{"", DateTime(2014, 1, 1), DateTime(2001, 1, 1)},
         }) {
        SCOPED_TRACE(c.text);
        const RealRange range{std::string_view(c.text)};
        EXPECT_EQ(range.BegDay(), c.begin);
        EXPECT_EQ(range.EndDay(), c.end);
    }
    EXPECT_FALSE(OpenAt(RealRange(std::string_view("2020-01-01-2020-02-01")), DateTime(2020, 1, 15)));
    // 2010 lies between the two days, yet it is before the begin of 2014 and after the end of
    // 2001.
    EXPECT_FALSE(OpenAt(RealRange(std::string_view("x")), DateTime(2010, 1, 1)));
}

} // namespace
} // namespace kingdom::real_range_test
