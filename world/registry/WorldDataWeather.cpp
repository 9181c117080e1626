// WorldData: the weather of the zones, its draws and the weather file "ws_weather".
#include "world/registry/WorldData.h"

#include "core/storage/SaveManager.h"
#include "economy/FarmData.h"
#include "economy/GardenData.h"
#include "world/calendar/WeatherData.h"

namespace kingdom {

// Makes one record for each zone from Plain to DarkCave, both included, so the zones between them
// must stay consecutive enum values. The old table is replaced only once the new one is complete.
void WorldData::initWeathers()
{
    WeatherMap table;
    for (int32_t zone = static_cast<int32_t>(AreaData::WeatherZone::Plain);
         zone <= static_cast<int32_t>(AreaData::WeatherZone::DarkCave); ++zone) {
        const auto key = static_cast<AreaData::WeatherZone>(zone);
        table.emplace(key, std::make_shared<WeatherData>(key));
    }
    weathers = std::move(table);
    changedWeather = true;
}

// Draws first and tends second: GetWeather then answers with the new weather, so a plot gets its
// care from this draw and not from the one before.
void WorldData::UpdateWeathers()
{
    if (!weathers) {
        return;
    }
    for (auto it = weathers->begin(); it != weathers->end(); ++it) {
        // The zone is passed in from the map key because a record read from the file does not know
        // its zone until its first draw.
        if (it->second && it->second->UpdateWeather(it->first)) {
            changedWeather = true;
        }
    }
    // Rain and snow tend every plot of the farms in their zones, each farm its own plots.
    if (!farmDatas) {
        return;
    }
    for (const std::shared_ptr<FarmData::FarmInfo>& farm : farmDatas->AllFarms()) {
        if (!farm) {
            continue;
        }
        const WeatherData::WeatherType weather = GetWeather(farm->Area());
        if (weather != WeatherData::WeatherType::Rain && weather != WeatherData::WeatherType::Snow) {
            continue;
        }
        for (const auto& [type, plots] : farm->Blocks()) {
            for (const std::shared_ptr<GardenData>& plot : plots) {
                if (plot) {
                    plot->Care();
                }
            }
        }
    }
}

// Writes the count, then a zone byte and a weather byte per entry. Null records are left out of
// both passes, so the count always matches the entries that follow.
void WorldData::writeWeathers5792()
{
    int32_t count = 0;
    if (weathers) {
        for (const auto& [zone, weather] : *weathers) {
            count += weather ? 1 : 0;
        }
    }
    SaveManager::Write(count);
    if (!weathers) {
        return;
    }
    for (const auto& [zone, weather] : *weathers) {
        if (weather) {
            SaveManager::Write(static_cast<uint8_t>(zone));
            weather->Save5792();
        }
    }
}

std::optional<WorldData::WeatherMap> WorldData::readWeathers5792()
{
    const int32_t count = SaveManager::ReadInt();
    // An entry is its zone byte and the weather's one byte.
    if (count == 0 || !SaveManager::CheckCount(count, 2)) {
        return std::nullopt;
    }
    WeatherMap table;
    for (int32_t i = 0; i < count && !SaveManager::IsError(); ++i) {
        const auto zone = static_cast<AreaData::WeatherZone>(SaveManager::ReadByte());
        // If a zone occurs twice, the later entry wins.
        table.insert_or_assign(zone, WeatherData::Load5792());
    }
    return table;
}

bool WorldData::saveWeathers5792()
{
    // False can also mean that nothing had changed and no file was needed.
    if (!changedWeather) {
        return false;
    }
    changedWeather = false;
    if (!SaveManager::CreateOpen(GetSaveFileName(SaveFileName::Weather), true)) {
        return false;
    }
    writeWeathers5792();
    return SaveManager::CloseSave();
}

bool WorldData::loadWeathers5792()
{
    weathers.reset();
    switch (openSlotFile(SaveFileName::Weather)) {
    case SlotRead::Open:
        weathers = readWeathers5792();
        // The table is kept only if the file also ends well; otherwise what was read so far is
        // dropped.
        if (!endSlotFile(SaveFileName::Weather, "the weathers")) {
            weathers.reset();
            return false;
        }
        break;
    case SlotRead::Missing:
        logSlotFileReset(SaveFileName::Weather, "the weathers");
        break;
    case SlotRead::Unreadable:
        return false;
    }
    // Reached with a missing file as well as an empty one: the world then starts with newly drawn
    // weather.
    if (!weathers || weathers->empty()) {
        initWeathers();
        UpdateWeathers();
    }
    // initWeathers and UpdateWeathers set the flag, so it is cleared last; from here on it stands
    // for changes made after the load.
    changedWeather = false;
    return true;
}

} // namespace kingdom
