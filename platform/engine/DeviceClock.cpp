// The machine's local time turned into ticks, or a fixed tick count that tests control.
#include "platform/engine/DeviceClock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>

namespace engine {

namespace {
// Gives the time from one of two sources: the machine's local time plus a shift, or a stored tick
// count that moves by explicit advances and, while frames are followed, by frame steps. The public
// calls each lock one mutex around the single process-wide state, while the helpers here take no
// lock. Sums go through a clamped addition, so a reading can't leave the date range.
struct ClockState {
    bool fixed = false;
    int64_t fixedTicks = 0;
    int64_t shift = 0; // added to the machine's time
    bool followsFrames = false;
};

ClockState& clockState()
{
    static ClockState state;
    return state;
}

// Guards the state: the game's thread moves the clock while a server in the process reads it.
std::mutex& clockMutex()
{
    static std::mutex mutex;
    return mutex;
}

int64_t Clamp(int64_t ticks)
{
    return ticks < DeviceClock::MinTicks ? DeviceClock::MinTicks
           : ticks > DeviceClock::MaxTicks ? DeviceClock::MaxTicks
                                           : ticks;
}

// a + b limited to the date-time range, without signed overflow.
int64_t AddClamped(int64_t a, int64_t b)
{
    int64_t sum = 0;
    // An overflow needs both operands of the same sign, so the sign of b tells which end was
    // passed.
    if (__builtin_add_overflow(a, b, &sum)) {
        return b > 0 ? DeviceClock::MaxTicks : DeviceClock::MinTicks;
    }
    return Clamp(sum);
}

int64_t SystemLocalTicks()
{
    using namespace std::chrono;
    using Ticks = duration<int64_t, std::ratio<1, DeviceClock::TicksPerSecond>>;
    const auto now = system_clock::now();
    // Rounds down to whole ticks, for times before 1970 too, where a plain cast would round up
    // towards zero.
    const int64_t utcTicks = floor<Ticks>(now.time_since_epoch()).count();
    const std::time_t seconds = system_clock::to_time_t(floor<std::chrono::seconds>(now));
    std::tm local{};
    int64_t offsetTicks = 0;
    if (localtime_r(&seconds, &local)) {
        // tm_gmtoff is in seconds east of UTC, daylight saving included: nine hours east adds
        // 32400 * 10000000 ticks. If the conversion fails, the offset stays 0 and the reading is
        // UTC.
        offsetTicks = static_cast<int64_t>(local.tm_gmtoff) * DeviceClock::TicksPerSecond;
    }
    return AddClamped(AddClamped(DeviceClock::UnixEpochTicks, utcTicks), offsetTicks);
}
} // namespace

int64_t DeviceClock::Now()
{
    const std::lock_guard lock(clockMutex());
    const ClockState& s = clockState();
    return s.fixed ? s.fixedTicks : AddClamped(SystemLocalTicks(), s.shift);
}

void DeviceClock::SetFixed(int64_t ticks)
{
    const std::lock_guard lock(clockMutex());
    ClockState& s = clockState();
    s.fixed = true;
    s.fixedTicks = Clamp(ticks);
}

void DeviceClock::Advance(int64_t ticks)
{
    const std::lock_guard lock(clockMutex());
    ClockState& s = clockState();
    if (s.fixed) {
        s.fixedTicks = AddClamped(s.fixedTicks, ticks);
        return;
    }
    // A shift beyond the whole range cannot matter more than the range itself.
    int64_t shift = 0;
    // Keeping the shift within MaxTicks either way still lets it reach both ends of the range from
    // any reading.
    if (__builtin_add_overflow(s.shift, ticks, &shift) || shift > MaxTicks || shift < -MaxTicks) {
        shift = (ticks > 0) ? MaxTicks : -MaxTicks;
    }
    s.shift = shift;
}

void DeviceClock::UseSystem()
{
    const std::lock_guard lock(clockMutex());
    // A fresh state drops the fixed time, the shift and the following of frames together.
    clockState() = ClockState{};
}

bool DeviceClock::IsFixed()
{
    const std::lock_guard lock(clockMutex());
    return clockState().fixed;
}

void DeviceClock::FollowFrames()
{
    const std::lock_guard lock(clockMutex());
    ClockState& s = clockState();
    if (!s.fixed) {
        // Read before the clock is marked fixed, and without calling Now(), which would lock the
        // same non-recursive mutex again. An already fixed clock keeps its time.
        s.fixedTicks = AddClamped(SystemLocalTicks(), s.shift);
    }
    s.fixed = true;
    s.followsFrames = true;
}

bool DeviceClock::IsFollowingFrames()
{
    const std::lock_guard lock(clockMutex());
    return clockState().followsFrames;
}

void DeviceClock::FrameStep(float unscaledSeconds)
{
    const std::lock_guard lock(clockMutex());
    ClockState& s = clockState();
    // A step of zero, a negative one or NaN leaves the clock where it is.
    if (s.followsFrames && s.fixed && unscaledSeconds > 0) {
        // Computed in double and rounded to the nearest tick: a step of 0.25 s adds 2500000 ticks.
        s.fixedTicks = AddClamped(s.fixedTicks, static_cast<int64_t>(std::llround(static_cast<double>(unscaledSeconds) *
                                                                                 static_cast<double>(TicksPerSecond))));
    }
}

} // namespace engine
