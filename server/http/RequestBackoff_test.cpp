// Tests of the retry wait: its doubling up to the cap, and that it must pass on the frames' clock and on the wall clock.
#include "server/http/RequestBackoff.h"

#include <gtest/gtest.h>

#include "platform/engine/DeviceClock.h"
#include "platform/engine/Runtime.h"

namespace kingdom {
namespace {

class RequestBackoffTest : public ::testing::Test {
protected:
    void TearDown() override { engine::DeviceClock::UseSystem(); }
    // Frames of a tenth of a second.
    void RunSeconds(float seconds)
    {
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5f); ++i) {
            runtime.Step(0.1f);
        }
    }
    static void WallSeconds(double seconds)
    {
        engine::DeviceClock::Advance(static_cast<int64_t>(seconds * engine::DeviceClock::TicksPerSecond));
    }
    engine::Runtime runtime;
};

TEST_F(RequestBackoffTest, TheWaitDoublesFromTheFirstUpToTheCapAndResetEndsIt)
{
    RequestBackoff backoff(1.0f, 4.0f);
    EXPECT_EQ(backoff.Delay(), 0.0f);
    EXPECT_TRUE(backoff.IsDue()) << "no failure, no wait";
    const float expected[] = {1, 2, 4, 4, 4};
    for (float wait : expected) {
        backoff.Failed();
        EXPECT_EQ(backoff.Delay(), wait);
    }
    EXPECT_EQ(backoff.Failures(), 5);
    backoff.Reset();
    EXPECT_EQ(backoff.Delay(), 0.0f);
    EXPECT_TRUE(backoff.IsDue());
}

TEST_F(RequestBackoffTest, FramesFasterThanRealTimeDoNotShortenTheWait)
{
    RequestBackoff backoff(2.0f, 60.0f);
    backoff.Failed();
    RunSeconds(1.9f);
    EXPECT_FALSE(backoff.IsDue());
    RunSeconds(0.2f);
    EXPECT_FALSE(backoff.IsDue()) << "two seconds of frames, but the wall clock has not moved on";
    WallSeconds(2.0);
    EXPECT_TRUE(backoff.IsDue());

    // And the wall clock alone is not enough either.
    backoff.Failed();
    WallSeconds(10.0);
    EXPECT_FALSE(backoff.IsDue());
    RunSeconds(4.0f);
    EXPECT_TRUE(backoff.IsDue());
}

TEST_F(RequestBackoffTest, AFixedOrSetBackDeviceClockLeavesTheFramesToDecide)
{
    RequestBackoff backoff(1.0f, 8.0f);
    engine::DeviceClock::SetFixed(engine::DeviceClock::Now());
    backoff.Failed();
    RunSeconds(0.5f);
    EXPECT_FALSE(backoff.IsDue());
    RunSeconds(0.6f);
    EXPECT_TRUE(backoff.IsDue());

    engine::DeviceClock::UseSystem();
    backoff.Failed();
    WallSeconds(-3600.0);
    RunSeconds(2.1f);
    EXPECT_TRUE(backoff.IsDue()) << "a clock set back an hour does not hold the retry for an hour";
}

} // namespace
} // namespace kingdom
