// TutorialData: raising an ID through its row's tests, the hook lists, the guide queue and the save record.
#include "ui/framework/TutorialData.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "core/resources/ResourceLoad.h"
#include "core/storage/SaveManager.h"
#include "core/util/EnumUtility.h"
#include "people/citizen/HumanData.h"
#include "ui/framework/root/AbstractRoot.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

template <class T>
std::optional<T> parseDecimal(std::string_view text)
{
    // A text must be a number from its first to its last character. "4x" stops before the x, an
    // empty text has no digits, "-1" is refused for an unsigned type, and a number too large for T
    // is an error. All four give none, not a partial value.
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// The parts are views into the given text, so that text must outlive them. Empty parts are kept:
// "a,,b" gives three and an empty text gives one, so the result has at least one part.
std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    size_t from = 0;
    while (true) {
        const size_t at = text.find(separator, from);
        parts.push_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) {
            return parts;
        }
        from = at + 1;
    }
}

// Rows are keyed by the ID's number and not its name, so Trap1st is found under "15".
std::string idName(TutorialData::ID id) { return std::to_string(static_cast<int32_t>(id)); }

} // namespace

TutorialData::TutorialData(bool /*load*/)
{
    // Overrides the member default of true: a record just read matches the file, so it has nothing
    // to write.
    isChanged = false;
    const uint16_t count = SaveManager::ReadUShort();
    // A refused count returns before the reserve and leaves a valid record with nothing finished.
    if (!SaveManager::CheckCount(count, 2)) {
        return;
    }
    listFinished.reserve(count);
    for (uint16_t i = 0; i < count; ++i) {
        listFinished.push_back(static_cast<ID>(SaveManager::ReadUShort()));
    }
}

// The bool's value is ignored; it just picks the reading constructor, which reads from the save
// file SaveManager has open at that moment.
std::shared_ptr<TutorialData> TutorialData::Load5792() { return std::make_shared<TutorialData>(true); }

// The record is a 16-bit count followed by one 16-bit number for each ID, in the order they were
// finished. The change marks stay as they are.
void TutorialData::Save5792() const
{
    if (listFinished.empty()) {
        SaveManager::Write(static_cast<uint16_t>(0));
        return;
    }
    SaveManager::Write(static_cast<uint16_t>(listFinished.size()));
    for (ID id : listFinished) {
        if (SaveManager::IsError()) {
            return;
        }
        SaveManager::Write(static_cast<uint16_t>(id));
    }
}

bool TutorialData::IsFinished(ID id) const
{
    return std::find(listFinished.begin(), listFinished.end(), id) != listFinished.end();
}

// Loads the rows once. When the resource is absent or not a JSON object, dicTutorial stays null
// and the next call tries again. The cached row points into the document, so both cache fields are
// cleared whenever a load is tried.
bool TutorialData::setup()
{
    if (!dicTutorial) {
        if (std::optional<nlohmann::ordered_json> json = ResourceLoad::Json("TutorialData"); json && json->is_object()) {
            dicTutorial = std::make_shared<const nlohmann::ordered_json>(std::move(*json));
        }
        cacheId.reset();
        cacheData = nullptr;
    }
    return dicTutorial != nullptr;
}

// Remembers the last row found, because one raise reads several values of the same ID. The pointer
// stays valid as long as dicTutorial holds the document. A miss is not remembered and leaves the
// earlier cache entry in place.
const nlohmann::ordered_json* TutorialData::getTutorialData(ID id)
{
    if (cacheData && cacheId == id) {
        return cacheData;
    }
    if (!dicTutorial) {
        return nullptr;
    }
    const auto it = dicTutorial->find(idName(id));
    if (it == dicTutorial->end() || !it->is_object()) {
        return nullptr;
    }
    cacheId = id;
    cacheData = &*it;
    return cacheData;
}

// A missing row, a missing key and an empty text all read as absent, which most tests take as no
// condition. A value of another type, such as the bare number 4, is damaged, and every test that
// reads it fails.
TutorialData::RowValue TutorialData::getTutorialString(ID id, std::string_view key)
{
    const nlohmann::ordered_json* row = getTutorialData(id);
    if (!row) {
        return {};
    }
    const auto it = row->find(key);
    if (it == row->end()) {
        return {};
    }
    if (!it->is_string()) {
        return {std::nullopt, true};
    }
    std::string text = it->get<std::string>();
    if (text.empty()) {
        return {};
    }
    return {std::move(text), false};
}

std::optional<uint32_t> TutorialData::getTutorialValue(ID id, std::string_view key)
{
    const RowValue value = getTutorialString(id, key);
    if (value.damaged) {
        return std::nullopt;
    }
    return value.text ? parseDecimal<uint32_t>(*value.text) : std::optional<uint32_t>(0);
}

