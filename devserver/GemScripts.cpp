// The gem, sale, training, premium and gacha scripts of the development server.
#include "devserver/GemScripts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

#include "devserver/DevServerState.h"
#include "devserver/MailScripts.h"
#include "devserver/MasterRoutes.h"

namespace kingdom::devserver {

namespace {

// Answers the calls that move gems, sell items, train skills, extend the premium membership and
// draw gacha prizes. Each handler reads its parameters as text, checks them against the master
// data and the account, and returns its errors before it changes a balance or a count. The
// account's tables hold numbers as text, so values are parsed on reading and written back with
// std::to_string. PremiumEnd, SetPremiumEnd and AddPremium share one table row that holds the
// membership's end.
constexpr std::string_view gemLogTable = "server_gem_log";
constexpr std::string_view premiumTable = "server_premium";
constexpr uint32_t medalItem = 3201;
constexpr uint32_t premiumTicket = 4420;

// A missing parameter and one that does not parse both give nullopt, so a handler covers both with
// a single test.
template <class T>
std::optional<T> Param(const engine::JsonValue& params, std::string_view key)
{
    const std::optional<std::string> text = ParamText(params, key);
    return text ? ParseNumber<T>(*text) : std::nullopt;
}

// A field that does not parse counts as 0. An id of 0 can therefore match a row whose id is
// unreadable, which is why IsPremiumTicket and TrainingScript rule out 0 themselves.
template <class T>
T Number(const engine::JsonValue& row, std::string_view key)
{
    return ParseNumber<T>(Text(row, key)).value_or(T{});
}

// "yyyy-MM-dd HH:mm:ss" as seconds since 1970; nullopt when it does not read.
std::optional<int64_t> TextSeconds(const std::string& text)
{
    std::tm parts{};
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &parts.tm_year, &parts.tm_mon, &parts.tm_mday, &parts.tm_hour,
                    &parts.tm_min, &parts.tm_sec) != 6) {
        return std::nullopt;
    }
    // std::tm counts years from 1900 and months from 0, so 2024-03 becomes 124 and 2. timegm then
    // reads the fields as UTC, whatever the time zone of the machine.
    parts.tm_year -= 1900;
    parts.tm_mon -= 1;
    return static_cast<int64_t>(timegm(&parts));
}

// The held count of the item in "user_item" and the row's key; 0 and empty without a row.
std::pair<int64_t, std::string> HeldItem(DevAccount& account, uint32_t itemId)
{
    // The first row of the item decides. The key is returned so that the caller can write the new
    // count back to that same row.
    for (const auto& [key, row] : TableOf(account, "user_item").items()) {
        if (Number<uint32_t>(row, "item_id") == itemId) {
            return {Number<int64_t>(row, "count"), key};
        }
    }
    return {0, {}};
}

// The result points into rows, so a caller that uses the row must keep the table alive meanwhile;
// SaleScript and TrainingExp hold it in a local for this.
const engine::JsonValue* FindRow(const engine::JsonValue& rows, std::string_view key, uint32_t id)
{
    for (const engine::JsonValue& row : rows) {
        if (Number<uint32_t>(row, key) == id) {
            return &row;
        }
    }
    return nullptr;
}

// The account's user_sale row of the sale; null without one.
engine::JsonValue* SaleRow(DevAccount& account, uint32_t saleId)
{
    for (auto& [key, row] : TableOf(account, "user_sale").items()) {
        if (Number<uint32_t>(row, "sale_id") == saleId) {
            return &row;
        }
    }
    return nullptr;
}

// The fixed ticket counts without a look at the table. Testing for 0 first keeps an id of 0 from
// matching a premium row without a readable ticket_id.
bool IsPremiumTicket(const DevServerState& state, uint32_t itemId)
{
    return itemId == premiumTicket || (itemId != 0 && FindRow(MasterTableRows(state, "master_premium"), "ticket_id", itemId));
}

// A gacha.json in the data directory wins over the one beside the sample master folder. The file
// is read again at each call, so an edit shows at the next draw. A file that is missing or is not
// a JSON object gives an empty object, which GachaScript answers with UnknownGacha.
engine::JsonValue GachaData(const DevServerState& state)
{
    std::filesystem::path path = SampleMasterFolder().parent_path() / "gacha.json";
    if (!state.DataDir().empty() && std::filesystem::exists(std::filesystem::path(state.DataDir()) / "gacha.json")) {
        path = std::filesystem::path(state.DataDir()) / "gacha.json";
    }
    std::ifstream in(path);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::optional<engine::JsonValue> data = engine::Json::Parse(text);
    return data && data->is_object() ? *data : engine::JsonValue::object();
}

