// WorldData: the rebuild of the area traffic counts from every being of the world.
#include "world/WorldData.h"

#include "people/AnimalData.h"
#include "world/AreaNameExt.h"

namespace kingdom {

namespace {

// The area the being heads for; a record that keeps no goal heads nowhere.
template <class Being>
AreaName goalAreaOf(const Being& mob)
{
    if constexpr (requires { mob.GoalArea(); }) {
        return mob.GoalArea();
    } else {
        (void)mob;
        return AreaName::unknown;
    }
}

} // namespace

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
        const AreaName goal = goalAreaOf(*mob);
        if (AreaNameExt::IsEnable(goal) && !AreaNameExt::IsEqual(goal, now)) {
            ReserveAreaTraffic(goal);
        }
    }
}

} // namespace kingdom
