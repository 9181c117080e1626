// HistoryData: the chronicle's writers, its entries with their replacement table, the merged display list and "ws_history".
#include "world/HistoryData.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/resources/LanguageSettings.h"
#include "core/resources/ResourceLoad.h"
#include "core/resources/SystemTextExt.h"
#include "core/storage/SaveManager.h"
#include "core/util/StringExt.h"
#include "master/Master.h"
#include "master/MasterHistory.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Debug.h"
#include "society/KingData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using HistoryInfo = HistoryData::HistoryInfo;
using InfoList = HistoryData::InfoList;

// The value of a day's first period of the morning.
int32_t DayValue(int32_t year, int32_t day)
{
    // Entries built from a year and a day all get this one value, so ListAll can find a day's
    // entry by comparing values.
    return GameDate(year, day, GameDate::Hour::Morning, GameDate::Koku::First).Value();
}

// The kingdom clock; null while there is no kingdom.
const GameDate* Clock()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    // The pointer does not own the date; callers use it at once and do not keep it.
    return info ? info->Today().get() : nullptr;
}

// The language's replacement table, read on first use.
struct ReplaceTable {
    // Kept apart from json, so that a table that could not be loaded is not tried again for every
    // line.
    bool read = false;
    // The ordered type keeps the keys in file order, and replaceMessage applies them in that
    // order.
    std::optional<nlohmann::ordered_json> json;
};

ReplaceTable& Replacements()
{
    static ReplaceTable table;
    return table;
}

// Every occurrence of key in text, left to right, becomes value; the inserted text is not searched.
std::string ReplaceAll(std::string_view text, std::string_view key, std::string_view value)
{
    std::string out;
    size_t start = 0;
    // The key must not be empty: it would match at start without moving on, and the loop would
    // never end. As an example, "aaa" with key "aa" and value "b" becomes "ba".
    for (size_t at = text.find(key); at != std::string_view::npos; at = text.find(key, start)) {
        out.append(text.substr(start, at - start));
        out.append(value);
        start = at + key.size();
    }
    out.append(text.substr(start));
    return out;
}

// A missing name reads as empty text. The view points into the caller's string and must not
// outlive it.
std::string_view Text(const std::optional<std::string>& name) { return name ? std::string_view(*name) : std::string_view(); }

// The master rows that pass the test, sorted by the key (ties keep table order).
template <class Test, class Key>
std::vector<const MasterHistory*> SortedRows(Test test, Key key)
{
    // The pointers are borrowed from the master table, which keeps ownership of the rows.
    std::vector<const MasterHistory*> rows;
    for (const std::shared_ptr<MasterHistory>& row : Master::History()) {
        if (row && test(*row)) {
            rows.push_back(row.get());
        }
    }
    std::stable_sort(rows.begin(), rows.end(), [&key](const MasterHistory* a, const MasterHistory* b) { return key(*a) < key(*b); });
    return rows;
}

uint32_t ById(const MasterHistory& row) { return row.HistoryId(); }

// The test is on the finished wording, case included, so ListAll treats a line as a crowning only
// if it holds exactly these words.
bool IsCrowningLine(std::string_view line) { return line.find("was crowned") != std::string_view::npos; }

bool IsDeathLine(std::string_view line)
{
    // Both parts must occur, in either order.
    return line.find("Majesty") != std::string_view::npos && line.find("passed away") != std::string_view::npos;
}

} // namespace

// ---- HistoryInfo ----

HistoryInfo::HistoryInfo(int32_t year, int32_t day, std::string line)
    : when(DayValue(year, day)), msg(std::vector<std::string>{std::move(line)})
{
}

// Without a kingdom clock the entry gets the value 0.
HistoryInfo::HistoryInfo(std::string line)
    : when(Clock() ? Clock()->Value() : 0), msg(std::vector<std::string>{std::move(line)})
{
}

// The value is taken as it is, with its time of day, and an absent list stays absent instead of
// becoming an empty one.
HistoryInfo::HistoryInfo(int32_t when, std::optional<std::vector<std::string>> msg) : when(when), msg(std::move(msg)) {}

