// ZoneExit: the linked area, the exits of events that are not on, and the label of the cell.
#include "field/zones/ZoneExit.h"

#include "master/Master.h"
#include "master/MasterDungeon.h"
#include "master/MasterLimitedEvent.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "world/areas/AreaData.h"

namespace kingdom {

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
        if (!player || player->NowArea() != wayOut) {
            area = wayOut;
        }
    }
    return AreaData::GetAreaName(area).value_or("");
}

} // namespace kingdom
