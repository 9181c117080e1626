// ScheduleSystem: loading the schedule rows and the "EventName" table, today's rows and their lookups, the reserved-event cache and the guide test.
#include "events/ScheduleSystem.h"

#include <array>

#include <nlohmann/json.hpp>

#include "core/resources/LanguageSettings.h"
#include "core/resources/ResourceLoad.h"
#include "core/resources/SystemTextExt.h"
#include "core/util/EngineUtility.h"
#include "core/util/EnumUtility.h"
#include "events/schedule/ScheduleData.h"
#include "platform/engine/Debug.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/calendar/WeddingData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Turns the schedule text into row objects, keeps the day's share of them and answers questions by
// label. initialLoad fills listEvents and dicEvents and has to run first; createTodayList then
// filters listEvents into listTodays, whose entries are the same row objects, not copies.
// GetEventArea walks the whole list, TestTodayEvent the day's rows, and the text lookups go
// through getEventName into the JSON table. Before loading, these lookups answer with nothing,
// unknown or a default.
constexpr std::string_view scheduleResource = "Schedule";
constexpr std::string_view eventNameResource = "EventName";

// The words of a line split at every single space, empty words kept.
std::vector<std::string> splitWords(const std::string& line)
{
    // Two spaces in a row give an empty word between them, and a space at the end of the line
    // gives an empty last word. A stray space thus raises the word count, and initialLoad drops
    // the line.
    std::vector<std::string> words;
    size_t start = 0;
    for (size_t at = line.find(' '); at != std::string::npos; at = line.find(' ', start)) {
        words.push_back(line.substr(start, at - start));
        start = at + 1;
    }
    words.push_back(line.substr(start));
    return words;
}

} // namespace

void ScheduleSystem::initialLoad()
{
    listEvents.emplace();
    for (const std::string& line : ResourceLoad::Textlines(scheduleResource).value_or(std::vector<std::string>{})) {
        if (line.empty() || line.front() == '#') {
            continue;
        }
        std::vector<std::string> words = splitWords(line);
        // This test also guards the move below, which writes into a fixed-size array and checks no
        // bound of its own.
        if (words.size() != std::tuple_size_v<ScheduleData::Words>) {
            continue;
        }
        ScheduleData::Words row;
        std::move(words.begin(), words.end(), row.begin());
        listEvents->push_back(std::make_shared<ScheduleData>(std::move(row)));
    }
    std::optional<nlohmann::ordered_json> table = ResourceLoad::Json(LanguageSettings::GetResourceFileName("", eventNameResource, ""));
    // A reload that finds no table drops the old one, so texts of a previously chosen language do
    // not linger.
    dicEvents = table ? std::make_shared<const nlohmann::ordered_json>(std::move(*table)) : nullptr;
}

void ScheduleSystem::createTodayList(const GameDate& today)
{
    // A day without matching rows leaves an empty list, not an absent one. TestReserve tells the
    // two apart: it gives up at once on an absent list.
    listTodays.emplace();
    for (const std::shared_ptr<ScheduleData>& row : listEvents.value_or(RowList{})) {
        if (row && row->IsToday(today)) {
            listTodays->push_back(row);
        }
    }
}

std::shared_ptr<ScheduleData> ScheduleSystem::TestTodayEvent(EventLabel label) const
{
    if (!listTodays) {
        return nullptr;
    }
    if (label == EventLabel::MarriagePartA || label == EventLabel::MarriagePartB) {
        const std::shared_ptr<WeddingData>& weddings = WorldData::WeddingSchedules();
        if (!weddings || !weddings->Today()) {
            return nullptr;
        }
    }
    // A row of the label whose window is closed does not end the search, so a later row with the
    // same label can still match.
    for (const std::shared_ptr<ScheduleData>& row : *listTodays) {
        if (row && row->GetLabel() == label && row->TestGayaTime()) {
            return row;
        }
    }
    return nullptr;
}

AreaName ScheduleSystem::GetEventArea(EventLabel label) const
{
    if (listEvents) {
        for (const std::shared_ptr<ScheduleData>& row : *listEvents) {
            if (row && row->GetLabel() == label) {
                return row->GetArea();
            }
        }
    }
    return AreaName::unknown;
}

std::optional<std::string> ScheduleSystem::getEventName(EventLabel label, std::string_view opt) const
{
    if (!dicEvents) {
        return std::nullopt;
    }
    const std::string key(EnumUtility::GetName(label));
    const auto entry = dicEvents->find(key);
    if (entry == dicEvents->end()) {
        return std::nullopt;
    }
    // The table holds objects of strings; anything else reads as missing.
    if (!entry->is_object()) {
        engine::Debug::LogWarning("EventName: the entry " + key + " is not an object");
        return std::nullopt;
    }
    const auto value = entry->find(opt);
    if (value == entry->end()) {
        return std::nullopt;
    }
    if (!value->is_string()) {
        engine::Debug::LogWarning("EventName: " + key + "." + std::string(opt) + " is not a text");
        return std::nullopt;
    }
    return value->get<std::string>();
}

std::string ScheduleSystem::GetTitle(EventLabel label) const
{
    const std::optional<std::string> title = getEventName(label, "title");
    if (title && !title->empty()) {
        return *title;
    }
    return SystemTextExt::GetText(SystemText::Event).value_or(std::string());
}

AreaName ScheduleSystem::GetArea(EventLabel label) const
{
    const std::optional<std::string> area = getEventName(label, "area");
    return area ? EnumUtility::Parse<AreaName>(*area) : AreaName::unknown;
}

bool ScheduleSystem::IsSpectator(EventLabel label) const
{
    const std::optional<std::string> spectator = getEventName(label, "spectator");
    // Missing and empty texts are settled before parsing because the default here is true;
    // IsEnableCancel falls back to false instead.
    return !spectator || spectator->empty() || EngineUtility::ParseBool(*spectator);
}

bool ScheduleSystem::IsEnableCancel(EventLabel label) const
{
    const std::optional<std::string> cancel = getEventName(label, "cancel");
    return cancel && EngineUtility::ParseBool(*cancel);
}

void ScheduleSystem::CleanupCacheEventReserve()
{
    // An absent cache makes the next TestReserve that uses it collect the reserved citizens anew.
    cacheEventReserve.reset();
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    // Check rebuilds the day's rows at this same period. Doing it here too lets a reservation
    // asked before that step see the new day's rows and not yesterday's.
    if (info && info->Today() && info->Today()->ValueHour() == GameDate::Hour::Morning &&
        info->Today()->ValueKoku() == GameDate::Koku::First) {
        createTodayList(*info->Today());
    }
}


bool ScheduleSystem::TestCollisionGuideEvent() const
{
    if (WorldData::IsGuideView() || WorldData::IsWarpEvent()) {
        return false;
    }
    return !IsSkipTimeEvent();
}

} // namespace kingdom
