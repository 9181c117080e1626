// ZoneEntrance: the linked area from the neighbour list of the current area.
#include "field/zones/ZoneEntrance.h"

namespace kingdom {

AreaName ZoneEntrance::LinkAreaName()
{
    if (linkAreaName == AreaName::unknown) {
        linkAreaName = WorldData::TagToEntranceArea(WorldData::LoadCurrentAreaName(), Tag());
    }
    return linkAreaName;
}

} // namespace kingdom