GameDate HistoryInfo::Date() const { return GameDate(when); }

int32_t HistoryInfo::Year() const { return GameDate(when).ValueYear(); }

int32_t HistoryInfo::Day() const { return GameDate(when).ValueDay(); }

std::optional<std::string> HistoryInfo::WhenStr() const
{
    const std::optional<std::string> format = SystemTextExt::GetText(SystemText::YearDayFormat2);
    if (!format) {
        return std::nullopt;
    }
    // Days count from 0 inside the game and from 1 on screen, so day 0 is shown as 1.
    return StringExt::FormatText(*format, {std::to_string(Year()), std::to_string(Day() + 1)});
}

std::vector<std::string> HistoryInfo::Messages() const
{
    std::vector<std::string> lines;
    if (!msg) {
        return lines;
    }
    lines.reserve(msg->size());
    for (const std::string& line : *msg) {
        // Replacement happens on each reading and the stored line stays as written, so old entries
        // follow a newly read table. Empty lines are kept, so the number of lines does not change.
        lines.push_back(line.empty() ? line : replaceMessage(line));
    }
    return lines;
}

void HistoryInfo::Append(std::string str)
{
    if (!msg) {
        msg.emplace();
    }
    msg->push_back(std::move(str));
}

void HistoryInfo::Insert(std::string str)
{
    if (!msg) {
        msg.emplace();
    }
    msg->insert(msg->begin(), std::move(str));
}

bool HistoryInfo::CheckMulti(int32_t year, int32_t day, std::string_view str) const
{
    // Empty text counts as present on any day, so ListAll does not append a blank line once its
    // list holds an entry.
    if (str.empty()) {
        return true;
    }
    if (Year() != year || Day() != day) {
        return false;
    }
    // The search runs over the replaced lines, so the caller must pass text that has been through
    // the replacement too.
    const std::vector<std::string> lines = Messages();
    return std::find(lines.begin(), lines.end(), str) != lines.end();
}

std::string HistoryInfo::replaceMessage(std::string_view text)
{
    ReplaceTable& table = Replacements();
    if (!table.read) {
        // Set before the load, so a failed load also counts as done until ResetReplace.
        table.read = true;
        table.json = ResourceLoad::Json(LanguageSettings::GetResourceFileName("", "Replace", ""));
    }
    if (!table.json) {
        return std::string(text);
    }
    // Each key works on the result of the keys before it: with "a" to "b" followed by "b" to "c",
    // the text "a" ends as "c".
    std::string result(text);
    for (const auto& [key, value] : table.json->items()) {
        // An empty key is found in every text, so it does not skip here but reaches the check
        // below.
        if (result.find(key) == std::string::npos) {
            continue;
        }
        // An empty key or a missing value cannot be replaced: the text stays as it came.
        if (key.empty() || value.is_null()) {
            // This returns the original argument, so replacements already made by earlier keys are
            // dropped as well.
            return std::string(text);
        }
        // A value that is not a string goes in as its JSON text, so the number 5 becomes "5".
        result = ReplaceAll(result, key, value.is_string() ? value.get<std::string>() : value.dump());
    }
    return result;
}

void HistoryInfo::ResetReplace() { Replacements() = ReplaceTable(); }

void HistoryInfo::Save5792() const
{
    SaveManager::Write(when);
    SaveManager::Write(msg);
}

std::shared_ptr<HistoryInfo> HistoryInfo::Load5792()
{
    // Dropping the table makes the first line read after a load fetch it again for the language
    // then in use.
    ResetReplace();
    // Read into a local first: as two arguments of one call, the value and the list could be read
    // in either order, and the record has the value first.
    const int32_t when = SaveManager::ReadInt();
    return std::make_shared<HistoryInfo>(when, SaveManager::ReadListString());
}

// ---- Writers ----