// One generator serves the whole process: it is seeded at the first draw, and later draws continue
// its sequence.
std::mt19937& Generator()
{
    // Seeded through the secure source, which a seeded run makes repeat.
    static std::mt19937 generator{static_cast<std::mt19937::result_type>(DevServerState::RandomSeed())};
    return generator;
}

// One prize drawn by weight; null for a gacha without weighted prizes.
const engine::JsonValue* DrawPrize(const engine::JsonValue& prizes)
{
    int64_t total = 0;
    for (const engine::JsonValue& prize : prizes) {
        total += std::max<int64_t>(0, Number<int64_t>(prize, "weight"));
    }
    // With a total of 0 the distribution below would get the range 0 to -1, which it does not
    // allow.
    if (total <= 0) {
        return nullptr;
    }
    // With weights 5, 3 and 2 the draw is 0 to 9. A draw of 6 becomes 1 after the first prize and
    // -2 after the second, so the second is won. Negative weights count as 0 in both loops, so
    // that the sums agree.
    int64_t draw = std::uniform_int_distribution<int64_t>(0, total - 1)(Generator());
    for (const engine::JsonValue& prize : prizes) {
        draw -= std::max<int64_t>(0, Number<int64_t>(prize, "weight"));
        if (draw < 0) {
            return &prize;
        }
    }
    return nullptr;
}

} // namespace

ScriptReply GemScript(const ScriptCall& call, DevServerState& /*state*/)
{
    // A change beyond any real purchase is refused, so the balance cannot overflow.
    constexpr int64_t changeLimit = 1'000'000'000;
    const std::optional<int64_t> change = Param<int64_t>(call.params, "change_val");
    if (!change || *change < -changeLimit || *change > changeLimit) {
        return ScriptReply::Error(ServerCode::BadRequest);
    }
    DevAccount& account = *call.account;
    // The balance stops at 0: a change of -50 on 30 gems leaves 0, while the record below keeps
    // the -50 as sent.
    account.gem = std::max<int64_t>(0, account.gem + *change);
    engine::JsonValue& log = TableOf(account, gemLogTable);
    engine::JsonValue record = engine::JsonValue::object();
    for (std::string_view key : {"gem", "action", "item_id", "change_val", "client_id", "bonus_lottery", "os"}) {
        if (std::optional<std::string> value = ParamText(call.params, key)) {
            record[std::string(key)] = *value;
        }
    }
    // The size before the insert is the new key, so the rows run "0", "1", "2" as long as none is
    // removed.
    log[std::to_string(log.size())] = std::move(record);
    return ScriptReply::Ok();
}

ScriptReply SaleScript(const ScriptCall& call, DevServerState& state)
{
    const std::optional<uint32_t> shopId = Param<uint32_t>(call.params, "master_shop_id");
    const std::optional<int32_t> buyCount = Param<int32_t>(call.params, "buy_count");
    if (!shopId || !buyCount || *buyCount < 1) {
        return ScriptReply::Error(ServerCode::BadRequest);
    }
    const engine::JsonValue shops = MasterTableRows(state, "master_shop");
    const engine::JsonValue* shop = FindRow(shops, "id", *shopId);
    if (!shop || Text(*shop, "currency") != "Gem" || Text(*shop, "article_type") != "Item") {
        return ScriptReply::Error(GemCode::NotForSale);
    }
    // Dates written year first with fixed widths sort as text in the order of time. An empty end
    // date means that the row does not close.
    const std::string end = Text(*shop, "end_date");
    if (!end.empty() && end <= state.NowText()) {
        return ScriptReply::Error(GemCode::NotForSale);
    }
    DevAccount& account = *call.account;
    std::optional<engine::JsonValue> sale;
    int32_t bought = 0;
    for (const engine::JsonValue& row : MasterTableRows(state, "master_sale")) {
        if (Number<uint32_t>(row, "master_shop_id") != *shopId) {
            continue;
        }
        const engine::JsonValue* held = SaleRow(account, Number<uint32_t>(row, "sale_id"));
        const int32_t count = held ? Number<int32_t>(*held, "buy_count") : 0;
        // The whole purchase must fit into one sale row. With a limit of 5 and 3 already bought,
        // buying 3 more makes 6, so the search goes on to the next row. The sum is taken in 64
        // bits so that a huge buy_count cannot overflow it.
        if (int64_t{count} + *buyCount <= Number<int32_t>(row, "limit_sale")) {
            sale = row;
            bought = count;
            break;
        }
    }
    if (!sale) {
        return ScriptReply::Error(GemCode::NotForSale);
    }
    // The sale's own price counts only when above 0; otherwise the shop row's normal price holds.
    const int64_t unit = Number<int64_t>(*sale, "limit_price") > 0 ? Number<int64_t>(*sale, "limit_price")
                                                                   : Number<int64_t>(*shop, "price");
    const int64_t price = unit * *buyCount;
    // A price of 0, as from an unreadable price field, is refused here too, so nothing is given
    // away free.
    if (price <= 0 || account.gem < price) {
        return ScriptReply::Error(GemCode::TooFewGems);
    }
    // All checks are done by now; the steps from here on return no error, so the payment, the item
    // and the sale count change together.
    account.gem -= price;
    const uint32_t item = Number<uint32_t>(*shop, "article_id");
    const int64_t held = CreditItem(account, item, int64_t{Number<int32_t>(*shop, "num")} * *buyCount);
    const uint32_t saleId = Number<uint32_t>(*sale, "sale_id");
    bought += *buyCount;
    if (engine::JsonValue* row = SaleRow(account, saleId)) {
        (*row)["buy_count"] = std::to_string(bought);
    } else {
        engine::JsonValue& sales = TableOf(account, "user_sale");
        // The first sale of an account gets key "1", and the row repeats its key as "id".
        const std::string key = std::to_string(sales.size() + 1);
        sales[key] = {{"id", key}, {"sale_id", std::to_string(saleId)}, {"buy_count", std::to_string(bought)}};
    }
    engine::JsonValue result = engine::JsonValue::object();
    result["pay"] = std::to_string(price);
    result["left"] = std::to_string(account.gem);
    result["cgi_key"] = std::to_string(*shopId);
    result["what"] = std::to_string(item);
    result["count"] = std::to_string(held);
    result["sale_id"] = std::to_string(saleId);
    result["sale_cnt"] = std::to_string(bought);
    return ScriptReply::Ok(std::move(result));
}

