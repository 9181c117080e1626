// Master: the cache date index "c_index" and the enciphered cache file of each table.
#include <algorithm>

#include "core/storage/FileSystem.h"
#include "core/system/GameSystem.h"
#include "core/util/EnumUtility.h"
#include "master/Master.h"

namespace kingdom {

namespace {

// Keeps a date per table in an in-memory list and mirrors it to an enciphered file, so a later
// check can tell whether the cached copy of a table is still current. Start-up reads the list and
// fills its gaps with the initial date. A save writes the table's own file and then advances its
// date, while an unreadable table file sets the date back to the initial one. Dates otherwise move
// forward, and the functions here that change the stored list rewrite the index file as a whole.
constexpr std::string_view cashIndexType = "CashIndex";

} // namespace

void Master::initCashIndex()
{
    // Emptied before the file system is asked for, so without one the list holds just the initial
    // dates added below.
    cashIndex.clear();
    if (FileSystem* fs = FileSystem::Current()) {
        if (auto stored = fs->ReadCryptoObj(fileNameCashIndex, true)) {
            if (const auto* list = stored->Get<engine::SerialValue::List>()) {
                for (const auto& item : *list) {
                    const auto* object = item.Get<std::shared_ptr<engine::SerialObject>>();
                    if (!object || !*object) {
                        // One entry that is no object, or lacks a readable key or date, is dropped
                        // without losing the rest; its table then gets the initial date below.
                        continue;
                    }
                    engine::SerialInfo info(**object);
                    const auto* key = info.Find("key");
                    const auto* date = info.Find("date");
                    auto keyText = key ? key->ToString() : std::nullopt;
                    auto dateText = date ? date->ToString() : std::nullopt;
                    if (keyText && dateText) {
                        cashIndex.push_back({std::move(*keyText), std::move(*dateText)});
                    }
                }
            }
        }
    }
    bool changed = false;
    for (int32_t i = 0; i < TypeCount; ++i) {
        // The call stands left of || so that it runs for each type; the other way round, the first
        // change would stop the remaining types from being added. A stored date at or after the
        // initial one is kept.
        changed = SetCashDate(static_cast<Type>(i), InitialDate) || changed;
    }
    if (changed) {
        writeCashIndex();
    }
}

bool Master::writeCashIndex()
{
    FileSystem* fs = FileSystem::Current();
    if (!fs) {
        return false;
    }
    engine::SerialValue::List list;
    for (const auto& entry : cashIndex) {
        engine::SerialObject object;
        object.type = std::string(cashIndexType);
        // The member names must match those that initCashIndex looks up, or the entries would be
        // dropped at the next start.
        object.members.insert({"key", engine::SerialValue(entry.key)});
        object.members.insert({"date", engine::SerialValue(entry.date)});
        list.emplace_back(std::move(object));
    }
    return fs->WriteCryptoObj(fileNameCashIndex, engine::SerialValue(std::move(list)));
}

bool Master::SetCashDate(Type type, std::string_view date)
{
    const std::string key(EnumUtility::GetName(type));
    auto it = std::find_if(cashIndex.begin(), cashIndex.end(), [&](const CashIndex& e) { return e.key == key; });
    // The texts share one fixed form, so their text order is their time order.
    if (it != cashIndex.end() && it->date >= date) {
        // False means the list is unchanged. With "2020-05-01 10:00:00" stored, both that same
        // text and "2020-05-01 09:59:59" end here.
        return false;
    }
    if (it != cashIndex.end()) {
        cashIndex.erase(it);
    }
    cashIndex.push_back({key, std::string(date)});
    return true;
}

std::optional<std::string> Master::GetCashDate(Type type)
{
    const std::string_view key = EnumUtility::GetName(type);
    for (const auto& entry : cashIndex) {
        if (entry.key == key) {
            return entry.date;
        }
    }
    return std::nullopt;
}

bool Master::SaveCashIndex(Type type, std::string_view date)
{
    // The result is not used: the index is written even when the date did not advance, and the
    // return value tells of the write alone.
    SetCashDate(type, date);
    return writeCashIndex();
}

bool Master::SaveCash(Type type)
{
    const TableOps* ops = tableOps(type);
    // The table file goes first: a failed write must not leave the index calling a stale table current.
    if (!ops || !ops->save()) {
        return false;
    }
    return SaveCashIndex(type, nowDateString());
}

std::optional<engine::SerialValue::List> Master::loadCache(Type type)
{
    FileSystem* fs = FileSystem::Current();
    if (!fs) {
        // Without a file system nothing is known about the cache, so its date stays as it is.
        return std::nullopt;
    }
    std::optional<engine::SerialValue> stored = fs->ReadCryptoObj(GetCashName(type), true);
    if (stored) {
        // Copying the list copies only the handles of its entries.
        if (const auto* list = stored->Get<engine::SerialValue::List>()) {
            return *list;
        }
    }
    // Reached when nothing could be read or the value is no list; a stored empty list is a valid
    // answer and was returned above.
    cacheUnreadable(type);
    return std::nullopt;
}

void Master::cacheUnreadable(Type type)
{
    // The table reads as empty; dating it back makes the next check load it again instead of
    // keeping an empty table as current.
    const std::string key(EnumUtility::GetName(type));
    auto it = std::find_if(cashIndex.begin(), cashIndex.end(), [&](const CashIndex& e) { return e.key == key; });
    if (it == cashIndex.end() || it->date == InitialDate) {
        return;
    }
    // Replaced by hand because SetCashDate refuses an earlier date.
    cashIndex.erase(it);
    cashIndex.push_back({key, std::string(InitialDate)});
    writeCashIndex();
}

bool Master::writeCache(Type type, engine::SerialValue::List entries)
{
    FileSystem* fs = FileSystem::Current();
    return fs && fs->WriteCryptoObj(GetCashName(type), engine::SerialValue(std::move(entries)));
}

std::string Master::nowDateString()
{
    if (const GameSystem* gs = GameSystem::Instance()) {
        return gs->NowDateString();
    }
    return GameSystem::Date2String(GameSystem::GetNowDateTimeForCancelBuddhistCalendar());
}

} // namespace kingdom