void HistoryData::addHistoryToday(std::string str)
{
    const GameDate* today = Clock();
    // The line is dropped silently here. The callers are not told, so a true result from them does
    // not prove that a line was stored.
    if (!today || today->IsBeforeStart()) {
        return;
    }
    // The match is on the full clock value, not the day: lines added at the same moment share an
    // entry, while a later period of that day opens a new one.
    const int32_t now = today->Value();
    const auto it = std::find_if(listHistory.begin(), listHistory.end(),
                                 [now](const std::shared_ptr<HistoryInfo>& entry) { return entry && entry->WhenValue() == now; });
    if (it != listHistory.end()) {
        (*it)->Append(std::move(str));
    } else {
        listHistory.push_back(std::make_shared<HistoryInfo>(now, std::vector<std::string>{std::move(str)}));
    }
    changed = true;
}

bool HistoryData::AddHistoryFixed()
{
    const std::vector<const MasterHistory*> rows = SortedRows([](const MasterHistory& row) { return row.IsToday(); }, ById);
    // The result tells whether the master table has rows for today.
    if (rows.empty()) {
        return false;
    }
    for (const MasterHistory* row : rows) {
        // A row without a message still adds an empty line.
        addHistoryToday(row->Message().value_or(std::string()));
    }
    return true;
}

void HistoryData::AddHistoryMissionComplete(uint32_t mission)
{
    const std::vector<std::shared_ptr<MasterHistory>>& table = Master::History();
    // Only the first matching discovery row in table order is used, while the simple rows further
    // down are all written, by id.
    const auto discover = std::find_if(table.begin(), table.end(), [mission](const std::shared_ptr<MasterHistory>& row) {
        return row && row->IsDiscover(mission);
    });
    if (discover != table.end()) {
        const std::optional<std::string>& form = (*discover)->Message();
        const HumanData* player = WorldData::PlayerData();
        // The line names the player alone: a text that wants more names, or no player, is left out.
        if (!player || testArgCount(form) > 1) {
            engine::Debug::LogWarning("chronicle: the discovery line " + std::to_string((*discover)->HistoryId()) +
                                      " of quest " + std::to_string(mission) + " was not written");
        } else {
            addHistoryToday(StringExt::FormatText(Text(form), {player->FullName()}));
        }
    }
    // These rows are written even when the discovery line was left out, and after it when it was
    // not, so it stands first among the lines of this call.
    for (const MasterHistory* row :
         SortedRows([mission](const MasterHistory& row) { return row.IsSimpleMission(mission); }, ById)) {
        addHistoryToday(row->Message().value_or(std::string()));
    }
}

void HistoryData::KingDead(const HumanData* dead)
{
    const std::shared_ptr<HistoryData>& history = WorldData::History();
    if (!dead || !history) {
        return;
    }
    // The ruler's sex picks the text, and no second name is passed, so the form must ask for
    // exactly one name to be written.
    history->AddHistoryString(dead->IsMale() ? Kind::KingDead : Kind::QueenDead, dead->FullName(), std::nullopt);
}

bool HistoryData::AddHistoryString(Kind kind, const std::optional<std::string>& name,
                                   const std::optional<std::string>& what)
{
    // Callers may pass NewKing for any ruler; the stored ruler decides between king and queen. The
    // new ruler must therefore already be in the king data when this is called. If none is found,
    // the king's text is used.
    if (kind == Kind::NewKing) {
        const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
        const std::shared_ptr<HumanData> ruler = info && info->KingData() ? info->KingData()->Data() : nullptr;
        if (ruler && ruler->IsFemale()) {
            kind = Kind::NewQueen;
        }
    }
    const std::optional<std::string> form = getForm(kind);
    if (!form) {
        return false;
    }
    const int32_t count = testArgCount(form);
    std::string line;
    // A second name is used only if the form wants exactly two. With a form for one name it is
    // ignored; a form for two without it, or a form with no or three placeholders, writes nothing
    // and returns false.
    if (what && count == 2) {
        line = StringExt::FormatText(*form, {name, what});
    } else if (count == 1) {
        line = StringExt::FormatText(*form, {name});
    } else {
        return false;
    }
    addHistoryToday(std::move(line));
    return true;
}

