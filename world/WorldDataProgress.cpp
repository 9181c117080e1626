// WorldData: the farm table, the cached judges, the free-house count, the book reader and the weather of an area.
#include "world/WorldData.h"

#include "economy/FarmData.h"
#include "world/BookData.h"
#include "world/GameDate.h"
#include "world/SaveInfo.h"
#include "world/WeatherData.h"

namespace kingdom {

void WorldData::InitializeGarden()
{
    farmDatas = std::make_shared<FarmData>();
}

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
        bookData = std::make_shared<class BookData>();
    }
    return *bookData;
}

WeatherData::WeatherType WorldData::GetWeather(AreaName area)
{
    using Type = WeatherData::WeatherType;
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
    return it != weathers->end() && it->second ? it->second->CurrentWeather() : Type::Unknown;
}

} // namespace kingdom
