// The migrant script of the development server.
#include "devserver/MigrantScripts.h"

#include <algorithm>
#include <random>
#include <string>

#include "devserver/DevServerState.h"

namespace kingdom::devserver {

namespace {

constexpr std::string_view migrantTable = "user_migrant";
constexpr size_t codeLength = 28;
constexpr std::string_view codeAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// The numbers a record must carry as decimal texts (the owner is the caller's account).
constexpr std::string_view requiredNumbers[] = {"speed", "stamina", "spirit", "costume", "age", "glass", "shoulder"};

engine::JsonValue& MigrantsOf(DevAccount& account)
{
    engine::JsonValue& table = account.tables[std::string(migrantTable)];
    if (!table.is_object()) {
        table = engine::JsonValue::object();
    }
    return table;
}

// The stored record of that code in any account; null when none.
const engine::JsonValue* FindByCode(DevServerState& state, const std::string& code)
{
    for (const DevAccount& account : state.Accounts()) {
        DevAccount* live = state.FindById(account.id);
        if (!live) {
            continue;
        }
        const engine::JsonValue& table = MigrantsOf(*live);
        if (const auto found = table.find(code); found != table.end() && found->is_object()) {
            return &*found;
        }
    }
    return nullptr;
}

uint64_t NextMigrantId(DevServerState& state)
{
    uint64_t last = 0;
    for (const DevAccount& account : state.Accounts()) {
        DevAccount* live = state.FindById(account.id);
        for (const engine::JsonValue& record : live ? MigrantsOf(*live) : engine::JsonValue::object()) {
            last = std::max(last, ParseNumber<uint64_t>(record.value("migrant_id", "")).value_or(0));
        }
    }
    return last + 1;
}

std::string NewCode(DevServerState& state)
{
    // Seeded through the secure source, which a seeded run makes repeat.
    static std::mt19937_64 engine{DevServerState::RandomSeed()};
    std::uniform_int_distribution<size_t> pick(0, codeAlphabet.size() - 1);
    for (;;) {
        std::string code;
        for (size_t i = 0; i < codeLength; ++i) {
            code += codeAlphabet[pick(engine)];
        }
        if (!FindByCode(state, code)) {
            return code;
        }
    }
}

ScriptReply Append(const std::string& text, DevAccount& account, DevServerState& state)
{
    engine::JsonValue record = engine::Json::Parse(text).value_or(engine::JsonValue());
    if (!record.is_object()) {
        return ScriptReply::Error(ServerCode::BadRequest);
    }
    for (std::string_view key : requiredNumbers) {
        if (!ParseNumber<int64_t>(ParamText(record, key).value_or(""))) {
            return ScriptReply::Error(ServerCode::BadRequest);
        }
    }
    const std::string code = NewCode(state);
    record["migrant_id"] = std::to_string(NextMigrantId(state));
    record["migrant_code"] = code;
    record["user_id"] = std::to_string(account.id);
    MigrantsOf(account)[code] = record;
    state.Save();
    return ScriptReply::Ok({{"one_migrant", record}});
}

} // namespace

ScriptReply MigrantScript(const ScriptCall& call, DevServerState& state)
{
    DevAccount& account = *call.account;
    if (const std::optional<std::string> added = ParamText(call.params, "add_migrant")) {
        return Append(*added, account, state);
    }
    const std::optional<std::string> wanted = ParamText(call.params, "get_migrant");
    if (!wanted) {
        return ScriptReply::Error(ServerCode::BadRequest);
    }
    if (*wanted == "all") {
        engine::JsonValue list = engine::JsonValue::object();
        for (const engine::JsonValue& record : MigrantsOf(account)) {
            list[record.value("migrant_id", "")] = record;
        }
        return ScriptReply::Ok({{"list_migrant", list.empty() ? engine::JsonValue("empty") : list}});
    }
    const engine::JsonValue* record = FindByCode(state, *wanted);
    if (!record) {
        return ScriptReply::Error(MigrantCode::Unknown);
    }
    return ScriptReply::Ok({{"one_migrant", *record}});
}

void RegisterMigrantScripts(ScriptRegistry& registry)
{
    registry.Register("migrant.php", ScriptAccess::User, MigrantScript);
}

} // namespace kingdom::devserver
