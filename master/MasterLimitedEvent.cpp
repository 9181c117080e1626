// MasterLimitedEvent: the active-period test of a limited event.
#include "master/MasterLimitedEvent.h"

#include "core/system/GameSystem.h"

namespace kingdom {

bool MasterLimitedEvent::IsActiveDate() const
{
    const GameSystem* gs = GameSystem::Instance();
    return gs && gs->IsDateWithin(begDate, endDate);
}

} // namespace kingdom
