// ScheduleSystem: the reserved-event cache and the guide test.
#include "events/ScheduleSystem.h"

#include "world/WorldData.h"

namespace kingdom {

void ScheduleSystem::CleanupCacheEventReserve()
{
    // The cache of reserved events is filled by the schedule's checks, which come with the
    // event tables; there is nothing to drop yet.
}

void ScheduleSystem::Check(const GameDate& /*now*/)
{
    // pending: the schedule rows and the day's event list
}

bool ScheduleSystem::TestCollisionGuideEvent() const
{
    if (WorldData::IsGuideView() || WorldData::IsWarpEvent()) {
        return false;
    }
    return !IsSkipTimeEvent();
}

void ScheduleSystem::PrintDelayPanel(std::function<void()> /*cb*/)
{
    // pending: the held-back events and their announcement come with the schedule's event tables
}

} // namespace kingdom
