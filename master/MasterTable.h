// MasterTable: one master table's row list, its lazy load from the cache file, its add steps and its derived caches.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "master/Master.h"
#include "platform/codec/ObjectSerializer.h"

namespace kingdom {

// A row type that has a cache form: its entries are objects of type SerialTypeName.
template <class Row>
concept MasterCachedRow = requires(const Row& row, const engine::SerialInfo& entry) {
    { Row::SerialTypeName } -> std::convertible_to<std::string_view>;
    { Row::FromCache(entry) } -> std::same_as<Row>;
    { row.GetObjectData() } -> std::same_as<engine::SerialObject>;
};

template <class Row>
class MasterTable {
public:
    using Rows = Master::Rows<Row>;

    explicit MasterTable(Master::Type type) : type(type) {}
    MasterTable(const MasterTable&) = delete;
    MasterTable& operator=(const MasterTable&) = delete;

    Master::Type TableType() const { return type; }
    bool IsLoaded() const { return rows.has_value(); }

    // The rows, read from the cache file on first use (an empty list when there is none).
    const Rows& List()
    {
        if (!rows) {
            load();
        }
        return *rows;
    }

    // Changes with every change of the list (a load, an add, a removal, a reset); a derived
    // cache built at another stamp is stale.
    uint64_t Stamp() const { return stamp; }

    // Back to absent: the next use reads the cache file again.
    void Reset()
    {
        rows.reset();
        touch();
    }

    // Removes every row whose key equals the new row's key and appends the new row.
    template <class KeyOf>
    void AddReplace(Row row, KeyOf keyOf)
    {
        List();
        const auto key = keyOf(row);
        std::erase_if(*rows, [&](const std::shared_ptr<Row>& r) { return keyOf(*r) == key; });
        rows->push_back(std::make_shared<Row>(std::move(row)));
        touch();
    }

    // Removes the first row, if any, and appends the new one.
    void AddSingle(Row row)
    {
        List();
        if (!rows->empty()) {
            rows->erase(rows->begin());
        }
        rows->push_back(std::make_shared<Row>(std::move(row)));
        touch();
    }

    // Merges the row into the first row of the same key (merge(existing, added)) in its place;
    // without one, prepare(row) and append it.
    template <class KeyOf, class Merge, class Prepare>
    void AddMerge(Row row, KeyOf keyOf, Merge merge, Prepare prepare)
    {
        List();
        const auto key = keyOf(row);
        for (const auto& existing : *rows) {
            if (keyOf(*existing) == key) {
                merge(*existing, row);
                touch();
                return;
            }
        }
        prepare(row);
        rows->push_back(std::make_shared<Row>(std::move(row)));
        touch();
    }

    void Append(Row row)
    {
        List();
        rows->push_back(std::make_shared<Row>(std::move(row)));
        touch();
    }

    // Removes every row for which pred holds; the number removed.
    template <class Pred>
    size_t RemoveIf(Pred pred)
    {
        List();
        const size_t removed = std::erase_if(*rows, [&](const std::shared_ptr<Row>& r) { return pred(*r); });
        if (removed > 0) {
            touch();
        }
        return removed;
    }

    // The first row in list order for which pred holds; null when none.
    template <class Pred>
    const Row* Find(Pred pred)
    {
        for (const auto& row : List()) {
            if (pred(*row)) {
                return row.get();
            }
        }
        return nullptr;
    }

    // As Find; a miss is recorded (told once, kept for the tests) with the key that keyText() names.
    template <class Pred, class KeyText>
    const Row* Lookup(Pred pred, const KeyText& keyText, const LookupCaller& where)
    {
        const Row* row = Find(pred);
        if (!row) {
            Master::RecordMiss(type, keyText(), where);
        }
        return row;
    }

    // The first row whose idOf is id; a miss is recorded with the key "id N".
    template <class IdOf>
    const Row* LookupId(uint32_t id, IdOf idOf, const LookupCaller& where)
    {
        const Row* row = Find([&](const Row& r) { return idOf(r) == id; });
        if (!row) {
            Master::RecordMissingId(type, id, where);
        }
        return row;
    }

