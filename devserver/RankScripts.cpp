// The event-ranking script of the development server: the points, nicknames, ranking view and reward of each limited event.
#include "devserver/RankScripts.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

#include "devserver/DevServerState.h"
#include "devserver/MasterRoutes.h"

namespace kingdom::devserver {

namespace {

constexpr size_t viewRows = 30;
constexpr int64_t neighbourhood = 5;

// The windows the view answers besides the player's neighbourhood, in the order they are filled.
constexpr std::pair<int64_t, int64_t> viewWindows[] = {{1, 10},    {15, 24},   {25, 35},   {45, 55},   {95, 105},
                                                       {145, 155}, {195, 205}, {245, 255}, {495, 505}, {995, 1005}};

engine::JsonValue ReadJson(const std::filesystem::path& file)
{
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return engine::Json::Parse(text).value_or(engine::JsonValue::object());
}

std::string Text(const engine::JsonValue& row, std::string_view key)
{
    return engine::Json::GetString(row, key).value_or("");
}

// The event's row of the master table; an empty object when unknown.
engine::JsonValue EventRow(const DevServerState& state, uint32_t eventId)
{
    const engine::JsonValue table = ReadJson(ServedMasterFile(state, "master_limited_event.json"));
    if (const engine::JsonValue* rows = engine::Json::GetArray(table, "rows")) {
        for (const engine::JsonValue& row : *rows) {
            if (ParseNumber<uint32_t>(Text(row, "event_id")) == eventId) {
                return row;
            }
        }
    }
    return engine::JsonValue::object();
}

engine::JsonValue& EntryOf(DevAccount& account, uint32_t eventId)
{
    engine::JsonValue& entry = account.ranking[std::to_string(eventId)];
    if (!entry.is_object()) {
        entry = engine::JsonValue::object();
    }
    for (const char* key : {"fixed", "pending"}) {
        if (!entry.contains(key) || !entry[key].is_number_integer()) {
            entry[key] = 0;
        }
    }
    return entry;
}

int64_t PointsOf(const DevAccount& account, uint32_t eventId)
{
    const engine::JsonValue* entry = engine::Json::GetObject(account.ranking, std::to_string(eventId));
    if (!entry) {
        return 0;
    }
    return engine::Json::GetInt(*entry, "fixed").value_or(0) + engine::Json::GetInt(*entry, "pending").value_or(0);
}

std::string NicknameOf(const DevAccount& account, uint32_t eventId)
{
    for (const uint32_t id : {eventId, 0u}) {
        if (const engine::JsonValue* entry = engine::Json::GetObject(account.ranking, std::to_string(id))) {
            if (const std::optional<std::string> name = engine::Json::GetString(*entry, "name")) {
                return *name;
            }
        }
    }
    return {};
}

bool Taken(const DevAccount& account, uint32_t eventId)
{
    const engine::JsonValue* entry = engine::Json::GetObject(account.ranking, std::to_string(eventId));
    return entry && engine::Json::GetBool(*entry, "distribution").value_or(false);
}

struct Ranked {
    int64_t rank;
    int64_t points;
    const DevAccount* account;
};

// The accounts with points, highest first, ties by account number; ranks from 1.
std::vector<Ranked> Ranking(const std::vector<DevAccount>& accounts, uint32_t eventId)
{
    std::vector<Ranked> ranked;
    for (const DevAccount& account : accounts) {
        if (const int64_t points = PointsOf(account, eventId); points > 0) {
            ranked.push_back(Ranked{0, points, &account});
        }
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        if (a.points != b.points) {
            return a.points > b.points;
        }
        return a.account->id < b.account->id;
    });
    for (size_t i = 0; i < ranked.size(); ++i) {
        ranked[i].rank = static_cast<int64_t>(i) + 1;
    }
    return ranked;
}

// The ranks the view answers: the player's neighbourhood first, then the windows, at most 30.
std::set<int64_t> ViewRanks(int64_t myRank, int64_t ranked)
{
    std::set<int64_t> ranks;
    const auto add = [&](int64_t low, int64_t high) {
        for (int64_t rank = std::max<int64_t>(low, 1); rank <= std::min(high, ranked) && ranks.size() < viewRows; ++rank) {
            ranks.insert(rank);
        }
    };
    if (myRank > 0) {
        add(myRank - neighbourhood, myRank + neighbourhood);
    }
    for (const auto& [low, high] : viewWindows) {
        add(low, high);
    }
    return ranks;
}

engine::JsonValue Row(const Ranked& entry, uint32_t eventId)
{
    return {{"user_id", std::to_string(entry.account->id)},
            {"event_point", std::to_string(entry.points)},
            {"rank_value", std::to_string(entry.rank)},
            {"nick_name", NicknameOf(*entry.account, eventId)},
            {"distribution", Taken(*entry.account, eventId) ? "1" : "0"}};
}

engine::JsonValue PointRewards(const engine::JsonValue& eventData, uint32_t eventId, int64_t fixedPoints)
{
    engine::JsonValue list = engine::JsonValue::object();
    const engine::JsonValue* rewards = engine::Json::GetArray(eventData, "rewards");
    if (!rewards) {
        return list;
    }
    for (const engine::JsonValue& reward : *rewards) {
        engine::JsonValue sent = {{"event_id", std::to_string(eventId)}};
        for (const char* key : {"reward_id", "reward_what", "reward_count", "reward_type", "need_point"}) {
            sent[key] = Text(reward, key);
        }
        const int64_t need = ParseNumber<int64_t>(Text(reward, "need_point")).value_or(0);
        sent["received_flag"] = fixedPoints >= need ? "1" : "0";
        list[std::to_string(list.size())] = std::move(sent);
    }
    return list;
}

// A point reward that the account's points reach while its fixed points do not yet.
bool PointRewardWaits(const engine::JsonValue& eventData, const DevAccount& account, uint32_t eventId)
{
    const engine::JsonValue* rewards = engine::Json::GetArray(eventData, "rewards");
    const engine::JsonValue* entry = engine::Json::GetObject(account.ranking, std::to_string(eventId));
    if (!rewards || !entry) {
        return false;
    }
    const int64_t fixed = engine::Json::GetInt(*entry, "fixed").value_or(0);
    const int64_t points = PointsOf(account, eventId);
    return std::any_of(rewards->begin(), rewards->end(), [&](const engine::JsonValue& reward) {
        const int64_t need = ParseNumber<int64_t>(Text(reward, "need_point")).value_or(0);
        return points >= need && fixed < need;
    });
}

} // namespace

