// ZoneDrops: the one way the item places find the drop they show when they start.
#pragma once

#include "economy/DropData.h"
#include "field/Zone.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Places on the zone the drop of the kind lying at its item point (none clears it).
inline void ShowDropAtItemPoint(Zone& zone, DropData::Kind kind)
{
    const std::shared_ptr<DropData>& drops = WorldData::DropData();
    zone.SetInfo(drops ? drops->Find(zone.ItemPoint(), kind) : nullptr);
}

} // namespace kingdom
