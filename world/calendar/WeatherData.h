// WeatherData: the current weather of one weather zone, drawn from the design data "WeatherData" by day of the year and part of the day.
#pragma once

#include <cstdint>
#include <memory>

#include "core/util/EnumTable.h"
#include "world/areas/AreaData.h"

namespace kingdom {

class WeatherData {
public:
#define KINGDOM_WEATHER_TYPE(X)                                                                      \
    X(Unknown, 0) X(Fine, 1) X(Clear, 2) X(Cloudy, 3) X(Rain, 4) X(Snow, 5) X(Mist, 6) X(Fog, 7)       \
    X(Dead, 8) X(ShadyForest, 9) X(DuskyForest, 10) X(DarkForest, 11) X(ShadyCave, 12)                 \
    X(DuskyCave, 13) X(DarkCave, 14)
    KINGDOM_ENUM_IN_CLASS(WeatherType, uint8_t, KINGDOM_WEATHER_TYPE)
#undef KINGDOM_WEATHER_TYPE

    // The sky backdrop variants of a field; scenes name the variant children after them in lower case.
#define KINGDOM_WEATHER_BACKGROUND(X) X(Unknown, 0) X(Fine, 1) X(Cloudy, 2) X(Night, 3)
    KINGDOM_ENUM_IN_CLASS(Background, int32_t, KINGDOM_WEATHER_BACKGROUND)
#undef KINGDOM_WEATHER_BACKGROUND

    // Zone Unknown (the zone of the player's area, fixed at the next draw), drawn at once.
    WeatherData();
    // The weather of that zone, drawn at once.
    explicit WeatherData(AreaData::WeatherZone zone);

    AreaData::WeatherZone Zone() const { return tmpZone; }
    // The stored weather; while it is Unknown a fresh draw, returned without storing.
    WeatherType CurrentWeather();
    // Sets the zone, draws anew and stores the draw; true when it gave a weather.
    bool UpdateWeather(AreaData::WeatherZone zone);

    // The weather as one byte.
    void Save5792() const;
    // The stored weather with the zone Unknown.
    static std::shared_ptr<WeatherData> Load5792();

    // Reads the resource once; ResetResource drops it (tests, a language change).
    static void initialyze();
    static void ResetResource();

private:
    struct Loaded {};
    explicit WeatherData(Loaded) {}
    WeatherType draw();

    AreaData::WeatherZone tmpZone = AreaData::WeatherZone::Unknown;
    WeatherType curWeather = WeatherType::Unknown;
};

} // namespace kingdom
