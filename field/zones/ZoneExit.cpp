// ZoneExit: the linked area from the neighbour list of the current area.
#include "field/zones/ZoneExit.h"

namespace kingdom {

AreaName ZoneExit::LinkAreaName()
{
    if (linkAreaName == AreaName::unknown) {
        linkAreaName = WorldData::TagToExitArea(WorldData::LoadCurrentAreaName(), Tag());
    }
    return linkAreaName;
}

} // namespace kingdom
