// WorldData: the rebuild of the area traffic counts from every being of the world.
#include "world/registry/WorldData.h"

#include "people/being/AnimalData.h"
#include "world/areas/AreaNameExt.h"

namespace kingdom {

void WorldData::initAreaTraffic()
{
    listCountAnimals = {};
    listCountReserve = {};
    for (const auto& [id, mob] : dictAnimals) {
        if (!mob) {
            continue;
        }
        const AreaName now = mob->NowArea();
        AppendAreaTraffic(now);
        const AreaName goal = mob->GoalArea();
        if (AreaNameExt::IsEnable(goal) && !AreaNameExt::IsEqual(goal, now)) {
            ReserveAreaTraffic(goal);
        }
    }
}

} // namespace kingdom
