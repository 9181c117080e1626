// ZoneData: the fixed tables that tie the world's gathering places and fishing spots to the master lotteries.
#pragma once

#include <cstdint>

#include "world/areas/AreaName.h"
#include "world/calendar/GameDate.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Item lottery ids for gathering, enemy lottery ids for the player gathering in view, and the
// fishing hit value (the catch roll's bonus in percent points). An id of 0 draws nothing.
class ZoneData {
public:
    // The item lottery ids: each non-zero id is one higher when the gatherer's hit roll succeeded.
    static uint32_t GetPlantItemLotteryId(AreaName area, bool hit, bool adult);
    static uint32_t GetRiverCollectItemLotteryId(AreaName area, bool hit, bool adult);
    static uint32_t GetMineItemLotteryId(AreaName area, bool hit, bool adult, bool striker);
    static uint32_t GetHerbItemLotteryId(AreaName area, bool hit, bool adult, bool gunner);
    static uint32_t GetStarFlowerItemLotteryId() { return 999; }

    // The enemy lottery of a gathering tag in an area; 0 for every other tag or area.
    static uint32_t GetEnemyLotteryId(WorldData::Tag tag, AreaName area);

    // 10 in area_fomos; elsewhere by season and part of the day (0 at night and off the table).
    static int32_t GetFishingHitValue(AreaName area, const GameDate& date);
};

} // namespace kingdom
