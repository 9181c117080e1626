// WorldData: the farm table, the cached judges, the free-house count, the book reader and the weather of an area.
#include "world/registry/WorldData.h"

#include "economy/DropData.h"
#include "economy/FarmData.h"
#include "economy/IncubatorData.h"
#include "people/citizen/HumanData.h"
#include "world/BookData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/calendar/WeatherData.h"

namespace kingdom {

// Replaces the farm, drop and incubator records, resets the cached judges, makes the book reader
// on first use and answers for weather and background. CurrentWeather takes the player's area and
// hands it to GetWeather. CurrentBackground tests the date first, then, outdoors, lets
// getOutsideBG force a result, and only then reads the shared weathers table. Unknown stands for a
// missing player or table, so callers must expect it.
void WorldData::InitializeGarden()
{
    farmDatas = std::make_shared<FarmData>();
}

void WorldData::InitializeDrops()
{
    dropData = std::make_shared<class DropData>();
    incubatorDatas = std::make_shared<IncubatorData>();
}

// Dropping the three caches leaves the traffic counts as they are; only the daily call counts them
// anew.
void WorldData::CleanAllJudge(bool isDaily)
{
    cacheJudgeA.reset();
    cacheJudgeB.reset();
    cacheJudgeC.reset();
    if (isDaily) {
        initAreaTraffic();
    }
}

int32_t WorldData::CountFreeHouseNormal()
{
    return areaFreeHouseNormal ? static_cast<int32_t>(areaFreeHouseNormal->size()) : 0;
}

BookData& WorldData::BookData()
{
    if (!bookData) {
        // The class keyword is needed because inside WorldData the plain name means this method.
        bookData = std::make_shared<class BookData>();
    }
    return *bookData;
}

WeatherData::WeatherType WorldData::GetWeather(AreaName area)
{
    using Type = WeatherData::WeatherType;
    // The order decides: indoors beats everything, the fixed dark zones beat the date, and the
    // date beats the table.
    if (AreaData::IsInside(area)) {
        return Type::Fine;
    }
    const AreaData::WeatherZone zone = AreaData::GetWeatherZone(area);
    const auto zoneValue = static_cast<int32_t>(zone);
    if (zoneValue >= static_cast<int32_t>(AreaData::WeatherZone::ShadyForest) &&
        zoneValue <= static_cast<int32_t>(AreaData::WeatherZone::DarkCave)) {
        // The dark zones have their own fixed kinds, four values further on.
        return static_cast<Type>(zoneValue + 4);
    }
    if (saveData && saveData->Today() && (saveData->Today()->IsStarDay() || saveData->Today()->IsWhiteNight())) {
        return Type::Clear;
    }
    if (!weathers) {
        return Type::Unknown;
    }
    auto it = weathers->find(zone);
    // A zone without an entry, or with a null one, gives Unknown.
    return it != weathers->end() && it->second ? it->second->CurrentWeather() : Type::Unknown;
}

} // namespace kingdom

namespace kingdom {

WeatherData::WeatherType WorldData::CurrentWeather()
{
    const HumanData* player = PlayerData();
    if (!player) {
        return WeatherData::WeatherType::Unknown;
    }
    // The dead view wins over the area, so it is tested before GetWeather.
    if (player->IsDeadViewPC()) {
        return WeatherData::WeatherType::Dead;
    }
    return GetWeather(player->NowArea());
}

WeatherData::Background WorldData::getOutsideBG()
{
    using BG = WeatherData::Background;
    using Zone = AreaData::WeatherZone;
    const HumanData* player = PlayerData();
    // Without a player the zone is Unknown, which falls to the default and leaves the date to
    // decide.
    switch (player ? AreaData::GetWeatherZone(player->NowArea()) : Zone::Unknown) {
    case Zone::ShadyForest:
    case Zone::ShadyCave:
        return BG::Fine;
    case Zone::DuskyForest:
    case Zone::DarkForest:
    case Zone::DuskyCave:
    case Zone::DarkCave:
        return BG::Cloudy;
    default:
        break;
    }
    const GameDate* today = saveData ? saveData->Today().get() : nullptr;
    // Unknown means that nothing is forced, and CurrentBackground then goes on to the table.
    return today && today->IsWhiteNight() ? BG::Fine : BG::Unknown;
}

WeatherData::Background WorldData::CurrentBackground()
{
    using BG = WeatherData::Background;
    const GameDate* today = saveData ? saveData->Today().get() : nullptr;
    // A white night is never shown as night, even when IsNight holds.
    if (today && !today->IsWhiteNight() && (today->IsNight() || today->IsStarDay())) {
        return BG::Night;
    }
    const HumanData* player = PlayerData();
    if (!player) {
        return BG::Unknown;
    }
    // Indoors the zone stays Plain and no forced background applies, so the plain's weather is
    // shown.
    AreaData::WeatherZone zone = AreaData::WeatherZone::Plain;
    if (!AreaData::IsInside(player->NowArea())) {
        if (const BG forced = getOutsideBG(); forced != BG::Unknown) {
            return forced;
        }
        zone = AreaData::GetWeatherZone(player->NowArea());
    }
    if (!weathers) {
        return BG::Unknown;
    }
    const auto it = weathers->find(zone);
    if (it == weathers->end() || !it->second) {
        return BG::Unknown;
    }
    const WeatherData::WeatherType now = it->second->CurrentWeather();
    return now == WeatherData::WeatherType::Fine || now == WeatherData::WeatherType::Clear ? BG::Fine : BG::Cloudy;
}

} // namespace kingdom