    // Writes the rows in list order to the table's cache file; false when the write failed or the
    // row type has no cache form yet.
    bool Save()
    {
        if constexpr (MasterCachedRow<Row>) {
            engine::SerialValue::List entries;
            entries.reserve(List().size());
            for (const auto& row : *rows) {
                entries.emplace_back(row->GetObjectData());
            }
            return Master::writeCache(type, std::move(entries));
        } else {
            return false;
        }
    }

private:
    void load()
    {
        rows.emplace();
        touch();
        if constexpr (MasterCachedRow<Row>) {
            std::optional<engine::SerialValue::List> entries = Master::loadCache(type);
            if (!entries) {
                return;
            }
            Rows read;
            read.reserve(entries->size());
            for (const engine::SerialValue& entry : *entries) {
                const auto* object = entry.Get<std::shared_ptr<engine::SerialObject>>();
                if (!object || !*object || (*object)->type != Row::SerialTypeName) {
                    Master::cacheUnreadable(type);
                    return;
                }
                const engine::SerialInfo info(**object);
                // A row type that can refuse an entry makes the whole table unreadable with it.
                if constexpr (requires { { Row::FromCacheChecked(info) } -> std::same_as<std::optional<Row>>; }) {
                    std::optional<Row> row = Row::FromCacheChecked(info);
                    if (!row) {
                        Master::cacheUnreadable(type);
                        return;
                    }
                    read.push_back(std::make_shared<Row>(std::move(*row)));
                } else {
                    read.push_back(std::make_shared<Row>(Row::FromCache(info)));
                }
            }
            *rows = std::move(read);
        }
    }

    void touch() { stamp = ++stampCounter; }

    Master::Type type;
    std::optional<Rows> rows;
    uint64_t stamp = 0;
    static inline uint64_t stampCounter = 0;
};

// A value derived from a table (an id index, for example), rebuilt when the table changed.
template <class T>
class MasterDerived {
public:
    template <class Row, class Build>
    const T& Get(MasterTable<Row>& table, Build build)
    {
        const auto& rows = table.List(); // a first load changes the stamp
        if (!value || builtFrom != table.Stamp()) {
            value.emplace(build(rows));
            builtFrom = table.Stamp();
        }
        return *value;
    }
    void Reset() { value.reset(); }
    bool IsBuilt() const { return value.has_value(); }

private:
    std::optional<T> value;
    uint64_t builtFrom = 0;
};

// Rows grouped by a key (a lottery id, a curve id): each group is gathered in list order on its
// first request and kept, also when empty, until the table changes.
template <class Row>
class MasterGroupCache {
public:
    using Rows = Master::Rows<Row>;

    template <class KeyOf>
    const Rows& Get(MasterTable<Row>& table, uint32_t key, KeyOf keyOf)
    {
        const Rows& rows = table.List();
        if (builtFrom != table.Stamp()) {
            groups.clear();
            builtFrom = table.Stamp();
        }
        auto it = groups.find(key);
        if (it == groups.end()) {
            Rows group;
            for (const auto& row : rows) {
                if (keyOf(*row) == key) {
                    group.push_back(row);
                }
            }
            it = groups.emplace(key, std::move(group)).first;
        }
        return it->second;
    }
    // As Get; an empty group is recorded as a miss of the table, keyed "<keyName> <key>" ("lottery
    // 600", "curve 1").
    template <class KeyOf>
    const Rows& Lookup(MasterTable<Row>& table, uint32_t key, KeyOf keyOf, std::string_view keyName,
                       const LookupCaller& where)
    {
        const Rows& rows = Get(table, key, keyOf);
        if (rows.empty()) {
            Master::RecordMiss(table.TableType(), std::string(keyName) + " " + std::to_string(key), where);
        }
        return rows;
    }
    void Reset() { groups.clear(); }
    size_t GroupCount() const { return groups.size(); }

private:
    std::unordered_map<uint32_t, Rows> groups;
    uint64_t builtFrom = 0;
};

// A downloaded row through the row type's JSON reader into the table's add step (a table
// operation's addJson).
template <class Row, void (*Add)(Row)>
bool MasterAddFromJson(const engine::JsonValue& json)
{
    std::optional<Row> row = Row::FromJson(json);
    if (!row) {
        return false;
    }
    Add(std::move(*row));
    return true;
}

} // namespace kingdom
