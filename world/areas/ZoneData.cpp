// ZoneData: gathering lottery ids, gathering enemy lottery ids and fishing hit values by area.
#include "world/areas/ZoneData.h"

#include <algorithm>
#include <initializer_list>

namespace kingdom {

namespace {

// Looks up fixed numbers by area: item lotteries for gathering, enemy lotteries by gathering tag,
// and a fishing value by season and part of the day. The item lookups first choose a base id from
// the area and the gatherer, then pass it through one shared step that adds the hit. An area off
// the tables ends as 0. No state is kept, so the same arguments give the same answer and the calls
// need no order.
bool dataIsOneOf(AreaName area, std::initializer_list<AreaName> areas)
{
    return std::find(areas.begin(), areas.end(), area) != areas.end();
}

// The farms 1 to 8 as 1..8; 0 for any other area.
int32_t farmNumber(AreaName area)
{
    // Relies on the eight farm areas standing next to each other in the enum; with that,
    // area_farm3 gives 3, and an area before or after them falls outside 1 to 8.
    const int32_t n = static_cast<int32_t>(area) - static_cast<int32_t>(AreaName::area_farm1) + 1;
    return n >= 1 && n <= 8 ? n : 0;
}

// The successor of each base id is its hit lottery, so 510 becomes 511; 0 must stay 0, or a hit in
// an area off the table would draw from lottery 1.
uint32_t withHit(uint32_t id, bool hit) { return id != 0 && hit ? id + 1 : id; }

} // namespace

uint32_t ZoneData::GetPlantItemLotteryId(AreaName area, bool hit, bool adult)
{
    using enum AreaName;
    uint32_t id = 0;
    if (dataIsOneOf(area, {area_river_k, area_forest1_k, area_mountainpath, area_river_m})) {
        id = adult ? 500 : 510;
    } else if (dataIsOneOf(area, {area_ranch2, area_ranch}) || farmNumber(area) != 0) {
        id = adult ? 502 : 512;
    } else if (area == area_fomos) {
        // Here the age makes no difference, unlike in the other areas.
        id = 520;
    }
    return withHit(id, hit);
}

uint32_t ZoneData::GetRiverCollectItemLotteryId(AreaName area, bool hit, bool adult)
{
    using enum AreaName;
    // Adults find nothing in the river.
    const uint32_t id = !adult && dataIsOneOf(area, {area_toweroffortune, area_forest_m}) ? 1300 : 0;
    return withHit(id, hit);
}

uint32_t ZoneData::GetMineItemLotteryId(AreaName area, bool hit, bool adult, bool striker)
{
    using enum AreaName;
    uint32_t id = 0;
    if (dataIsOneOf(area, {area_cave1, area_cave2, area_cave3})) {
        // The striker is tested before the age, so a child striker also gets 600.
        id = striker ? 600 : adult ? 602 : 610;
    } else if (area == area_fomos) {
        id = 620;
    }
    return withHit(id, hit);
}

uint32_t ZoneData::GetHerbItemLotteryId(AreaName area, bool hit, bool adult, bool gunner)
{
    using enum AreaName;
    uint32_t id = 0;
    if (dataIsOneOf(area, {area_forest_m, area_forest1_m, area_forest2_m, area_forest3_m})) {
        // As with strikers in the mine, a gunner gets 700 at either age.
        id = gunner ? 700 : adult ? 702 : 710;
    } else if (area == area_fomos) {
        id = 720;
    }
    return withHit(id, hit);
}

uint32_t ZoneData::GetEnemyLotteryId(WorldData::Tag tag, AreaName area)
{
    using enum AreaName;
    switch (tag) {
    case WorldData::Tag::Mine:
        switch (area) {
        case area_cave1: return 6100;
        case area_cave2: return 6110;
        case area_cave3: return 6120;
        case area_fomos: return 6140;
        default: return 0;
        }
    case WorldData::Tag::Herb:
        switch (area) {
        case area_forest_m: return 6200;
        case area_forest1_m: return 6210;
        case area_forest2_m: return 6220;
        case area_forest3_m: return 6230;
        case area_fomos: return 6240;
        default: return 0;
        }
    case WorldData::Tag::RiverCollect:
        // The same two areas as for river items, but the gatherer's age is not asked here.
        return dataIsOneOf(area, {area_toweroffortune, area_forest_m}) ? 6250 : 0;
    case WorldData::Tag::Plant:
        switch (area) {
        case area_river_k: return 6300;
        case area_forest1_k: return 6310;
        case area_mountainpath: return 6320;
        case area_river_m: return 6330;
        case area_fomos: return 6340;
        case area_ranch: return 6400;
        case area_ranch2: return 6410;
        default: {
            const int32_t farm = farmNumber(area);
            // Farm 1 gives 6420 and farm 3 gives 6440. Without the test for 0, an unlisted area
            // would give 6410, the lottery of area_ranch2.
            return farm != 0 ? static_cast<uint32_t>(6420 + 10 * (farm - 1)) : 0;
        }
        }
    default:
        return 0;
    }
}

int32_t ZoneData::GetFishingHitValue(AreaName area, const GameDate& date)
{
    using enum AreaName;
    // Comes before the test of the hour, so this area keeps its value at night too.
    if (area == area_fomos) {
        return 10;
    }
    // The three groups of fishing places the table names.
    const bool bridges = dataIsOneOf(area, {area_stonebridge, area_port1, area_river_m});
    const bool wooden = dataIsOneOf(area, {area_woodenbridge, area_port2, area_port3});
    const bool trail = dataIsOneOf(area, {area_trail, area_river_k});
    const GameDate::Hour hour = date.ValueHour();
    // The seasons below treat "not afternoon" as morning or evening, so other hours must leave
    // here; otherwise a spring night at the bridges would give 15.
    if (hour != GameDate::Hour::Morning && hour != GameDate::Hour::Afternoon && hour != GameDate::Hour::Evening) {
        return 0;
    }
    const bool morning = hour == GameDate::Hour::Morning;
    const bool afternoon = hour == GameDate::Hour::Afternoon;
    switch (date.ValueSeason4()) {
    case GameDate::Season::Spring:
        // The wooden group has the afternoon; the bridges have morning and evening.
        return afternoon ? (wooden ? 10 : 0) : (bridges ? 15 : 0);
    case GameDate::Season::Summer:
        // The wooden group has the morning; the trail gives 10 in the afternoon and 15 in the
        // evening.
        return morning ? (wooden ? 25 : 0) : trail ? (afternoon ? 10 : 15) : 0;
    case GameDate::Season::Autumn:
        // The wooden group has the afternoon; the trail gives 15 in the morning and 10 in the
        // evening.
        return afternoon ? (wooden ? 10 : 0) : trail ? (morning ? 15 : 10) : 0;
    case GameDate::Season::Winter:
        return afternoon ? (wooden ? 5 : 0) : (bridges ? 10 : 0);
    default:
        return 0;
    }
}

} // namespace kingdom
