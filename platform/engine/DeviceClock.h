// The device's local date and time as 100-ns ticks since 0001-01-01, which tests can fix and move.
// One clock for the process; it may be read from any thread (an embedded server reads it on its own).
#pragma once

#include <cstdint>

namespace engine {

class DeviceClock {
public:
    // The range of a date-time: 0001-01-01 00:00:00 to 9999-12-31 23:59:59.9999999.
    static constexpr int64_t MinTicks = 0;
    static constexpr int64_t MaxTicks = 3155378975999999999;
    static constexpr int64_t TicksPerSecond = 10000000;
    // 1970-01-01 00:00:00, from which servers count their seconds.
    static constexpr int64_t UnixEpochTicks = 621355968000000000;

    // The local wall-clock time, with no time zone attached; always within [MinTicks, MaxTicks].
    static int64_t Now();

    // Stops the clock at ticks (clamped to the range) until UseSystem().
    static void SetFixed(int64_t ticks);
    // Moves the clock by ticks (negative goes back), staying within the range; on the machine's
    // clock this shifts every later reading.
    static void Advance(int64_t ticks);
    // Back to the machine's local time with no shift.
    static void UseSystem();
    static bool IsFixed();
    // From now on the clock stands still between frames and moves by each frame's unscaled step
    // (FrameStep, called by the runtime), starting from the time it reads now: a run at the
    // machine's speed then sees the time its frames make, and repeats whatever its wall time.
    static void FollowFrames();
    static bool IsFollowingFrames();
    // The runtime's frame step; moves the clock only while it follows the frames.
    static void FrameStep(float unscaledSeconds);
};

} // namespace engine
