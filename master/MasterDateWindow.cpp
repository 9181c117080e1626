// MasterDateWindow: the real-date window test on the game system's corrected clock.
#include "master/MasterDateWindow.h"

#include "core/system/GameSystem.h"

namespace kingdom {

bool MasterDateWindow::IsNowWithin(const std::optional<std::string>& begDate, const std::optional<std::string>& endDate)
{
    const GameSystem* gs = GameSystem::Instance();
    return gs && begDate && endDate && gs->IsDateWithin(*begDate, *endDate);
}

} // namespace kingdom
