// MapPartsData: which optional parts of an area's scenery show, by kingdom level, day of the year, completed quest, white night, boost and limited event, read from "MapPartsData".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace kingdom {

// A static table read once per process on first use, even when the resource is missing.
class MapPartsData {
public:
    MapPartsData() = delete;

    // One map part's conditions; a zero or missing value sets no condition.
    class Data {
    public:
        // The row of the member name from its object of texts (non-texts read as missing).
        Data(std::string name, const nlohmann::ordered_json& row);

        const std::string& Name() const { return name; }
        int32_t CountryLevelMin() const { return countryLevelMin; }
        // 0: no level condition.
        int32_t CountryLevelMax() const { return countryLevelMax; }
        // The days of the year (1 to 30) that show the part, each once; none: every day.
        const std::optional<std::vector<int32_t>>& Days() const { return days; }
        uint32_t FinishedQuestId() const { return finishedQuestId; }
        bool IsWhiteNight() const { return whiteNight; }
        bool IsBoost() const { return boost; }
        uint32_t EventId() const { return eventId; }

    private:
        std::string name;
        int32_t countryLevelMin = 0;
        int32_t countryLevelMax = 0;
        std::optional<std::vector<int32_t>> days;
        uint32_t finishedQuestId = 0;
        bool whiteNight = false;
        bool boost = false;
        uint32_t eventId = 0;
    };

    // Whether the part of that name shows at the kingdom level on the 0-based day of the year;
    // refBoost tells whether it shows because a boost runs. False for a name without a row and
    // for every name when the resource is missing.
    static bool IsActive(std::string_view name, int32_t countryLevel, int32_t day, bool& refBoost);

    // The rows in the resource's order; made on first use.
    static const std::vector<Data>& Datas();

    // Forgets the rows, so that the next use reads the resource again (tests).
    static void Reset() { datas.reset(); }

private:
    static std::optional<std::vector<Data>> datas;
};

} // namespace kingdom
