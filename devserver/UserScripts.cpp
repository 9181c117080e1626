// The user-table scripts of the development server.
#include "devserver/UserScripts.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "devserver/DevServerState.h"

namespace kingdom::devserver {

namespace {

// Answers the scripts that read and write an account's user tables, whose shapes are kept in one
// static description. A request names its table in "target", and both handlers refuse a name that
// is not described. A write checks its rows against the table's fields first, and only then merges
// them into the JSON object held by the account, where each row stands under a number written as
// text. Both handlers use call.account without a test, so they need the account that a User script
// is given.
enum class Kind { Unsigned, Signed, Byte, Name, RightType };

struct Field {
    std::string_view key;
    Kind kind;
    // A field that is not required may be missing, but once sent it must still be readable as its
    // kind.
    bool required = true;
};

struct Table {
    std::string_view name;
    std::vector<Field> fields;
    bool writable = true;
};

const std::array<Table, 8>& Tables()
{
    // The first field is the id by which a sent row finds its stored one, so a writable table
    // needs at least one field and its id must stay in front.
    static const std::array<Table, 8> tables = {
        Table{"user_skill", {{"skill_id", Kind::Unsigned}, {"slot", Kind::Byte}, {"exp", Kind::Signed}}},
        Table{"user_weapon",
              {{"weapon_id", Kind::Unsigned}, {"exp", Kind::Signed}, {"equip_flag", Kind::Byte}, {"delete_flag", Kind::Signed, false}}},
        Table{"user_item", {{"item_id", Kind::Unsigned}, {"count", Kind::Signed}, {"repayment", Kind::Signed, false}}},
        Table{"user_right", {{"item_id", Kind::Unsigned}, {"article_type", Kind::RightType}}},
        Table{"user_rename", {{"item_id", Kind::Unsigned}, {"name", Kind::Name}}},
        Table{"user_dict", {{"item_id", Kind::Unsigned}, {"name", Kind::Name}, {"find_date", Kind::Signed}}},
        Table{"user_mailbox", {}, false},
        Table{"user_sale", {{"id", Kind::Unsigned}, {"sale_id", Kind::Unsigned}, {"buy_count", Kind::Signed}}, false},
    };
    return tables;
}

const Table* FindTable(std::string_view name)
{
    for (const Table& table : Tables()) {
        if (table.name == name) {
            return &table;
        }
    }
    return nullptr;
}

bool FieldOk(const engine::JsonValue& row, const Field& field)
{
    const engine::JsonValue* value = engine::Json::Find(row, field.key);
    if (!value) {
        return !field.required;
    }
    if (field.kind == Kind::Name && value->is_null()) {
        return true;
    }
    // Values travel as texts: "4" is a good Unsigned, while the JSON number 4 is refused.
    if (!value->is_string()) {
        return false;
    }
    const std::string& text = value->get_ref<const std::string&>();
    switch (field.kind) {
    case Kind::Unsigned:
        return ParseNumber<uint32_t>(text).has_value();
    case Kind::Signed:
        return ParseNumber<int32_t>(text).has_value();
    case Kind::Byte:
        // The number type sets the range: "255" passes, "256" overflows and is refused.
        return ParseNumber<uint8_t>(text).has_value();
    case Kind::Name:
        return true;
    case Kind::RightType:
        return text == "Item" || text == "Weapon" || text == "Skill";
    }
    return false;
}

// A row the table accepts: an object of its fields only, every one readable.
bool RowOk(const engine::JsonValue& row, const Table& table)
{
    if (!row.is_object()) {
        return false;
    }
    // One unknown key refuses the whole row, so nothing the table does not describe gets stored.
    for (const auto& [key, value] : row.items()) {
        bool known = false;
        for (const Field& field : table.fields) {
            known = known || field.key == key;
        }
        if (!known) {
            return false;
        }
    }
    for (const Field& field : table.fields) {
        if (!FieldOk(row, field)) {
            return false;
        }
    }
    return true;
}

// The stored row of the table that the sent row replaces: same id (rights: same item and type).
std::string SameRowKey(const engine::JsonValue& stored, const engine::JsonValue& row, const Table& table)
{
    const std::string_view idKey = table.fields.front().key;
    for (const auto& [key, old] : stored.items()) {
        bool same = old.value(std::string(idKey), std::string()) == row.value(std::string(idKey), std::string());
        // The same item id may stand for several rights, such as 101 as "Item" and 101 as
        // "Weapon", so the type is part of the identity here.
        if (table.name == "user_right") {
            same = same && old.value("article_type", std::string()) == row.value("article_type", std::string());
        }
        if (same) {
            return key;
        }
    }
    // Empty means that no stored row matches; WriteScript then makes a new key.
    return {};
}

std::string NextRowKey(const engine::JsonValue& stored)
{
    // Takes the number after the highest key: "1" and "3" give "4", leaving the gap at 2, and an
    // empty table gives "1".
    uint32_t next = 1;
    for (const auto& [key, row] : stored.items()) {
        if (auto number = ParseNumber<uint32_t>(key); number && *number >= next) {
            next = *number + 1;
        }
    }
    return std::to_string(next);
}

bool IsRowKey(std::string_view key)
{
    // Tells rows from the other parameters of the request: "3" is a row, "target" is not.
    return ParseNumber<uint32_t>(key).has_value();
}

engine::JsonValue& TableOf(DevAccount& account, std::string_view name)
{
    // The lookup creates a missing table, so even a read leaves an empty object in the account.
    // The reference points into the account, and changes through it are changes of the account.
    engine::JsonValue& table = account.tables[std::string(name)];
    if (!table.is_object()) {
        table = engine::JsonValue::object();
    }
    return table;
}

} // namespace

ScriptReply ReadScript(const ScriptCall& call, DevServerState&)
{
    const std::optional<std::string> target = ParamText(call.params, "target");
    const Table* table = target ? FindTable(*target) : nullptr;
    if (!table) {
        return ScriptReply::Error(ServerCode::BadRequest);
    }
    return ScriptReply::Ok(TableOf(*call.account, table->name));
}

ScriptReply WriteScript(const ScriptCall& call, DevServerState&)
{
    const std::optional<std::string> target = ParamText(call.params, "target");
    const Table* table = target ? FindTable(*target) : nullptr;
    if (!table || !table->writable) {
        return ScriptReply::Error(ServerCode::BadRequest);
    }
    // The rows wait here until each has passed, because the stored table must stay untouched when
    // a later one is refused.
    std::vector<std::pair<std::string, engine::JsonValue>> rows;
    for (const auto& [key, value] : call.params.items()) {
        if (!IsRowKey(key)) {
            continue;
        }
        std::optional<engine::JsonValue> row = value.is_string() ? engine::Json::Parse(value.get<std::string>()) : std::nullopt;
        if (!row || !RowOk(*row, *table)) {
            return ScriptReply::Error(ServerCode::BadRequest);
        }
        rows.emplace_back(key, std::move(*row));
    }
    if (rows.empty()) {
        return ScriptReply::Error(ServerCode::BadRequest);
    }
    engine::JsonValue& stored = TableOf(*call.account, table->name);
    engine::JsonValue answer = engine::JsonValue::object();
    const std::string idKey(table->fields.front().key);
    for (auto& [key, row] : rows) {
        // The flag is an order, not data: it is read first and then erased, so a stored row does
        // not carry it.
        const bool deleted = row.contains("delete_flag") && ParseNumber<int32_t>(row["delete_flag"].get<std::string>()) != 0;
        row.erase("delete_flag");
        // Looked up anew for each row, so a second row with the same id in one request replaces
        // the first instead of adding another.
        const std::string old = SameRowKey(stored, row, *table);
        if (ParseNumber<uint32_t>(row[idKey].get<std::string>()) == 0u) {
            answer[key] = row;
        } else if (deleted) {
            if (!old.empty()) {
                stored.erase(old);
            }
            row["delete_flag"] = "1";
            answer[key] = row;
        } else {
            // The sent key is used for the answer only. A new row sent as "3" into an empty table
            // is stored as "1" and answered as "3".
            stored[old.empty() ? NextRowKey(stored) : old] = row;
            answer[key] = row;
        }
    }
    if (table->name == "user_right") {
        answer = stored;
    }
    return ScriptReply::Ok(std::move(answer));
}

void RegisterUserScripts(ScriptRegistry& registry)
{
    registry.Register("read.php", ScriptAccess::User, ReadScript);
    registry.Register("write.php", ScriptAccess::User, WriteScript);
    registry.Register("rank.php", ScriptAccess::User, RankScript);
}

} // namespace kingdom::devserver
