// AreaData: the fishing spots of the moment, from the fishing hit values of the area tables.
#include "world/areas/AreaData.h"

#include "people/citizen/HumanData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"
#include "world/areas/ZoneData.h"

namespace kingdom {

// Decides where fishing is worthwhile now: a place counts when its hit value for today's date is
// at least 1, and nowhere counts in the fourth koku or without a save. The list for a fish master
// is narrowed by that test; others get the full list.
bool AreaData::IsFishingSpot(AreaName area)
{
    if (area == AreaName::area_fomos) {
        return false;
    }
    const auto& info = WorldData::SaveData();
    if (!info || !info->Today()) {
        return false;
    }
    const GameDate& today = *info->Today();
    if (today.ValueKoku() == GameDate::Koku::Fourth) {
        return false;
    }
    return ZoneData::GetFishingHitValue(area, today) >= 1;
}

AreaData::AreaList AreaData::GetFishingSpotAreas(const AnimalData* mob)
{
    const AreaList& all = FishingAreas();
    const HumanData* man = mob ? mob->GetHuman() : nullptr;
    if (!man || !man->IsFishMaster()) {
        return all;
    }
    const AreaName own = man->NowArea();
    AreaList spots;
    for (AreaName area : all) {
        if (area == own || IsFishingSpot(area)) {
            spots.push_back(area);
        }
    }
    // If nothing qualifies, the full list is returned rather than an empty one.
    return spots.empty() ? all : spots;
}

} // namespace kingdom
