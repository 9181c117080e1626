// ZoneExit: an exit toward a neighbouring area, labelled with its name; exits to event dungeons and the PvP arena exist only while their event runs.
#pragma once

#include <string>
#include <string_view>

#include "field/Zone.h"
#include "platform/engine/GameObject.h"
#include "world/areas/AreaName.h"

namespace kingdom {

class ZoneExit : public Zone {
public:
    std::string_view TypeName() const override { return "ZoneExit"; }

    // The area reached: the one the scene sets, else the current area's neighbour through the exit
    // tag (WorldData::TagToExitArea), kept once found.
    AreaName LinkAreaName();
    void SetLinkAreaName(AreaName area) { linkAreaName = area; }
    // The name on the cell: the linked area's, but for an entrance hall the hall's when the player
    // comes from its way out and the way out's otherwise.
    std::string linkAreaNameText();

    // The area a player walking on his own arrives in through an exit of the area `from` that links
    // to `link`: an exit that leaves a home (for anything but another home: a floor of the same
    // house) goes past the entrance hall beside it, to the hall's way out, which the exit's cell
    // names; every other exit leads to its link.
    static AreaName ArrivalArea(AreaName from, AreaName link);

protected:
    // An exit to an event dungeon or the PvP arena whose event is not on is removed for the visit.
    void initialize() override;
    void addZoneCell() override;

private:
    AreaName linkAreaName = AreaName::unknown;
};

// ZoneStair: a stair (tags StairUp and StairDown) with the point a climbing citizen walks to.
class ZoneStair : public Zone {
public:
    std::string_view TypeName() const override { return "ZoneStair"; }
    // The child "target", looked up each time; null when missing.
    engine::GameObject* TargetMarker() const { return GetGameObject().FindChild("target"); }
};

} // namespace kingdom
