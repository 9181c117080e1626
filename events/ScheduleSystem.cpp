// ScheduleSystem: the reserved-event cache.
#include "events/ScheduleSystem.h"

namespace kingdom {

void ScheduleSystem::CleanupCacheEventReserve()
{
    // The cache of reserved events is filled by the schedule's checks, which come with the
    // event tables; there is nothing to drop yet.
}

} // namespace kingdom
