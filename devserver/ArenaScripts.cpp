// The PvP arena script of the development server.
#include "devserver/ArenaScripts.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "devserver/DevServerState.h"

namespace kingdom::devserver {

namespace {

// Runs the arena as a small state machine per account and event, stored as JSON in the account's
// tables. A call picks its step from "cmd", or from the parameters when that is empty, checks the
// run's status, changes a copy of the run and stores it before Answer builds the reply. Ticket
// stocks, win totals and the last entered fighter lie beside the runs, so they outlast a run.
// Entered fighters also serve as opponents for other accounts.
constexpr std::string_view arenaTable = "user_arena";
constexpr int64_t stockLimit = 999;
constexpr int64_t pointsPerWin = 100;

struct Stock {
    uint32_t item;
    std::string_view key;  // the stock's answer key
    std::string_view add;  // init's addition key
    std::string_view use;  // pay's use key; empty when pay does not use it
};

// This table drives crediting, init, pay and the answer, so a new stock needs only a row here,
// plus its use key in the lists of Answer and "next" if the run should report it.
constexpr std::array<Stock, 5> stocks{{{4700, "left_ticket", "buy_ticket", "use_ticket"},
                                       {4702, "left_complimentary", "add_complimentary", "use_complimentary"},
                                       {4701, "left_preferential", "add_preferential", "use_preferential"},
                                       {4603, "left_killyou", "add_killyou", ""},
                                       {4703, "left_experience", "add_experience", "use_experience"}}};

// Returns a reference into the account, so changes through it are stored at once. Missing or
// wrongly typed parts are replaced by empty objects, which lets the callers index them freely.
engine::JsonValue& ArenaOf(DevAccount& account)
{
    engine::JsonValue& arena = account.tables[std::string(arenaTable)];
    if (!arena.is_object()) {
        arena = engine::JsonValue::object();
    }
    for (const char* key : {"stocks", "runs", "fighters", "wins"}) {
        if (!arena.contains(key) || !arena[key].is_object()) {
            arena[key] = engine::JsonValue::object();
        }
    }
    return arena;
}

// Counters are kept as decimal texts; a missing or unreadable one counts as 0.
int64_t Number(const engine::JsonValue& object, std::string_view key)
{
    return ParseNumber<int64_t>(engine::Json::GetString(object, key).value_or("")).value_or(0);
}

void SetNumber(engine::JsonValue& object, std::string_view key, int64_t value)
{
    object[std::string(key)] = std::to_string(value);
}

engine::JsonValue SampleFighter()
{
    return {{"who", "1"},        {"name", "Arena Guard"}, {"speed", "12"},  {"stamina", "14"}, {"spirit", "10"},
            {"power", "60"},     {"costume", "0"},        {"age", "20"},    {"sex", "Male"},    {"glass", "0"},
            {"shoulder", "0"},   {"head", "0"},           {"hip", "0"},     {"job", "0"},       {"msg_win", "Well fought."}};
}

// Another account's fighter for the event, else the sample.
engine::JsonValue ChooseOpponent(const DevAccount& me, const std::string& eventKey, DevServerState& state)
{
    for (const DevAccount& other : state.Accounts()) {
        if (other.id == me.id) {
            continue;
        }
        // Reads with defaults, so looking at an account that never entered the arena does not
        // create a table there.
        const engine::JsonValue arena = other.tables.value(std::string(arenaTable), engine::JsonValue::object());
        const engine::JsonValue fighters = arena.value("fighters", engine::JsonValue::object());
        if (fighters.contains(eventKey) && fighters[eventKey].is_object()) {
            // The first match in account order wins, so repeated calls give the same opponent
            // while the stored fighters stay the same.
            return fighters[eventKey];
        }
    }
    return SampleFighter();
}

ScriptReply Answer(engine::JsonValue& arena, const engine::JsonValue& run, const std::string& eventKey)
{
    engine::JsonValue result = engine::JsonValue::object();
    result["status"] = run.value("status", "Unknown");
    for (const Stock& stock : stocks) {
        // A stock never credited is still answered, as "0".
        SetNumber(result, stock.key, Number(arena["stocks"], stock.key));
    }
    for (const char* key : {"use_ticket", "use_complimentary", "use_preferential", "points", "counts"}) {
        SetNumber(result, key, Number(run, key));
    }
    // Taken from the arena, not the run, so it is right for an ended or new run too.
    SetNumber(result, "total_win", Number(arena["wins"], eventKey));
    if (run.contains("myData")) {
        result["myData"] = run["myData"];
    }
    if (run.contains("enemyData")) {
        result["enemyData"] = run["enemyData"];
    }
    result["win_bonus"] = {{"0", "100"}, {"1", "120"}, {"2", "150"}};
    return ScriptReply::Ok(std::move(result));
}

bool AddToStock(engine::JsonValue& arena, std::string_view key, int64_t add)
{
    const int64_t now = Number(arena["stocks"], key);
    // A negative addition lowers the stock but stops at 0, and the top is 999: 2 with -5 gives 0,
    // 998 with 5 gives 999.
    SetNumber(arena["stocks"], key, std::clamp<int64_t>(now + add, 0, stockLimit));
    return true;
}

} // namespace

bool CreditArenaTicket(DevAccount& account, uint32_t itemId, int64_t count)
{
    for (const Stock& stock : stocks) {
        if (stock.item == itemId) {
            // ArenaOf is called only after a match, so an item of another kind leaves the account
            // without an arena table.
            return AddToStock(ArenaOf(account), stock.key, count);
        }
    }
    return false;
}

ScriptReply ArenaScript(const ScriptCall& call, DevServerState& state)
{
    const engine::JsonValue& params = call.params;
    const std::optional<std::string> eventText = ParamText(params, "event_id");
    if (!eventText || !ParseNumber<uint32_t>(*eventText)) {
        return ScriptReply::Error(ServerCode::BadRequest);
    }
    // Printing the parsed number again gives each event a single key, however the request wrote
    // it.
    const std::string eventKey = std::to_string(*ParseNumber<uint32_t>(*eventText));
    DevAccount& account = *call.account;
    engine::JsonValue& arena = ArenaOf(account);
    const std::string command = ParamText(params, "cmd").value_or("");

    if (command == "init" && ParamText(params, "pvp_cancel") == "true") {
        // Drops the runs of all events, not just this one, and before the current run is looked up
        // below, which then starts again as Unknown. Stocks, wins and fighters stay.
        arena["runs"] = engine::JsonValue::object();
    }
    engine::JsonValue& runs = arena["runs"];
    if (!runs.contains(eventKey) || !runs[eventKey].is_object()) {
        runs[eventKey] = {{"status", "Unknown"}};
    }
    // A copy: the branches below change it freely, and a refusal leaves the stored run as it was.
    engine::JsonValue run = runs[eventKey];
    const std::string status = run.value("status", "Unknown");
    const auto refuse = [] { return ScriptReply::Error(ArenaCode::WrongStatus); };

    if (command == "init") {
        for (const Stock& stock : stocks) {
            if (const std::optional<std::string> add = ParamText(params, stock.add)) {
                const std::optional<int64_t> value = ParseNumber<int64_t>(*add);
                if (!value) {
                    return ScriptReply::Error(ServerCode::BadRequest);
                }
                AddToStock(arena, stock.key, *value);
            }
        }
    } else if (command.empty() && ParamText(params, "myData")) {
        // Entry and pay both come without "cmd" and are told apart by their parameters; "myData"
        // is tested first, so it decides when both are sent.
        const std::optional<engine::JsonValue> mine = engine::Json::Parse(*ParamText(params, "myData"));
        if (!mine || !mine->is_object()) {
            return ScriptReply::Error(ServerCode::BadRequest);
        }
        if (status != "Unknown") {
            return refuse();
        }
        engine::JsonValue fighter = *mine;
        // The sender's own "who" is overwritten, so an opponent shown to others carries the real
        // account id.
        fighter["who"] = std::to_string(account.id);
        arena["fighters"][eventKey] = fighter;
        run = {{"status", "Entry"}, {"counts", "0"}, {"points", "0"}, {"myData", fighter},
               {"enemyData", ChooseOpponent(account, eventKey, state)}};
    } else if (command.empty() && ParamText(params, "use_ticket")) {
        if (status != "Entry") {
            return refuse();
        }
        // Uses are collected first and taken only after every stock has passed. With 1 ticket and
        // 1 preferential held, asking for 1 and 2 is refused and the ticket is still there.
        std::vector<std::pair<std::string_view, int64_t>> uses;
        for (const Stock& stock : stocks) {
            if (stock.use.empty()) {
                continue;
            }
            const std::optional<int64_t> use = ParseNumber<int64_t>(ParamText(params, stock.use).value_or("0"));
            if (!use || *use < 0) {
                return ScriptReply::Error(ServerCode::BadRequest);
            }
            if (*use > Number(arena["stocks"], stock.key)) {
                return ScriptReply::Error(ArenaCode::NoTickets);
            }
            uses.emplace_back(stock.key, *use);
            // Experience tickets are taken from the stock like the others but not noted in the
            // run.
            if (stock.use != "use_experience") {
                SetNumber(run, stock.use, *use);
            }
        }
        for (const auto& [key, use] : uses) {
            AddToStock(arena, key, -use);
        }
        run["status"] = "Start";
    } else if (command == "win") {
        if (status != "Start") {
            return refuse();
        }
        SetNumber(run, "counts", Number(run, "counts") + 1);
        SetNumber(run, "points", Number(run, "points") + pointsPerWin);
        // The event's total is kept apart from the run's count: lose and abort reset the latter,
        // not this one.
        SetNumber(arena["wins"], eventKey, Number(arena["wins"], eventKey) + 1);
        // Leaving Start means a repeated "win" is refused, so one paid battle counts once. A
        // second win after next and pay brings "counts" to 2 and "points" to 200.
        run["status"] = "Next";
    } else if (command == "lose") {
        if (status != "Start") {
            return refuse();
        }
        // The run ends; its answer still tells the battles won and the points of the ended run.
        engine::JsonValue ended = run;
        ended["status"] = "Unknown";
        ended.erase("enemyData");
        runs[eventKey] = {{"status", "Unknown"}};
        // Returns here because the common ending would store the old run over the reset one.
        return Answer(arena, ended, eventKey);
    } else if (command == "next") {
        if (status != "Next") {
            return refuse();
        }
        run["status"] = "Entry";
        for (const char* key : {"use_ticket", "use_complimentary", "use_preferential"}) {
            // The uses belong to one battle, so they read as 0 until the next pay; "counts" and
            // "points" carry on.
            run.erase(key);
        }
        run["enemyData"] = ChooseOpponent(account, eventKey, state);
    } else if (command == "abort") {
        // A battle already paid for can't be aborted; it ends by win or lose.
        if (status != "Entry" && status != "Next") {
            return refuse();
        }
        run = {{"status", "Unknown"}};
    } else {
        return ScriptReply::Error(ServerCode::BadRequest);
    }
    // The single place where a changed run is stored, reached only by accepted commands.
    runs[eventKey] = run;
    return Answer(arena, run, eventKey);
}

void RegisterArenaScripts(ScriptRegistry& registry)
{
    registry.Register("pvp.php", ScriptAccess::User, ArenaScript);
}

} // namespace kingdom::devserver
