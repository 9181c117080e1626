// MapPartsData: the map-part rows of "MapPartsData" and the test of their conditions.
#include "world/areas/MapPartsData.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/resources/ResourceLoad.h"
#include "core/util/EngineUtility.h"
#include "master/Master.h"
#include "master/MasterLimitedEvent.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Debug.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Answers whether a named piece of scenery shows by finding its row and testing the row's
// conditions one after another; the first that fails hides the piece. The rows come from a JSON
// resource that Datas turns into objects on first use and keeps here, so an unset optional means
// not yet read and an empty vector means read without rows. A reference handed out by Datas holds
// only until Reset drops the table.
std::optional<std::vector<MapPartsData::Data>> MapPartsData::datas;

namespace {

// The text under key; empty when it is missing or not a text (the latter logged).
std::string_view partsDataTextOf(const std::string& part, const nlohmann::ordered_json& row, std::string_view key)
{
    // The view returned below points into the row's own string, so it must be used while the JSON
    // still lives.
    auto it = row.find(key);
    if (it == row.end() || it->is_null()) {
        return {};
    }
    if (!it->is_string()) {
        engine::Debug::LogWarning("MapPartsData: '" + part + "." + std::string(key) + "' is not a text");
        return {};
    }
    return it->get_ref<const std::string&>();
}

// "1,15,,15" gives 1 and 15: empty pieces are skipped and a day named twice counts once.
std::vector<int32_t> parseDays(std::string_view text)
{
    std::vector<int32_t> days;
    while (true) {
        const size_t comma = text.find(',');
        const std::string_view piece = text.substr(0, comma);
        if (!piece.empty()) {
            const int32_t day = EngineUtility::ParseInt(piece);
            if (std::find(days.begin(), days.end(), day) == days.end()) {
                days.push_back(day);
            }
        }
        if (comma == std::string_view::npos) {
            break;
        }
        text.remove_prefix(comma + 1);
    }
    return days;
}

} // namespace

MapPartsData::Data::Data(std::string name, const nlohmann::ordered_json& row) : name(std::move(name))
{
    // The fields then keep their defaults, which set no condition; Datas skips such a row so that
    // it does not show everywhere.
    if (!row.is_object()) {
        return;
    }
    // The parameter has been moved from by now, so the member is read instead.
    const std::string& part = this->name;
    countryLevelMin = EngineUtility::ParseInt(partsDataTextOf(part, row, "country_level_min"));
    countryLevelMax = EngineUtility::ParseInt(partsDataTextOf(part, row, "country_level_max"));
    const std::string_view dayText = partsDataTextOf(part, row, "days");
    // An empty text leaves the list unset, which means every day, whereas "," gives a set but
    // empty list that no day matches.
    if (!dayText.empty()) {
        days = parseDays(dayText);
    }
    finishedQuestId = EngineUtility::ParseUInt(partsDataTextOf(part, row, "finished_quest_id"));
    whiteNight = EngineUtility::ParseBool(partsDataTextOf(part, row, "white_night"));
    boost = EngineUtility::ParseBool(partsDataTextOf(part, row, "boost"));
    eventId = EngineUtility::ParseUInt(partsDataTextOf(part, row, "event_id"));
}

const std::vector<MapPartsData::Data>& MapPartsData::Datas()
{
    if (!datas) {
        // Made before reading, so that a missing resource is not looked for again.
        datas.emplace();
        if (auto resource = ResourceLoad::Json("MapPartsData")) {
            for (const auto& [name, row] : resource->items()) {
                // Skipping the row is what hides the part, since IsActive answers false for a name
                // it does not find.
                if (!row.is_object()) {
                    engine::Debug::LogWarning("MapPartsData: the part '" + name + "' is not an object and stays hidden");
                    continue;
                }
                datas->emplace_back(name, row);
            }
        }
    }
    return *datas;
}

bool MapPartsData::IsActive(std::string_view name, int32_t countryLevel, int32_t day, bool& refBoost)
{
    refBoost = false;
    const std::vector<Data>& rows = Datas();
    auto found = std::find_if(rows.begin(), rows.end(), [&](const Data& row) { return row.Name() == name; });
    if (found == rows.end()) {
        return false;
    }
    const Data& row = *found;
    // This tests the year alone; the day of the white night has to come from the row's own day
    // list.
    if (row.IsWhiteNight()) {
        const auto& info = WorldData::SaveData();
        if (!info || !info->Today() || !info->Today()->IsDDCupYear()) {
            return false;
        }
    }
    if (row.IsBoost() && !WorldData::IsBoost()) {
        return false;
    }
    // The upper bound switches on the whole test: a row with minimum 3 and no maximum shows at
    // level 0, while 3 to 5 refuses 2 and 6.
    if (row.CountryLevelMax() != 0 && (countryLevel > row.CountryLevelMax() || countryLevel < row.CountryLevelMin())) {
        return false;
    }
    // The list counts from 1 and the argument from 0, so day 14 looks for 15; the wider type keeps
    // the addition from overflowing.
    if (row.Days() && std::find(row.Days()->begin(), row.Days()->end(), static_cast<int64_t>(day) + 1) == row.Days()->end()) {
        return false;
    }
    if (row.FinishedQuestId() != 0) {
        const HumanData* player = WorldData::PlayerData();
        if (!player || !player->IsCompletedQuest(row.FinishedQuestId(), false)) {
            return false;
        }
    }
    if (row.EventId() != 0) {
        const MasterLimitedEvent* current = Master::GetLimitedEventRecord();
        if (!current || current->EventId() != row.EventId()) {
            return false;
        }
    }
    // Reached only after every condition held, so each early return leaves the flag false.
    refBoost = row.IsBoost();
    return true;
}

} // namespace kingdom
