// RequestBackoff: the doubling wait and its test on both clocks.
#include "server/http/RequestBackoff.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/DeviceClock.h"
#include "platform/engine/Time.h"

namespace kingdom {

void RequestBackoff::Failed()
{
    failures = failures < INT32_MAX ? failures + 1 : failures;
    engineStart = engine::Time::RealtimeSinceStartup();
    wallStart = engine::DeviceClock::Now();
}

void RequestBackoff::Reset()
{
    failures = 0;
}

float RequestBackoff::Delay() const
{
    if (failures <= 0) {
        return 0;
    }
    // The doubling stops well before the cap could overflow a float.
    const int32_t doublings = std::min(failures - 1, 30);
    return std::min(capSeconds, firstSeconds * std::ldexp(1.0f, doublings));
}

bool RequestBackoff::IsDue() const
{
    const double delay = Delay();
    if (delay <= 0) {
        return true;
    }
    if (engine::Time::RealtimeSinceStartup() - engineStart < delay) {
        return false;
    }
    if (engine::DeviceClock::IsFixed()) {
        return true;
    }
    const int64_t wall = engine::DeviceClock::Now() - wallStart;
    return wall < 0 || static_cast<double>(wall) >= delay * static_cast<double>(engine::DeviceClock::TicksPerSecond);
}

} // namespace kingdom
