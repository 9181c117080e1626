// MasterGem: the gem pack's download form and its cache form, which names the product id "item_id".
#include "master/MasterGem.h"

#include "core/util/EngineUtility.h"
#include "master/MasterRowReader.h"
#include "master/MasterRowText.h"
#include "platform/codec/ObjectSerializer.h"

namespace kingdom {

namespace {

// Converts a gem pack between its JSON row, its cache entry and memory. The product id has a
// different key in each form, so JSON has its own field table, while cache reading and writing
// share a head and a tail table. The price is in none of the tables: each conversion handles it
// separately under the key held here.
constexpr std::string_view keyPrice = "price";

} // namespace

const MasterRowReader<MasterGem>& MasterGem::jsonReader()
{
    using R = MasterRowReader<MasterGem>;
    // Unlike the cache tables, this one requires its keys and takes the product id from
    // "android_id". A new field has to be added both here and to a cache table.
    static const R table{
        R::Field<&MasterGem::id>("id", R::Required),
        R::Field<&MasterGem::itemId>("android_id", R::Required),
        R::Field<&MasterGem::gem>("gem", R::Required),
        R::Field<&MasterGem::gName>("name", R::Required),
        R::Field<&MasterGem::description>("description", R::Required),
        R::Field<&MasterGem::ver>("ver", R::Required),
        R::Field<&MasterGem::date>("date", R::Required),
    };
    return table;
}

// The cache entry: the head, the price, then the tail.
const MasterRowReader<MasterGem>& MasterGem::cacheHead()
{
    using R = MasterRowReader<MasterGem>;
    static const R table{
        R::Field<&MasterGem::id>("id"),
        R::Field<&MasterGem::itemId>("item_id"),
    };
    return table;
}

const MasterRowReader<MasterGem>& MasterGem::cacheTail()
{
    using R = MasterRowReader<MasterGem>;
    static const R table{
        R::Field<&MasterGem::gem>("gem"),
        R::Field<&MasterGem::gName>("name"),
        R::Field<&MasterGem::description>("description"),
        R::Field<&MasterGem::ver>("ver"),
        R::Field<&MasterGem::date>("date"),
    };
    return table;
}

std::optional<MasterGem> MasterGem::FromJson(const engine::JsonValue& row)
{
    MasterGem pack;
    if (!jsonReader().ReadJson(row, pack)) {
        return std::nullopt;
    }
    std::optional<std::string_view> priceText;
    // Two failures meet here: a price that is no JSON string, and a missing one, which reads
    // without error but leaves the text unset.
    if (!MasterRowText::FromJson(row, keyPrice, priceText) || !priceText) {
        return std::nullopt;
    }
    pack.price = EngineUtility::ParseDouble(*priceText);
    return pack;
}

MasterGem MasterGem::FromCache(const engine::SerialInfo& entry)
{
    MasterGem pack;
    cacheHead().ReadCache(entry, pack);
    if (const engine::SerialValue* value = entry.Find(keyPrice)) {
        // A missing price keeps the default 0 and an unreadable one becomes 0, so neither rejects
        // the pack.
        pack.price = value->ToDouble().value_or(0.0);
    }
    cacheTail().ReadCache(entry, pack);
    return pack;
}

engine::SerialObject MasterGem::GetObjectData() const
{
    engine::SerialObject entry = cacheHead().WriteCache(*this, SerialTypeName);
    entry.members.insert_or_assign(std::string(keyPrice), engine::SerialValue(price));
    // The tail is written to an object of its own, from which only the members are taken. Adding
    // them after the price gives the entry its order.
    for (auto& [key, value] : cacheTail().WriteCache(*this, SerialTypeName).members) {
        entry.members.insert_or_assign(key, value);
    }
    return entry;
}

} // namespace kingdom
