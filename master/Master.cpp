// Master: table names, the cache date index in its enciphered object file, and the item rows.
#include "master/Master.h"

#include <algorithm>

#include "core/storage/FileSystem.h"
#include "core/util/EnumUtility.h"
#include "platform/engine/Debug.h"

namespace kingdom {

namespace {

constexpr std::string_view cashIndexType = "CashIndex";

// "EnemyGroup" -> "enemy_group".
std::string SnakeCase(std::string_view name)
{
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c >= 'A' && c <= 'Z') {
            if (i > 0) {
                out += '_';
            }
            out += static_cast<char>(c - 'A' + 'a');
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

std::string Master::GetName(Type type)
{
    switch (type) {
    case Type::GuideBook:
        return "master_guidebook";
    case Type::LocalNotice:
        return "master_notice";
    default:
        break;
    }
    const std::string_view name = EnumUtility::GetName(type);
    return name.empty() ? std::string() : "master_" + SnakeCase(name);
}

std::string Master::GetCashName(Type type)
{
    std::string name = GetName(type);
    if (name.rfind("master", 0) == 0) {
        name.replace(0, 6, "c");
    }
    return name;
}

void Master::Initialize()
{
    initCashIndex();
    cacheMasterItem.reset();
    cacheMasterLimitedEvent.reset();
}

void Master::initCashIndex()
{
    cashIndex.clear();
    if (FileSystem* fs = FileSystem::Current()) {
        if (auto stored = fs->ReadCryptoObj(fileNameCashIndex, true)) {
            if (const auto* list = stored->Get<engine::SerialValue::List>()) {
                for (const auto& item : *list) {
                    const auto* object = item.Get<std::shared_ptr<engine::SerialObject>>();
                    if (!object || !*object) {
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
    if (it != cashIndex.end() && it->date >= date) {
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
    SetCashDate(type, date);
    return writeCashIndex();
}

const std::vector<MasterItem>& Master::Item()
{
    // Reading the table back from its cache file comes with the download of the tables; until
    // then a table that was never filled is empty.
    if (!cacheMasterItem) {
        cacheMasterItem.emplace();
    }
    return *cacheMasterItem;
}

void Master::AddItemRecord(const MasterItem& row)
{
    Item();
    auto& rows = *cacheMasterItem;
    rows.erase(std::remove_if(rows.begin(), rows.end(), [&](const MasterItem& r) { return r.id == row.id; }),
               rows.end());
    rows.push_back(row);
}

const MasterItem* Master::GetItemRecord(uint32_t id)
{
    if (id == 0) {
        return nullptr;
    }
    for (const auto& row : Item()) {
        if (row.id == id) {
            return &row;
        }
    }
    return nullptr;
}

const std::vector<MasterLimitedEvent>& Master::LimitedEvent()
{
    if (!cacheMasterLimitedEvent) {
        cacheMasterLimitedEvent.emplace();
    }
    return *cacheMasterLimitedEvent;
}

void Master::AddLimitedEventRecord(const MasterLimitedEvent& row)
{
    LimitedEvent();
    auto& rows = *cacheMasterLimitedEvent;
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [&](const MasterLimitedEvent& r) { return r.eventId == row.eventId; }),
               rows.end());
    rows.push_back(row);
}

const MasterLimitedEvent* Master::GetLimitedEventRecord()
{
    for (const auto& row : LimitedEvent()) {
        if (row.IsActiveDate()) {
            return &row;
        }
    }
    return nullptr;
}

} // namespace kingdom