// May be called before any raise, so it loads the rows itself. A damaged guide reads as 0 here,
// while Panel refuses to fire on one.
uint32_t TutorialData::GetTutorialGuide(ID id)
{
    setup();
    return getTutorialValue(id, keyGuide).value_or(0);
}

// Passes without a mission. Otherwise the quest must be among the current ones, and any text under
// "report" asks in addition that IsAchievement holds for it.
bool TutorialData::testQuest(HumanData* me, ID id)
{
    const std::optional<uint32_t> mission = getTutorialMission(id);
    if (!mission) {
        return false;
    }
    if (*mission == 0) {
        return true;
    }
    QuestData* quests = me->Quests();
    if (!quests || !quests->ListCurrent()) {
        return false;
    }
    for (const QuestData::Current& current : *quests->ListCurrent()) {
        if (current.QuestID() != *mission) {
            continue;
        }
        const RowValue report = getTutorialString(id, keyReport);
        if (report.damaged) {
            return false;
        }
        return !report.text || quests->IsAchievement(me, *mission);
    }
    return false;
}

// A year or day of 0, or an absent one, matches any date, and an absent hour matches any part of
// the day.
bool TutorialData::testDate(ID id)
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const GameDate* today = info ? info->Today().get() : nullptr;
    const std::optional<uint32_t> year = getTutorialValue(id, keyYear);
    const std::optional<uint32_t> day = getTutorialValue(id, keyDay);
    const RowValue hour = getTutorialString(id, keyHour);
    if (!today || !year || !day || hour.damaged) {
        return false;
    }
    if (*year != 0 && static_cast<int64_t>(*year) != today->ValueYear()) {
        return false;
    }
    // Rows count days from 1 and ValueDay counts from 0, so "4" matches index 3. The 64-bit casts
    // keep a large unsigned value from turning negative in the comparison.
    if (*day != 0 && static_cast<int64_t>(*day) != static_cast<int64_t>(today->ValueDay()) + 1) {
        return false;
    }
    return !hour.text || EnumUtility::Parse<GameDate::Hour>(*hour.text) == today->ValueHour();
}

// One matching token is enough. Someone not living passes whatever the row names, but testItems
// and testSingle then stop the raise.
bool TutorialData::testArea(HumanData* me, ID id)
{
    const RowValue area = getTutorialString(id, keyArea);
    if (area.damaged) {
        return false;
    }
    if (!me->IsLiving() || !area.text) {
        return true;
    }
    const std::string_view now = EnumUtility::GetName(me->NowArea());
    for (std::string_view token : split(*area.text, ',')) {
        // "MyHome" is no area name; it asks whether the player has arrived at their own home,
        // wherever that is.
        if (token == keyMyHome && me->IsArrivedHome()) {
            return true;
        }
        if (!token.empty() && token == now) {
            return true;
        }
    }
    return false;
}

// Every readable pair of "item:count" must be held. Someone not living fails even when the row
// names no items.
bool TutorialData::testItems(HumanData* me, ID id)
{
    const RowValue items = getTutorialString(id, keyItem);
    if (!me->IsLiving() || items.damaged) {
        return false;
    }
    if (!items.text) {
        return true;
    }
    for (std::string_view token : split(*items.text, ',')) {
        const std::vector<std::string_view> parts = split(token, ':');
        // A token without a colon asks nothing, while a pair whose halves are not both numbers
        // fails the whole test.
        if (parts.size() < 2) {
            continue;
        }
        const std::optional<uint32_t> item = parseDecimal<uint32_t>(parts[0]);
        const std::optional<int32_t> count = parseDecimal<int32_t>(parts[1]);
        if (!item || !count) {
            return false;
        }
        // Item 0 or a count of 0 or less asks nothing. In "2500:2,0:1,x" the one real demand is
        // two of item 2500.
        if (*item != 0 && *count > 0 && me->CountItem(*item) < *count) {
            return false;
        }
    }
    return true;
}

// The presence of a text decides, not its value: "0" marks a row as single just as "1" does.
// Direct and hook raises therefore never answer the same row.
bool TutorialData::testSingle(HumanData* me, ID id, bool single)
{
    const RowValue value = getTutorialString(id, keySingle);
    if (!me->IsLiving() || value.damaged) {
        return false;
    }
    return value.text.has_value() == single;
}

