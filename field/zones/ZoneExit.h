// ZoneExit: an exit toward a neighbouring area; so far the area it leads to.
#pragma once

#include <string_view>

#include "field/Zone.h"
#include "world/AreaName.h"

namespace kingdom {

class ZoneExit : public Zone {
public:
    std::string_view TypeName() const override { return "ZoneExit"; }

    // The area reached: the one the scene sets, else the current area's neighbour through the exit
    // tag (WorldData::TagToExitArea), kept once found.
    AreaName LinkAreaName();
    void SetLinkAreaName(AreaName area) { linkAreaName = area; }

private:
    AreaName linkAreaName = AreaName::unknown;
};

} // namespace kingdom
