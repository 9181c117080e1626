// WeatherData: the weighted draw over the "WeatherData" design data and the one-byte record.
#include "world/calendar/WeatherData.h"

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/resources/ResourceLoad.h"
#include "core/storage/SaveManager.h"
#include "core/util/EngineUtility.h"
#include "core/util/EnumUtility.h"
#include "people/citizen/HumanData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Chooses a weather by following the design data from zone to day to hour and rolling against the
// weights found there. The parsed resource is shared by all WeatherData objects; draw calls
// initialyze itself, so the first draw after ResetResource loads it again. draw may fix the zone
// but leaves the weather to its callers: the zone constructor and UpdateWeather store it,
// CurrentWeather only returns it.
std::optional<nlohmann::ordered_json>& jsonWeather()
{
    static std::optional<nlohmann::ordered_json> resource;
    return resource;
}

// The member of obj named key, else the one named "*"; null unless it is an object.
const nlohmann::ordered_json* entryOrAny(const nlohmann::ordered_json& obj, const std::string& key)
{
    auto it = obj.find(key);
    if (it == obj.end()) {
        it = obj.find("*");
    }
    return it != obj.end() && it->is_object() ? &*it : nullptr;
}

} // namespace

WeatherData::WeatherData() : WeatherData(AreaData::WeatherZone::Unknown) {}

WeatherData::WeatherData(AreaData::WeatherZone zone) : tmpZone(zone)
{
    initialyze();
    curWeather = draw();
}

void WeatherData::initialyze()
{
    if (!jsonWeather()) {
        // A resource that fails to load is kept as an empty object, so it is not read again at
        // each draw and every draw gives Unknown.
        jsonWeather() = ResourceLoad::Json("WeatherData").value_or(nlohmann::ordered_json::object());
    }
}

void WeatherData::ResetResource()
{
    jsonWeather().reset();
}

WeatherData::WeatherType WeatherData::CurrentWeather()
{
    return curWeather != WeatherType::Unknown ? curWeather : draw();
}

bool WeatherData::UpdateWeather(AreaData::WeatherZone zone)
{
    tmpZone = zone;
    curWeather = WeatherType::Unknown;
    curWeather = draw();
    return curWeather != WeatherType::Unknown;
}

WeatherData::WeatherType WeatherData::draw()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const GameDate* today = info ? info->Today().get() : nullptr;
    // The keys count days from 1 while ValueDay counts from 0, so day 0 looks up "1".
    const std::string day = std::to_string((today ? today->ValueDay() : 0) + 1);
    const std::string hour(EnumUtility::GetName(today ? today->ValueHour() : GameDate::Hour::Morning));

    if (tmpZone == AreaData::WeatherZone::Unknown) {
        const HumanData* player = WorldData::PlayerData();
        tmpZone = AreaData::GetWeatherZone(player ? player->NowArea() : WorldData::NewPortArea());
    }

    initialyze();
    const nlohmann::ordered_json& resource = *jsonWeather();
    auto zone = resource.find(std::string(EnumUtility::GetName(tmpZone)));
    if (zone == resource.end() || !zone->is_object()) {
        return WeatherType::Unknown;
    }
    // The "*" fallback works at each level separately. A day that has its own entry but lacks the
    // hour uses the "*" inside that day, not the hour under the "*" day.
    const nlohmann::ordered_json* byDay = entryOrAny(*zone, day);
    const nlohmann::ordered_json* weights = byDay ? entryOrAny(*byDay, hour) : nullptr;
    if (!weights) {
        return WeatherType::Unknown;
    }
    // The entries are tried in file order. With Fine "30" and Rain "70", a roll of 30 drops to 0
    // and gives Fine, while 31 leaves 1, goes on to -69 and gives Rain. If the weights add up to
    // less than the roll, the result is Unknown.
    int32_t roll = EngineUtility::RangeRandom(0, 100);
    for (auto it = weights->begin(); it != weights->end(); ++it) {
        roll -= it->is_string() ? EngineUtility::ParseInt(it->get<std::string>()) : 0;
        if (roll <= 0) {
            return EnumUtility::Parse<WeatherType>(it.key());
        }
    }
    return WeatherType::Unknown;
}

void WeatherData::Save5792() const
{
    SaveManager::Write(static_cast<uint8_t>(curWeather));
}

std::shared_ptr<WeatherData> WeatherData::Load5792()
{
    initialyze();
    // The Loaded constructor skips the draw, whose result the stored byte would replace at once.
    auto record = std::shared_ptr<WeatherData>(new WeatherData(Loaded{}));
    record->curWeather = static_cast<WeatherType>(SaveManager::ReadByte());
    return record;
}

} // namespace kingdom
