// The login-bonus and caravan script of the development server.
#include "devserver/GiftScripts.h"

#include <vector>

#include "devserver/DevServerState.h"
#include "devserver/GemScripts.h"
#include "devserver/MailScripts.h"

namespace kingdom::devserver {

namespace {

// Runs the login-bonus cards and the offline caravan, with the progress of both in one table per
// account. GiftScript chooses the step by gift_mode. A check finds the row due today and stores
// its id and card, and the later claim pays only that stored row, so a claim without a check gives
// nothing. A caravan is stored at its start and removed by the check that finds it finished or is
// told to end it. Rewards leave through MailReward, after the state has been updated.
constexpr std::string_view bonusTable = "server_loginbonus";

// The start belongs to the range and the end does not, so a row ending at the moment the next one
// begins never overlaps it. The comparison is on text and relies on both sides having the same
// year-first format.
bool IsValidNow(const engine::JsonValue& row, const std::string& now)
{
    return Text(row, "beg_date") <= now && now < Text(row, "end_date");
}

// The rows of the type valid now, in table order; headers (day 0) only when asked.
std::vector<engine::JsonValue> RowsOf(const DevServerState& state, std::string_view type, bool headers)
{
    std::vector<engine::JsonValue> rows;
    const std::string now = state.NowText();
    for (const engine::JsonValue& row : MasterTableRows(state, "master_loginbonus")) {
        if (Text(row, "type") == type && IsValidNow(row, now) && (headers || Text(row, "day") != "0")) {
            rows.push_back(row);
        }
    }
    return rows;
}

// The row as the device receives it: without the table's own date.
engine::JsonValue Answered(engine::JsonValue row)
{
    row.erase("date");
    return row;
}

void MailReward(DevServerState& state, DevAccount& account, const engine::JsonValue& row, std::string_view subject)
{
    // The doubled backslash puts a backslash and the letter n into the text, not a line break. The
    // row must not lie in the account's tables, which may move here; the callers pass rows from
    // their own RowsOf list.
    AddMail(state, account.id,
            {{"item_id", Text(row, "what")},
             {"item_count", Text(row, "count")},
             {"attach_type", Text(row, "kind")},
             {"message_text", "Kingdom\\n" + std::string(subject) + "\\n" + Text(row, "msg") + "\\n"}});
}

// The card's state; its stamp starts again when a monthly card's month changed.
engine::JsonValue& CardState(DevAccount& account, const DevServerState& state, const std::string& card)
{
    engine::JsonValue& entry = TableOf(account, bonusTable)[card];
    // A card that is new to the account starts as null and becomes an empty object, so that fields
    // can be set on it.
    if (!entry.is_object()) {
        entry = engine::JsonValue::object();
    }
    const std::string month = state.NowText().substr(0, 7);
    // The first seven characters are year and month. A card at stamp 12 in 2024-05 goes back to 0
    // at its first use in 2024-06, and the reset also drops "offered" and "claimed". The Short
    // card keeps counting across months.
    if (card != "Short" && Text(entry, "month") != month) {
        entry = {{"month", month}, {"stamp", "0"}};
    }
    return entry;
}

// The card row due today for the card, stored as offered; none when claimed today or finished.
std::optional<engine::JsonValue> DueRow(DevAccount& account, const DevServerState& state, const std::string& card)
{
    engine::JsonValue& entry = CardState(account, state, card);
    const std::string today = state.NowText().substr(0, 10);
    if (Text(entry, "claimed") == today) {
        return std::nullopt;
    }
    // The stamp is the last day claimed, not a calendar day: after stamp 3 the row of day 4 is
    // due, however long the player was away. When no row has that day, nothing is due.
    const int64_t next = ParseNumber<int64_t>(Text(entry, "stamp")).value_or(0) + 1;
    for (const engine::JsonValue& row : RowsOf(state, card, false)) {
        if (ParseNumber<int64_t>(Text(row, "day")) == next) {
            entry["offered"] = Text(row, "id");
            return row;
        }
    }
    return std::nullopt;
}

bool IsMember(const DevAccount& account, const DevServerState& state)
{
    const std::string end = PremiumEnd(account);
    return !end.empty() && state.NowText() < end;
}

ScriptReply Check(DevAccount& account, DevServerState& state, bool monthly)
{
    std::vector<std::string> cards;
    if (monthly) {
        // A member gets the monthly card when no premium row is valid now, so membership never
        // leaves the player without a card.
        if (IsMember(account, state) && !RowsOf(state, "Premium", false).empty()) {
            cards.push_back("Premium");
        } else {
            cards.push_back("Monthly");
        }
    } else {
        cards.push_back("Short");
    }
    for (const std::string& card : cards) {
        if (std::optional<engine::JsonValue> row = DueRow(account, state, card)) {
            // The get modes do not name a card, so the one offered is remembered here for Claim.
            // It stays the same even if the membership ends between the two calls.
            TableOf(account, bonusTable)[monthly ? "monthlyCard" : "shortCard"] = card;
            return ScriptReply::Ok(Answered(*row));
        }
    }
    return ScriptReply::Ok();
}

ScriptReply Claim(DevAccount& account, DevServerState& state, bool monthly)
{
    const std::string card = Text(TableOf(account, bonusTable), monthly ? "monthlyCard" : "shortCard");
    if (card.empty()) {
        return ScriptReply::Ok();
    }
    // Going through CardState again applies the month change here too, so an offer from last month
    // is gone by the time it is read.
    engine::JsonValue& entry = CardState(account, state, card);
    const std::string offered = Text(entry, "offered");
    const std::string today = state.NowText().substr(0, 10);
    if (offered.empty() || Text(entry, "claimed") == today) {
        return ScriptReply::Ok();
    }
    // The offered row is looked up among those valid now. If it has expired since the check,
    // nothing is mailed and the stamp stays.
    for (const engine::JsonValue& row : RowsOf(state, card, false)) {
        if (Text(row, "id") == offered) {
            // The stamp moves to the claimed day, the date blocks a second claim today, and
            // removing the offer makes the next claim wait for a new check.
            entry["stamp"] = Text(row, "day");
            entry["claimed"] = today;
            entry.erase("offered");
            // Last: a new mail may move the account's tables.
            MailReward(state, account, row, "Login bonus");
            break;
        }
    }
    return ScriptReply::Ok();
}

// The result points into rows, so the caller's vector must outlive it.
const engine::JsonValue* OfflineRow(const std::vector<engine::JsonValue>& rows, const std::string& id)
{
    for (const engine::JsonValue& row : rows) {
        if (Text(row, "id") == id) {
            return &row;
        }
    }
    return nullptr;
}

ScriptReply OfflineStart(DevAccount& account, const engine::JsonValue& params, DevServerState& state)
{
    const std::optional<std::string> id = ParamText(params, "offline_id");
    const std::optional<std::string> finish = ParamText(params, "offline_date");
    const std::vector<engine::JsonValue> rows = RowsOf(state, "Offline", true);
    // 19 is the length of "yyyy-MM-dd HH:mm:ss"; OfflineCheck compares the finish as text and
    // needs that full form.
    if (!id || !finish || !OfflineRow(rows, *id) || finish->size() != 19) {
        return ScriptReply::Error(ServerCode::BadRequest);
    }
    TableOf(account, bonusTable)["offline"] = {{"id", *id}, {"finish", *finish}};
    return ScriptReply::Ok();
}

ScriptReply OfflineCheck(DevAccount& account, DevServerState& state, bool finalNow)
{
    engine::JsonValue& table = TableOf(account, bonusTable);
    const engine::JsonValue* caravan = engine::Json::GetObject(table, "offline");
    if (!caravan) {
        return ScriptReply::Ok();
    }
    // Both values are copied, because caravan points into the entry that is erased below.
    const std::string id = Text(*caravan, "id");
    const std::string finish = Text(*caravan, "finish");
    const std::vector<engine::JsonValue> rows = RowsOf(state, "Offline", true);
    const engine::JsonValue* row = OfflineRow(rows, id);
    // A caravan whose row is no longer valid ends without a reward.
    if (!row) {
        table.erase("offline");
        return ScriptReply::Ok();
    }
    engine::JsonValue result = Answered(*row);
    // While the caravan runs, the answer carries its id and finish time and the stored entry
    // stays. OfflineFinal skips this branch and so ends it before its time.
    if (!finalNow && state.NowText() < finish) {
        result["ContinueOfflineId"] = id;
        result["ContinueOfflineDate"] = finish;
        return ScriptReply::Ok(std::move(result));
    }
    // Ended before the mail: a new mail may move the account's tables.
    table.erase("offline");
    MailReward(state, account, *row, "Your caravan is back");
    return ScriptReply::Ok(std::move(result));
}

ScriptReply Received(DevAccount& account, const std::string& mode)
{
    engine::JsonValue& received = TableOf(account, bonusTable)["received"];
    if (!received.is_object()) {
        received = engine::JsonValue::object();
    }
    size_t start = 0;
    // For "12,7" the first pass takes "12" and moves start to 3, and the second takes "7" and
    // stops as no comma follows. The <= gives the empty part after a trailing comma its pass
    // through the number check too.
    while (start <= mode.size()) {
        const size_t comma = mode.find(',', start);
        const std::string part = mode.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!ParseNumber<uint32_t>(part)) {
            return ScriptReply::Error(ServerCode::BadRequest);
        }
        received[part] = "1";
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    return ScriptReply::Ok();
}

} // namespace

ScriptReply GiftScript(const ScriptCall& call, DevServerState& state)
{
    const std::string mode = ParamText(call.params, "gift_mode").value_or("");
    DevAccount& account = *call.account;
    if (mode == "MonthlyCheck" || mode == "ShortCheck") {
        return Check(account, state, mode == "MonthlyCheck");
    }
    if (mode == "MonthlyGet" || mode == "ShortGet") {
        return Claim(account, state, mode == "MonthlyGet");
    }
    if (mode == "OfflineStart") {
        return OfflineStart(account, call.params, state);
    }
    if (mode == "OfflineCheck" || mode == "OfflineFinal") {
        return OfflineCheck(account, state, mode == "OfflineFinal");
    }
    if (mode == "Get") {
        return ScriptReply::Ok();
    }
    // The first digit only routes the call here; Received checks each part of the list itself.
    if (!mode.empty() && mode.front() >= '0' && mode.front() <= '9') {
        return Received(account, mode);
    }
    return ScriptReply::Error(ServerCode::BadRequest);
}

void RegisterGiftScripts(ScriptRegistry& registry)
{
    registry.Register("gift.php", ScriptAccess::User, GiftScript);
}

} // namespace kingdom::devserver
