// RequestBackoff: the wait before the next try of a request that keeps failing, doubling from try to try up to a cap.
#pragma once

#include <cstdint>

namespace kingdom {

// After the n-th failure in a row the next try waits first * 2^(n-1) seconds, at most cap. The
// wait must have passed on the engine's clock (the frames' unscaled time) and, unless the device
// clock is fixed, on the device's wall clock too: a game that runs frames faster than real time
// still sends no more than the pace allows. A wall clock set back counts as passed.
class RequestBackoff {
public:
    RequestBackoff(float firstSeconds, float capSeconds) : firstSeconds(firstSeconds), capSeconds(capSeconds) {}

    // One more failure; the wait starts now.
    void Failed();
    // Back to no wait and no failures.
    void Reset();
    int32_t Failures() const { return failures; }
    // The wait before the next try: 0 before the first failure.
    float Delay() const;
    // The next try may go.
    bool IsDue() const;

private:
    float firstSeconds;
    float capSeconds;
    int32_t failures = 0;
    double engineStart = 0;
    int64_t wallStart = 0;
};

} // namespace kingdom