// Compares a kingdom-wide counter with the row's number. The test applies when both keys have a
// text; with one of them alone it passes.
bool TutorialData::testCount(ID id)
{
    const RowValue target = getTutorialString(id, keyTarget);
    const RowValue count = getTutorialString(id, keyCount);
    if (target.damaged || count.damaged) {
        return false;
    }
    if (!target.text || !count.text) {
        return true;
    }
    const std::optional<int32_t> need = parseDecimal<int32_t>(*count.text);
    if (!need) {
        return false;
    }
    const auto condition = EnumUtility::Parse<AchievementData::Condition>(*target.text);
    const std::shared_ptr<AchievementData>& achievement = WorldData::Achievement();
    // Without an achievement record the counter is taken as 0.
    return (achievement ? achievement->CurrentCount(condition) : 0) >= *need;
}

// First come the checks on the player, the date and the finished list, then the row's tests, and
// the effects last. A raise that fails has recorded nothing and has not run or queued the
// callback, so the same ID can be tried again later.
bool TutorialData::Panel(HumanData* me, ID id, CloseDelegate closeDelegate, bool single)
{
    if (!me || !me->IsPlayer() || me->IsDeadViewPC()) {
        return false;
    }
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const GameDate* today = info ? info->Today().get() : nullptr;
    if (!today || today->IsBeforeStart()) {
        return false;
    }
    if (IsFinished(id) || !setup()) {
        return false;
    }
    if (!testQuest(me, id) || !testDate(id) || !testArea(me, id) || !testItems(me, id) ||
        !testSingle(me, id, single) || !testCount(id)) {
        return false;
    }
    // Read before anything is recorded, so a damaged guide number leaves the ID unfinished.
    const std::optional<uint32_t> guide = getTutorialValue(id, keyGuide);
    if (!guide) {
        return false;
    }
    isChanged = true;
    // Recorded before the callback can run, so a save started from the callback already includes
    // this ID, and a second raise from it is refused.
    listFinished.push_back(id);
    AbstractRoot* root = AbstractRoot::Find();
    // The callback takes exactly one way: into the queue with the guide, or run here. A row with a
    // guide but no root on screen takes the second.
    if (*guide != 0 && root) {
        root->StackGuidePanel(*guide, std::move(closeDelegate));
    } else if (closeDelegate) {
        // Whoever waits for the guide to close (a server save) goes on now.
        closeDelegate();
    }
    return true;
}

// Collects the IDs of rows that carry at least one of the keys. The ordered JSON keeps the
// resource's order, and that becomes the order in which a hook raises them.
std::vector<TutorialData::ID> TutorialData::pickupList(std::initializer_list<std::string_view> keys)
{
    std::vector<ID> list;
    if (!setup()) {
        return list;
    }
    for (auto it = dicTutorial->begin(); it != dicTutorial->end(); ++it) {
        if (!it->is_object()) {
            continue;
        }
        bool carries = false;
        for (std::string_view key : keys) {
            carries = carries || it->contains(key);
        }
        if (!carries) {
            continue;
        }
        const ID id = EnumUtility::Parse<ID>(it.key());
        // Two row keys that parse to the same ID give one entry.
        if (std::find(list.begin(), list.end(), id) == list.end()) {
            list.push_back(id);
        }
    }
    return list;
}

// Static, so it raises on the record WorldData holds, which need not be the object whose hook was
// called. Each ID is raised as a hook raise without a callback.
void TutorialData::groupPanels(HumanData* pc, const std::vector<ID>& list)
{
    const std::shared_ptr<TutorialData>& record = WorldData::TutorialInfo();
    if (!pc || !pc->IsPlayer() || list.empty() || !record) {
        return;
    }
    for (ID id : list) {
        record->Panel(pc, id, nullptr, false);
    }
}

void TutorialData::ChangeTime()
{
    // An empty list counts as not built yet, so with no matching row the rows are searched again
    // at each call. The mission key is in all three hook lists, so a row with just a mission is
    // tried by each hook, and a row with both a day and an area by two of them.
    if (listTime.empty()) {
        listTime = pickupList({keyYear, keyDay, keyHour, keyMission});
    }
    groupPanels(WorldData::PlayerData(), listTime);
}

void TutorialData::EnterArea(HumanData* pc)
{
    if (listArea.empty()) {
        listArea = pickupList({keyArea, keyMission});
    }
    groupPanels(pc, listArea);
}

void TutorialData::GetItem(HumanData* pc)
{
    // Checked here as well as in groupPanels, so that items gained by other citizens do not build
    // the list.
    if (!pc || !pc->IsPlayer()) {
        return;
    }
    if (listItem.empty()) {
        listItem = pickupList({keyItem, keyMission});
    }
    groupPanels(pc, listItem);
}

void TutorialData::GetAchievement(HumanData* pc, AchievementData::Kind kind)
{
    if (kind == AchievementData::Kind::FirstDungeon_1) {
        // A direct raise, so the row for ClearWood must carry "single" to fire.
        Panel(pc, ID::ClearWood, nullptr, true);
    }
}

} // namespace kingdom
