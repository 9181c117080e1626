// ZoneEntrance: an entrance from a neighbouring area, where beings that came through it are placed.
#pragma once

#include <string_view>

#include "field/Zone.h"
#include "platform/engine/GameObject.h"
#include "world/areas/AreaName.h"

namespace kingdom {

class ZoneEntrance : public Zone {
public:
    std::string_view TypeName() const override { return "ZoneEntrance"; }

    // The area it comes from: the one the scene sets, else the current area's neighbour through
    // the entrance tag (WorldData::TagToEntranceArea), kept once found.
    AreaName LinkAreaName();
    void SetLinkAreaName(AreaName area) { linkAreaName = area; }
    // The angles a being placed here faces: the zone object's own.
    engine::Vector3 Angles() const { return GetGameObject().GetTransform().EulerAngles(); }

private:
    AreaName linkAreaName = AreaName::unknown;
};

} // namespace kingdom