ScriptReply RankScript(const ScriptCall& call, DevServerState& state)
{
    const std::optional<std::string> eventText = ParamText(call.params, "event_id");
    const std::optional<uint32_t> eventId = eventText ? ParseNumber<uint32_t>(*eventText) : std::nullopt;
    if (!eventId) {
        return ScriptReply::Error(ServerCode::BadRequest);
    }
    DevAccount& account = *call.account;
    engine::JsonValue result = engine::JsonValue::object();

    const bool fix = engine::Json::Has(call.params, "fixedPoint");
    if (fix || engine::Json::Has(call.params, "rollback")) {
        engine::JsonValue& points = EntryOf(account, *eventId);
        const int64_t fixed = points["fixed"].get<int64_t>() + (fix ? points["pending"].get<int64_t>() : 0);
        points["fixed"] = fixed;
        points["pending"] = 0;
        result["myPoint"] = std::to_string(fixed);
        return ScriptReply::Ok(std::move(result));
    }

    if (const std::optional<std::string> nickname = ParamText(call.params, "rename")) {
        EntryOf(account, *eventId)["name"] = *nickname;
        result["nick_name"] = *nickname;
        if (*eventId == 0) {
            return ScriptReply::Ok(std::move(result));
        }
    }

    const engine::JsonValue event = EventRow(state, *eventId);
    const std::string now = state.NowText();
    const std::string period = Text(event, "period_date");
    const bool holding = !event.empty() && Text(event, "beg_date") <= now && now < period;
    const bool over = !event.empty() && !period.empty() && period <= now;

    const std::optional<std::string> append = ParamText(call.params, "append");
    if (append) {
        if (*append != "enable") {
            const std::string count = append->substr(0, append->find(','));
            const std::optional<int64_t> add = ParseNumber<int64_t>(count);
            // Counts beyond any real event are refused, so the totals cannot overflow.
            if (!add || *add < 0 || *add > 1'000'000'000) {
                return ScriptReply::Error(ServerCode::BadRequest);
            }
            if (holding) {
                engine::JsonValue& points = EntryOf(account, *eventId);
                points["pending"] = points["pending"].get<int64_t>() + *add;
            }
        }
        result["enableAdd"] = holding ? "enable" : "disable";
    }

    const bool ranked = PointsOf(account, *eventId) > 0;
    const bool mayTake = over && ranked;
    if (ParamText(call.params, "receive") && mayTake) {
        EntryOf(account, *eventId)["distribution"] = true;
    }
    const engine::JsonValue data = ReadJson(ServedMasterFile(state, "event_ranking.json"));
    const engine::JsonValue* eventData = engine::Json::GetObject(data, std::to_string(*eventId));
    result["receive"] = !mayTake ? "disable" : (Taken(account, *eventId) ? "save" : "enable");
    if (holding && eventData && PointRewardWaits(*eventData, account, *eventId)) {
        // A point reward reached but not yet handed out is claimed by a server save.
        result["receive"] = "save";
    }
    result["myPoint"] = std::to_string(PointsOf(account, *eventId));

    if (ParamText(call.params, "view")) {
        const std::vector<DevAccount> accounts = state.Accounts();
        const std::vector<Ranked> ranking = Ranking(accounts, *eventId);
        const auto mine = std::find_if(ranking.begin(), ranking.end(), [&](const Ranked& r) { return r.account->id == account.id; });
        const int64_t myRank = mine == ranking.end() ? 0 : mine->rank;
        engine::JsonValue top = engine::JsonValue::object();
        for (const int64_t rank : ViewRanks(myRank, static_cast<int64_t>(ranking.size()))) {
            // The ranking holds the accounts from rank 1 on, one per rank.
            top[std::to_string(top.size())] = Row(ranking[static_cast<size_t>(rank - 1)], *eventId);
        }
        result["top30"] = std::move(top);
        const std::string next = eventData ? Text(*eventData, "next_time") : std::string();
        result["next_time"] = next.empty() ? DevServerState::SecondsText((state.ServerSeconds() / 3600 + 1) * 3600) : next;
        const int64_t fixed = EntryOf(account, *eventId)["fixed"].get<int64_t>();
        result["list8103"] = PointRewards(eventData ? *eventData : engine::JsonValue::object(), *eventId, fixed);
    }
    return ScriptReply::Ok(std::move(result));
}

} // namespace kingdom::devserver