int64_t TrainingExp(DevServerState& state, int32_t medals)
{
    // The medal row's second effect value is the experience of one medal, as the game previews it.
    const engine::JsonValue items = MasterTableRows(state, "master_item");
    const engine::JsonValue* row = FindRow(items, "item_id", medalItem);
    const double perMedal = row ? ParseNumber<double>(Text(*row, "effect_value2")).value_or(0.0) : 0.0;
    // The floor applies to the total and not to each medal: 3 medals of 1.5 give 4.5 and so 4,
    // where rounding each one would give 3.
    return static_cast<int64_t>(std::floor(perMedal * medals));
}

ScriptReply TrainingScript(const ScriptCall& call, DevServerState& state)
{
    const std::optional<uint32_t> skillId = Param<uint32_t>(call.params, "skill_id");
    const std::optional<int32_t> medals = Param<int32_t>(call.params, "use_medal");
    if (!skillId || !medals) {
        return ScriptReply::Error(ServerCode::BadRequest);
    }
    DevAccount& account = *call.account;
    std::string skillKey;
    for (const auto& [key, row] : TableOf(account, "user_skill").items()) {
        if (Number<uint32_t>(row, "skill_id") == *skillId) {
            skillKey = key;
            break;
        }
    }
    // Zero is refused even when a row matched, because a row with an unreadable skill_id reads as
    // 0.
    if (*skillId == 0 || skillKey.empty()) {
        return ScriptReply::Error(GemCode::UnknownSkill);
    }
    const auto [held, medalKey] = HeldItem(account, medalItem);
    // A count below 1 must be refused, since subtracting -2 would add two medals. Without a medal
    // row held is 0, so any count from 1 up fails here and medalKey is never empty below.
    if (*medals < 1 || held < *medals) {
        return ScriptReply::Error(GemCode::TooFewMedals);
    }
    TableOf(account, "user_item")[medalKey]["count"] = std::to_string(held - *medals);
    engine::JsonValue& skill = TableOf(account, "user_skill")[skillKey];
    skill["exp"] = std::to_string(Number<int64_t>(skill, "exp") + TrainingExp(state, *medals));
    engine::JsonValue result = engine::JsonValue::object();
    // The answer takes the row after the change, so the caller sees the new experience.
    result[skillKey] = skill;
    return ScriptReply::Ok(std::move(result));
}

ScriptReply PremiumScript(const ScriptCall& call, DevServerState& state)
{
    const std::optional<uint32_t> ticket = Param<uint32_t>(call.params, "premium_ticket");
    const std::optional<int32_t> count = Param<int32_t>(call.params, "premium_count");
    if (!ticket || !count || *count < 1) {
        return ScriptReply::Error(ServerCode::BadRequest);
    }
    if (!IsPremiumTicket(state, *ticket)) {
        return ScriptReply::Error(GemCode::NotPremium);
    }
    DevAccount& account = *call.account;
    const int64_t now = state.ServerSeconds();
    // An end that is empty or does not parse counts as now, which makes a first ticket start at
    // the present moment.
    const int64_t end = TextSeconds(PremiumEnd(account)).value_or(now);
    // Time left is kept: with 10 days remaining, 2 tickets set the end 70 days from now. With a
    // membership that has lapsed they set it 60 days from now.
    SetPremiumEnd(account, DevServerState::SecondsText(std::max(now, end) + PremiumSecondsPerTicket * *count));
    return ScriptReply::Ok();
}