bool HistoryData::AddHistoryBossKill(const std::optional<std::string>& man, const std::optional<std::string>& place,
                                     const std::optional<std::string>& boss)
{
    // All three names have to appear, so a form with fewer placeholders is refused rather than
    // filled in part.
    const std::optional<std::string> form = getForm(Kind::DungeonKillBoss);
    if (!form || testArgCount(form) != 3) {
        return false;
    }
    addHistoryToday(StringExt::FormatText(*form, {man, place, boss}));
    return true;
}

std::optional<std::string> HistoryData::getForm(Kind kind)
{
    switch (kind) {
    case Kind::DungeonSuccess: return SystemTextExt::GetText(SystemText::HistoryDungeonSuccess);
    case Kind::DungeonKillBoss: return SystemTextExt::GetText(SystemText::HistoryDungeonKillBoss);
    case Kind::NewKing: return SystemTextExt::GetText(SystemText::HistoryNewKing);
    case Kind::KingDead: return SystemTextExt::GetText(SystemText::HistoryKingDead);
    case Kind::LoseDragon: return SystemTextExt::GetText(SystemText::HistoryLoseDragon);
    case Kind::NewQueen: return SystemTextExt::GetText(SystemText::HistoryNewQueen);
    case Kind::QueenDead: return SystemTextExt::GetText(SystemText::HistoryQueenDead);
    // Any other kind has no text, which AddHistoryString reports as false.
    default: return std::nullopt;
    }
}

int32_t HistoryData::testArgCount(const std::optional<std::string>& form)
{
    // The closing brace is not searched for, so "{0:x}" counts as well. Placeholders must run on
    // from 0: "{0} beat {1}" gives 2, but "{0} and {2}" gives 1 because the search stops at the
    // missing "{1".
    if (!form || form->find("{0") == std::string::npos) {
        return 0;
    }
    if (form->find("{1") == std::string::npos) {
        return 1;
    }
    return form->find("{2") != std::string::npos ? 3 : 2;
}

// ---- Display ----

InfoList HistoryData::workingHistoryInfo(const InfoList& list)
{
    InfoList flat;
    for (const std::shared_ptr<HistoryInfo>& entry : list) {
        if (!entry) {
            continue;
        }
        for (std::string& line : entry->Messages()) {
            // The new entry is built from year and day, so the time of day is lost and all lines
            // of a day carry the same value. Being new objects, these entries can be changed later
            // without touching the stored chronicle.
            flat.push_back(std::make_shared<HistoryInfo>(entry->Year(), entry->Day(), std::move(line)));
        }
    }
    return flat;
}

