// ZoneExit: the linked area, the exits of events that are not on, the label of the cell, and where a walk through an exit arrives.
#include "field/zones/ZoneExit.h"

#include <vector>

#include "master/Master.h"
#include "master/MasterDungeon.h"
#include "master/MasterLimitedEvent.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "world/areas/AreaData.h"
#include "world/areas/LinkAreaData.h"

namespace kingdom {

// The value unknown doubles as "not looked up yet", so an area given through SetLinkAreaName skips
// the tag lookup, and a lookup that yields unknown is tried again on the next call.
AreaName ZoneExit::LinkAreaName()
{
    if (linkAreaName == AreaName::unknown) {
        linkAreaName = WorldData::TagToExitArea(WorldData::LoadCurrentAreaName(), Tag());
    }
    return linkAreaName;
}

void ZoneExit::initialize()
{
    const AreaName area = LinkAreaName();
    bool open = true;
    if (AreaData::IsEventDungeon(area)) {
        const MasterDungeon* dungeon = Master::GetDungeonRecord(area);
        open = dungeon && dungeon->IsActiveDate();
        if (open) {
            WorldData::CleanDungeonId5591(false);
        }
    } else if (AreaData::IsPvpArea(area)) {
        const MasterLimitedEvent* event = Master::GetLimitedEventRecord();
        open = event && event->IsPvp() && event->IsHoldingPeriod();
    }
    if (!open) {
        // The object is switched off too, since Destroy is given just this component; the return
        // then keeps a closed exit from getting a cell.
        GetGameObject().SetActive(false);
        engine::Destroy(this);
        return;
    }
    addZoneCell();
}

void ZoneExit::addZoneCell()
{
    const std::string label = linkAreaNameText();
    if (label.empty()) {
        return;
    }
    initializeVisibleInCameraListener();
    Zone::addZoneCell(AtlasImage::None, label);
}

std::string ZoneExit::linkAreaNameText()
{
    AreaName area = LinkAreaName();
    if (AreaData::IsEntranceArea(area)) {
        const AreaName wayOut = AreaData::GetEntranceAreaExit(area);
        const HumanData* player = WorldData::PlayerData();
        // For a hall whose way out is a town, a player whose NowArea is that town reads the hall's
        // name; one coming from a home, or a missing player, reads the town's.
        if (!player || player->NowArea() != wayOut) {
            area = wayOut;
        }
    }
    return AreaData::GetAreaName(area).value_or("");
}

AreaName ZoneExit::ArrivalArea(AreaName from, AreaName link)
{
    if (!AreaData::IsHomeArea(from) || AreaData::IsHomeArea(link)) {
        return link;
    }
    // The first entrance hall in the neighbour list decides, whatever the link is. A home without
    // a neighbour list or without a hall beside it falls through to the plain link.
    if (const std::vector<AreaName>* around = LinkAreaData::GetAdjoin(from)) {
        for (AreaName next : *around) {
            if (AreaData::IsEntranceArea(next)) {
                return AreaData::GetEntranceAreaExit(next);
            }
        }
    }
    return link;
}

} // namespace kingdom