ScriptReply GachaScript(const ScriptCall& call, DevServerState& state)
{
    const std::optional<int32_t> count = Param<int32_t>(call.params, "ticket_count");
    if (!count) {
        return ScriptReply::Error(ServerCode::BadRequest);
    }
    const engine::JsonValue gachas = GachaData(state);
    const engine::JsonValue* gacha = nullptr;
    // A gacha_id that is sent decides alone; if it is unknown, ticket_id is not tried.
    if (const std::optional<std::string> id = ParamText(call.params, "gacha_id")) {
        gacha = engine::Json::GetObject(gachas, *id);
    } else if (const std::optional<uint32_t> ticket = Param<uint32_t>(call.params, "ticket_id")) {
        for (const auto& [name, entry] : gachas.items()) {
            if (Number<uint32_t>(entry, "ticket") == *ticket) {
                gacha = &entry;
                break;
            }
        }
    }
    // One null covers both an unknown gacha and one without a prizes array, and both get the same
    // error.
    const engine::JsonValue* prizes = gacha ? engine::Json::GetArray(*gacha, "prizes") : nullptr;
    if (!prizes) {
        return ScriptReply::Error(GemCode::UnknownGacha);
    }
    DevAccount& account = *call.account;
    const auto [held, ticketKey] = HeldItem(account, Number<uint32_t>(*gacha, "ticket"));
    // As with medals, this keeps a negative count from adding tickets and ensures that ticketKey
    // names a real row below.
    if (*count < 1 || held < *count) {
        return ScriptReply::Error(GemCode::TooFewTickets);
    }
    TableOf(account, "user_item")[ticketKey]["count"] = std::to_string(held - *count);
    engine::JsonValue drawn = engine::JsonValue::object();
    for (int32_t i = 0; i < *count; ++i) {
        const engine::JsonValue* prize = DrawPrize(*prizes);
        if (!prize) {
            break;
        }
        // The prize is copied so that its weight can be removed from the answer without touching
        // the list that the next draws still use.
        engine::JsonValue article = *prize;
        article.erase("weight");
        const std::string kind = Text(article, "kind");
        // The kind selects the field that holds the id, with "skill" for any kind other than Item
        // or Weapon. Only items carry a count; the others come as one piece.
        const std::string id = kind == "Item" ? Text(article, "item") : kind == "Weapon" ? Text(article, "weapon") : Text(article, "skill");
        const std::string pieces = kind == "Item" ? Text(article, "count") : "1";
        // The prize goes to the mailbox and is not credited here. No reference into the account's
        // tables may be kept across this call, because a new mail may move them.
        AddMail(state, account.id,
                {{"item_id", id}, {"item_count", pieces}, {"attach_type", kind}, {"message_text", "Gacha\\nYour prize\\n"}});
        drawn[std::to_string(i)] = std::move(article);
    }
    engine::JsonValue result = engine::JsonValue::object();
    result["gacha"] = std::move(drawn);
    return ScriptReply::Ok(std::move(result));
}

// Looks the table up without TableOf, since the account is const here; an account without the
// table simply has no end.
std::string PremiumEnd(const DevAccount& account)
{
    const engine::JsonValue* table = engine::Json::GetObject(account.tables, premiumTable);
    return table ? Text(*table, "end") : std::string();
}

void SetPremiumEnd(DevAccount& account, const std::string& end)
{
    TableOf(account, premiumTable)["end"] = end;
}

void AddPremium(const DevAccount& account, engine::JsonValue& result)
{
    const std::string end = PremiumEnd(account);
    if (!end.empty() && result.is_object()) {
        result["premium"] = end;
    }
}

// The handlers use call.account without testing it, so they may only run for calls that carry an
// account.
void RegisterGemScripts(ScriptRegistry& registry)
{
    registry.Register("gem.php", ScriptAccess::User, GemScript);
    registry.Register("sale.php", ScriptAccess::User, SaleScript);
    registry.Register("training.php", ScriptAccess::User, TrainingScript);
    registry.Register("premium.php", ScriptAccess::User, PremiumScript);
    registry.Register("gacha.php", ScriptAccess::User, GachaScript);
}

} // namespace kingdom::devserver
