// AdManager: the server's advert count.
#include "server/features/AdManager.h"

#include "core/system/GameSystem.h"

namespace kingdom {

void AdManager::UpdateAdsInfo(int32_t adLeft)
{
    leftCount = adLeft;
    if (GameSystem* system = GameSystem::Instance()) {
        leftToday = system->GetNowDateTime();
    }
}

int32_t AdManager::LeftCount()
{
    GameSystem* system = GameSystem::Instance();
    if (leftCount < 1 || IsCommunication() || !system) {
        return 0;
    }
    const DateTime now = system->GetNowDateTime();
    if (now.Year() != leftToday.Year() || now.Month() != leftToday.Month() || now.Day() != leftToday.Day()) {
        return 0;
    }
    return leftCount;
}

void AdManager::ResetClassState()
{
    leftCount = 0;
    leftToday = DateTime::MinValue();
}

} // namespace kingdom