InfoList HistoryData::ListAll() const
{
    // 1. The master history up to today, one entry per day.
    InfoList work;
    // Rows sorted by date put the days into work in ascending order, which the search for a later
    // entry in step 2 relies on.
    for (const MasterHistory* row : SortedRows([](const MasterHistory& row) { return row.IsBackDate(); },
                                               [](const MasterHistory& row) { return row.DateValue(); })) {
        const int32_t value = DayValue(row->Year(), row->Day());
        const auto it = std::find_if(work.begin(), work.end(),
                                     [value](const std::shared_ptr<HistoryInfo>& entry) { return entry->WhenValue() == value; });
        std::string line = row->Message().value_or(std::string());
        if (it != work.end()) {
            (*it)->Append(std::move(line));
        } else {
            work.push_back(std::make_shared<HistoryInfo>(row->Year(), row->Day(), std::move(line)));
        }
    }

    // 2. The kingdom's entries: inserted by date while a later entry exists, then appended
    // unless the day already shows the line.
    bool appending = false;
    for (const std::shared_ptr<HistoryInfo>& entry : listHistory) {
        if (!entry) {
            continue;
        }
        std::vector<std::string> lines = entry->Messages();
        if (lines.empty()) {
            continue;
        }
        const int32_t year = entry->Year();
        const int32_t day = entry->Day();
        // Once one entry finds nothing later, the search is over for the rest: the remaining
        // entries go to the end in stored order.
        if (!appending) {
            const int32_t when = entry->WhenValue();
            // With master days 10 and 20, an entry of day 15 goes in before day 20. An entry of
            // day 10 itself goes after the master's, whose value is that of the early morning and
            // so not greater.
            auto later = std::find_if(work.begin(), work.end(),
                                      [when](const std::shared_ptr<HistoryInfo>& w) { return w->WhenValue() > when; });
            if (later != work.end()) {
                for (std::string& line : lines) {
                    // Inserting can invalidate the iterator, so it is taken anew from the result;
                    // the step of one puts the next line behind this one and keeps their order.
                    later = work.insert(later, std::make_shared<HistoryInfo>(year, day, std::move(line))) + 1;
                }
                continue;
            }
            appending = true;
        }
        for (std::string& line : lines) {
            // The line is compared before it is moved into the new entry below; after the move its
            // text could no longer be relied on.
            const bool shown = std::any_of(work.begin(), work.end(), [&](const std::shared_ptr<HistoryInfo>& w) {
                return w->CheckMulti(year, day, line);
            });
            if (!shown) {
                work.push_back(std::make_shared<HistoryInfo>(year, day, std::move(line)));
            }
        }
    }

    // 3. One entry per line.
    const InfoList flat = workingHistoryInfo(work);

    // 4. One entry per day, the later line first; a crowning repeated without a ruler's death
    // between is shown once.
    InfoList output;
    // Holds the last crowning line shown. The same line twice in a row of crownings appears once;
    // with a death line between them, both appear. A different crowning line takes its place.
    std::optional<std::string> crowning;
    for (const std::shared_ptr<HistoryInfo>& entry : flat) {
        // Step 3 gave each entry exactly one line, so there is a first line to read.
        const std::string& line = entry->Lines()->front();
        const bool crowned = IsCrowningLine(line);
        if (crowning && crowned && line == *crowning) {
            continue;
        }
        if (crowned) {
            crowning = line;
        } else if (IsDeathLine(line)) {
            crowning.reset();
        }
        // Only neighbours are merged, so a day's lines must already stand together. Lines a, b, c
        // of one day end up as c, b, a.
        if (!output.empty() && output.back()->Year() == entry->Year() && output.back()->Day() == entry->Day()) {
            const std::shared_ptr<HistoryInfo>& last = output.back();
            // Only the line put in last is compared, so a repeat is dropped when it comes directly
            // after its twin.
            if (last->Lines()->empty() || last->Lines()->front() != line) {
                last->Insert(line);
            }
            continue;
        }
        output.push_back(entry);
    }

    // 5. Nothing was merged: the working list itself.
    return output.size() == work.size() ? work : output;
}

// ---- Record ----

void HistoryData::Save5792() const
{
    // The same capped count is written and used for the loop, so the number announced matches the
    // entries that follow it.
    const size_t count = std::min(listHistory.size(), SaveManager::MaxCount);
    SaveManager::Write(static_cast<uint16_t>(count));
    for (size_t i = 0; i < count; ++i) {
        listHistory[i]->Save5792();
        if (SaveManager::IsError()) {
            break;
        }
    }
}

std::shared_ptr<HistoryData> HistoryData::Load5792()
{
    auto record = std::make_shared<HistoryData>();
    // Filling the list from a record is no change, so the flag starts cleared; addHistoryToday
    // sets it.
    record->changed = false;
    const uint16_t count = SaveManager::ReadUShort();
    // An entry takes at least its value and the list's presence byte.
    constexpr size_t smallestEntry = 5;
    // The count from the record is not enough to go on: with a count of 1000 and 12 bytes left, at
    // most two entries are read before fewer than 5 bytes remain.
    for (uint16_t i = 0; i < count && SaveManager::RemainingLoadBytes() >= smallestEntry; ++i) {
        record->listHistory.push_back(HistoryInfo::Load5792());
    }
    return record;
}

} // namespace kingdom
