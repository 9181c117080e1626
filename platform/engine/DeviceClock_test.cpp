// Tests of the device clock: fixed and advanced readings, a clock that follows the frames, range limits, and the machine's local time.
#include "platform/engine/DeviceClock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>

#include "platform/engine/Runtime.h"

namespace engine::device_clock_test {
namespace {

// Moves the clock through its static calls and compares the readings in ticks. The clock is one
// state for the whole process, so the fixture puts it back on the machine's time after each test.
// Fixed and frame-following clocks are compared exactly, while readings of the machine's clock get
// a margin for the time that passes between two calls.
constexpr int64_t TicksPerDay = 86400 * DeviceClock::TicksPerSecond;
constexpr int64_t UnixEpochTicks = 621355968000000000; // 1970-01-01 00:00:00

class DeviceClockTest : public ::testing::Test {
protected:
    void TearDown() override { DeviceClock::UseSystem(); }
};

TEST_F(DeviceClockTest, FixedClockStaysAndAdvances)
{
    DeviceClock::SetFixed(UnixEpochTicks);
    EXPECT_TRUE(DeviceClock::IsFixed());
    EXPECT_EQ(DeviceClock::Now(), UnixEpochTicks);
    EXPECT_EQ(DeviceClock::Now(), UnixEpochTicks);

    DeviceClock::Advance(TicksPerDay);
    EXPECT_EQ(DeviceClock::Now(), UnixEpochTicks + TicksPerDay);
    // Advances add up: one day forward and two back end one day before the start.
    DeviceClock::Advance(-2 * TicksPerDay);
    EXPECT_EQ(DeviceClock::Now(), UnixEpochTicks - TicksPerDay);

    DeviceClock::UseSystem();
    EXPECT_FALSE(DeviceClock::IsFixed());
}

// Following the frames, the clock stands between frames and moves by each frame's step of the
// runtime, whatever time passes on the wall.
TEST_F(DeviceClockTest, AClockThatFollowsTheFramesMovesOnlyWithThem)
{
    DeviceClock::FrameStep(1.0f);
    EXPECT_FALSE(DeviceClock::IsFixed()) << "the machine's clock ignores frame steps";
    DeviceClock::SetFixed(UnixEpochTicks);
    // Following starts from the time the clock reads now; fixing it first makes that a known
    // value.
    DeviceClock::FollowFrames();
    EXPECT_TRUE(DeviceClock::IsFollowingFrames());
    EXPECT_EQ(DeviceClock::Now(), UnixEpochTicks);
    Runtime runtime;
    // Both steps are exact in binary, so 5000000 and 2500000 ticks add up to exactly three
    // quarters of a second.
    runtime.Step(0.5f);
    runtime.Step(0.25f);
    EXPECT_EQ(DeviceClock::Now(), UnixEpochTicks + DeviceClock::TicksPerSecond * 3 / 4);
    DeviceClock::UseSystem();
    EXPECT_FALSE(DeviceClock::IsFollowingFrames());
    runtime.Step(1.0f);
    // A clock still following the frames would read 1.75 s past the epoch at most, while the
    // machine's date is far more than a day past it.
    EXPECT_GT(DeviceClock::Now(), UnixEpochTicks + TicksPerDay) << "back on the machine's clock";
}

TEST_F(DeviceClockTest, ReadingsStayWithinTheDateRange)
{
    struct Case {
        const char* what;
        int64_t start;
        int64_t advance;
        int64_t expected;
    };
    // Added to MaxTicks - 10 this overflows int64, while 10 plus the smallest int64 still fits and
    // only needs clamping, so the rows cover both ways to the limit.
    const int64_t big = std::numeric_limits<int64_t>::max();
    const Case cases[] = {
        {"set below the start", -5, 0, DeviceClock::MinTicks},
        {"set beyond the end", big, 0, DeviceClock::MaxTicks},
        {"advance past the end", DeviceClock::MaxTicks - 10, 11, DeviceClock::MaxTicks},
        {"advance by the largest step", DeviceClock::MaxTicks - 10, big, DeviceClock::MaxTicks},
        {"go back past the start", 10, -11, DeviceClock::MinTicks},
        {"go back by the largest step", 10, std::numeric_limits<int64_t>::min(), DeviceClock::MinTicks},
        {"an exact end", DeviceClock::MaxTicks - 10, 10, DeviceClock::MaxTicks},
    };
    for (const Case& c : cases) {
        DeviceClock::SetFixed(c.start);
        // The rows that advance by 0 show the clamping done by SetFixed alone.
        DeviceClock::Advance(c.advance);
        EXPECT_EQ(DeviceClock::Now(), c.expected) << c.what;
    }
}

// Sets TZ for one test and puts the old value back.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone)
    {
        if (const char* old = std::getenv("TZ")) {
            // Copied into a string, since the setenv that follows may overwrite or free the text
            // getenv points at.
            previous = old;
        }
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ScopedTimeZone()
    {
        // A variable that was unset is removed again and not set to an empty text, because the two
        // can select different zones.
        if (previous) {
            ::setenv("TZ", previous->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }

private:
    // Empty when TZ was not set before the test.
    std::optional<std::string> previous;
};

int64_t UtcTicksNow()
{
    // Counts whole seconds, so it can lag the clock under test by up to a second, which the slack
    // of the comparison absorbs.
    return UnixEpochTicks + static_cast<int64_t>(std::time(nullptr)) * DeviceClock::TicksPerSecond;
}

TEST_F(DeviceClockTest, SystemClockIsTheLocalWallTime)
{
    // Five seconds, or 50000000 ticks. Present-day tick counts lose about a hundred ticks when
    // turned into double, which is nothing beside it.
    const int64_t slack = 5 * DeviceClock::TicksPerSecond;
    {
        // The block ends this zone before the next one is set, so each saves and restores the
        // right value.
        ScopedTimeZone utc("UTC");
        EXPECT_NEAR(static_cast<double>(DeviceClock::Now()), static_cast<double>(UtcTicksNow()), slack);
    }
    {
        // POSIX form: nine hours east of UTC.
        ScopedTimeZone tokyo("JST-9");
        // The same instant must read 324000000000 ticks later in this zone than in UTC.
        const int64_t nineHours = 9 * 3600 * DeviceClock::TicksPerSecond;
        EXPECT_NEAR(static_cast<double>(DeviceClock::Now()), static_cast<double>(UtcTicksNow() + nineHours),
                    slack);
    }
}

TEST_F(DeviceClockTest, AdvanceShiftsTheSystemClockUntilReset)
{
    const int64_t before = DeviceClock::Now();
    DeviceClock::Advance(TicksPerDay);
    const int64_t shifted = DeviceClock::Now();
    EXPECT_FALSE(DeviceClock::IsFixed());
    // Real time passes between the two readings, so the difference is a day or slightly more; the
    // upper bound allows a minute for a slow run.
    EXPECT_GE(shifted - before, TicksPerDay);
    EXPECT_LT(shifted - before, TicksPerDay + 60 * DeviceClock::TicksPerSecond);

    DeviceClock::UseSystem();
    // Without the shift the clock falls back by a day, far more than the time the test takes.
    EXPECT_LT(DeviceClock::Now(), shifted);
}

} // namespace
} // namespace engine::device_clock_test
