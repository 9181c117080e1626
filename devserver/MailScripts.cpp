// The mailbox and alliance scripts of the development server.
#include "devserver/MailScripts.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "devserver/ArenaScripts.h"
#include "devserver/DevServerState.h"
#include "devserver/MasterRoutes.h"

namespace kingdom::devserver {

namespace {

// Answers the mailbox and alliance commands and keeps their state as rows of texts in the
// accounts' own tables. MailScript and AllianceScript pick a handler by the command parameter, and
// the handler works on rows reached through TableOf, whose reference points into the account, so a
// write there is the stored change. A mail enters through AddMail unread, becomes read once, and
// is deleted by a mark while its row stays. An alliance row lies with the inviting account alone,
// so the invited side is served by looking into other accounts.
constexpr std::string_view mailTable = "user_mailbox";
constexpr std::string_view allianceTable = "user_alliance";
// Serves twice in MailList: as the number told to the device and as the cap on the unread mails
// sent. MailHistory is not cut by it.
constexpr int32_t mailLimit = 100;

// A missing mark counts as not set. New rows rely on this, since AddMail writes neither mark by
// default.
bool Marked(const engine::JsonValue& row, std::string_view key)
{
    return Text(row, key) == "1";
}

// The row as the device receives it: without the server's marks.
engine::JsonValue Answered(const engine::JsonValue& row)
{
    // Works on a copy, so that erasing the marks leaves the kept row as it is.
    engine::JsonValue sent = row;
    sent.erase("read_flag");
    sent.erase("delete_flag");
    return sent;
}

// The id as a number, for ordering and comparing: as texts, "9" would come after "10". An
// unreadable id gives 0, which lies below the ids AddMail hands out, as those start at 1.
uint32_t MessageId(const engine::JsonValue& row)
{
    return ParseNumber<uint32_t>(Text(row, "message_id")).value_or(0);
}

// Compares dates as texts, which is time order only while "limit_date" has the same fixed form as
// NowText. An empty limit never runs out; a limit equal to the current second is already over.
bool WithinLimit(const engine::JsonValue& row, const DevServerState& state)
{
    const std::string limit = Text(row, "limit_date");
    return limit.empty() || limit > state.NowText();
}

// The rows of the box that pass the test, newest first.
std::vector<engine::JsonValue> Rows(DevAccount& account, const std::function<bool(const engine::JsonValue&)>& test)
{
    // Returns copies, so callers may cut or change the list without touching the box. Deleted
    // mails are dropped here, before the caller's test sees them.
    std::vector<engine::JsonValue> rows;
    for (const auto& [key, row] : TableOf(account, mailTable).items()) {
        if (!Marked(row, "delete_flag") && test(row)) {
            rows.push_back(row);
        }
    }
    // The box is keyed by texts, so its own order need not be the order of the numbers; the sort
    // makes the highest id, the latest mail added, come first.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const engine::JsonValue& a, const engine::JsonValue& b) { return MessageId(a) > MessageId(b); });
    return rows;
}

// The article category of the item in the server's master item table; empty when unknown.
std::string ItemCategory(const DevServerState& state, uint32_t itemId)
{
    for (const engine::JsonValue& row : MasterTableRows(state, "master_item")) {
        // An id that cannot be parsed is an empty optional and equals no number, so such a row is
        // passed over.
        if (ParseNumber<uint32_t>(Text(row, "item_id")) == itemId) {
            return Text(row, "category");
        }
    }
    return {};
}

// Both ends of the range count. MailRead asks this before it looks up a category, so these ids go
// to the arena stocks and not to "user_item".
bool IsArenaTicket(uint32_t itemId)
{
    return (itemId >= 4700 && itemId <= 4703) || itemId == 4603;
}

// Gives a pointer into the account's box, or null when the parameter is missing, is no number or
// names no row. Deleted mails are found too, so a caller that must not see them has to test the
// mark itself. Use the pointer before anything adds to the account's tables.
engine::JsonValue* FindMailRow(DevAccount& account, const engine::JsonValue& params)
{
    const std::optional<std::string> idText = ParamText(params, "mail_id");
    const std::optional<uint32_t> id = idText ? ParseNumber<uint32_t>(*idText) : std::nullopt;
    engine::JsonValue& box = TableOf(account, mailTable);
    if (!id || !box.contains(std::to_string(*id))) {
        return nullptr;
    }
    return &box[std::to_string(*id)];
}

ScriptReply MailList(DevAccount& account, DevServerState& state)
{
    engine::JsonValue result = engine::JsonValue::object();
    result["mail_limit"] = std::to_string(mailLimit);
    // Read mails and those past their limit are left out before the cut, so the cap counts mails
    // that can really be shown.
    std::vector<engine::JsonValue> unread =
        Rows(account, [&](const engine::JsonValue& row) { return !Marked(row, "read_flag") && WithinLimit(row, state); });
    // The rows are newest first, so cutting the tail drops the oldest: of 130 unread mails the 100
    // with the highest ids stay.
    if (unread.size() > static_cast<size_t>(mailLimit)) {
        unread.resize(mailLimit);
    }
    // The order travels in this list, as position to id ({"0": "12", "1": "9"}), while the mails
    // themselves are members of the answer under their ids.
    engine::JsonValue ids = engine::JsonValue::object();
    for (size_t i = 0; i < unread.size(); ++i) {
        ids[std::to_string(i)] = Text(unread[i], "message_id");
    }
    result["unreadList"] = std::move(ids);
    for (const engine::JsonValue& row : unread) {
        result[Text(row, "message_id")] = Answered(row);
    }
    return ScriptReply::Ok(std::move(result));
}

// Reading a mail again answers the same row but credits nothing, as the attachment belongs to the
// first read alone.
ScriptReply MailRead(DevAccount& account, const engine::JsonValue& params, DevServerState& state)
{
    engine::JsonValue* row = FindMailRow(account, params);
    if (!row || Marked(*row, "delete_flag")) {
        return ScriptReply::Error(MailCode::UnknownMail);
    }
    // Must be taken before the mark is set on the next line; afterwards each read would look like
    // a repeated one and no attachment would be credited.
    const bool firstRead = !Marked(*row, "read_flag");
    (*row)["read_flag"] = "1";
    // Copied now: crediting may grow the account's tables and move the row.
    const engine::JsonValue sent = Answered(*row);
    // Missing or unreadable numbers become 0, and the conditions below take 0 as no attachment.
    const uint32_t itemId = ParseNumber<uint32_t>(Text(sent, "item_id")).value_or(0);
    const int64_t count = ParseNumber<uint32_t>(Text(sent, "item_count")).value_or(0);
    if (firstRead && Text(sent, "attach_type") == "Item" && itemId != 0 && count > 0 && IsArenaTicket(itemId)) {
        CreditArenaTicket(account, itemId, count);
    } else if (firstRead && Text(sent, "attach_type") == "Item" && itemId != 0 && count > 0) {
        // The lookup reads the master table from disk, so it is done only for a first read with an
        // item. An item of another or unknown category leaves the mail read and the stocks
        // unchanged.
        const std::string category = ItemCategory(state, itemId);
        if (category == "Charges" || category == "Ticket") {
            CreditItem(account, itemId, count);
        }
    }
    engine::JsonValue result = engine::JsonValue::object();
    result[Text(sent, "message_id")] = sent;
    return ScriptReply::Ok(std::move(result));
}

// Sets the mark and keeps the row, so AddMail still counts its id and does not give it out again.
// Deleting a mail twice answers Ok both times.
ScriptReply MailDelete(DevAccount& account, const engine::JsonValue& params)
{
    engine::JsonValue* row = FindMailRow(account, params);
    if (!row) {
        return ScriptReply::Error(MailCode::UnknownMail);
    }
    (*row)["delete_flag"] = "1";
    return ScriptReply::Ok();
}

ScriptReply MailSend(DevAccount& account, const engine::JsonValue& params, DevServerState& state)
{
    const std::optional<std::string> to = ParamText(params, "mail_to");
    const std::optional<std::string> message = ParamText(params, "mail_msg");
    if (!to || !message) {
        return ScriptReply::Error(ServerCode::BadRequest);
    }
    // The support desk reads its mails elsewhere.
    if (*to == "サポート") {
        return ScriptReply::Ok();
    }
    // The name is looked up before anything is stored, so a failed send leaves no trace in either
    // account.
    DevAccount* receiver = state.FindByName(*to);
    if (!receiver) {
        return ScriptReply::Error(MailCode::UnknownReceiver);
    }
    // The sender line is the server's, whatever the device wrote there.
    const size_t mark = message->find("\\n");
    // The mark is the two characters backslash and n, not a line break. What stands before the
    // first one is replaced by the sender's name: from Anna, both "Bob\nHi" and "Hi" arrive as
    // "Anna\nHi".
    const std::string rest = mark == std::string::npos ? "\\n" + *message : message->substr(mark);
    // Passes the text alone; AddMail fills the rest with its defaults, so the mail carries no item
    // and reading it credits nothing.
    AddMail(state, receiver->id, {{"message_text", account.name + rest}});
    return ScriptReply::Ok();
}

// Pages backwards by id: with read mails 9, 7 and 4, a "mail_top" of 7 answers just 4. The limit
// date is not tested, so a read mail stays in the history after it has run out.
ScriptReply MailHistory(DevAccount& account, const engine::JsonValue& params)
{
    const std::optional<std::string> topText = ParamText(params, "mail_top");
    const uint32_t top = topText ? ParseNumber<uint32_t>(*topText).value_or(0) : 0;
    const std::vector<engine::JsonValue> read = Rows(account, [top](const engine::JsonValue& row) {
        return Marked(row, "read_flag") && (top == 0 || MessageId(row) < top);
    });
    engine::JsonValue result = engine::JsonValue::object();
    for (size_t i = 0; i < read.size(); ++i) {
        // Keyed by position from "0", unlike MailList, which keys the mails by their ids.
        result[std::to_string(i)] = Answered(read[i]);
    }
    return ScriptReply::Ok(std::move(result));
}

// ---- Alliances ----

struct AllianceRef {
    DevAccount* owner = nullptr; // the inviting account
    // Points into the owner's table, so a write through it changes the stored alliance; null, like
    // the owner, when there is none.
    engine::JsonValue* row = nullptr;
};

// The order of the two ids matters: an invitation from 5 to 8 is row "8" in the table of account
// 5, and asking for 8 and 5 looks in the other account and does not find it.
AllianceRef FindAlliance(DevServerState& state, uint32_t userId, uint32_t allianceId)
{
    DevAccount* owner = state.FindById(userId);
    if (!owner) {
        return {};
    }
    engine::JsonValue& table = TableOf(*owner, allianceTable);
    const std::string key = std::to_string(allianceId);
    return table.contains(key) ? AllianceRef{owner, &table[key]} : AllianceRef{};
}

// Goes through all accounts, because an invited account holds no row of its own that would lead
// back to the inviter.
ScriptReply AllianceList(DevAccount& account, DevServerState& state)
{
    engine::JsonValue result = engine::JsonValue::object();
    size_t index = 0;
    for (const DevAccount& other : state.Accounts()) {
        // Kept in a named copy: items() just refers to its object, so looping over the result of
        // value() directly would leave it dangling. An account without the table gives an empty
        // object and stays unchanged.
        const engine::JsonValue table = other.tables.value(std::string(allianceTable), engine::JsonValue::object());
        for (const auto& [key, row] : table.items()) {
            const uint32_t userId = ParseNumber<uint32_t>(Text(row, "user_id")).value_or(0);
            const uint32_t allianceId = ParseNumber<uint32_t>(Text(row, "alliance_id")).value_or(0);
            const std::string level = Text(row, "level");
            // The levels are "0" pending, "1" denied, "2" allowed and "3" deleted, so pending and
            // allowed alliances of the caller pass.
            if ((userId != account.id && allianceId != account.id) || level == "1" || level == "3") {
                continue;
            }
            // Picks the side that is not the caller: for a row from 5 to 8, caller 5 gets the name
            // of 8 and caller 8 the name of 5. If that account is gone, the name is sent empty.
            const DevAccount* you = state.FindById(userId == account.id ? allianceId : userId);
            engine::JsonValue sent = row;
            sent["user_name"] = you ? you->name : std::string();
            result[std::to_string(index++)] = std::move(sent);
        }
    }
    return ScriptReply::Ok(std::move(result));
}

// Moves an alliance from one level to the next. Both ids come from the device, so the caller's own
// id is checked against them before a level is written.
ScriptReply AllianceDecide(DevAccount& account, const std::string& command, const engine::JsonValue& params,
                           DevServerState& state)
{
    const std::optional<uint32_t> userId = ParseNumber<uint32_t>(ParamText(params, "alliance_usr").value_or(""));
    const std::optional<uint32_t> allianceId = ParseNumber<uint32_t>(ParamText(params, "alliance_ali").value_or(""));
    if (!userId || !allianceId) {
        return ScriptReply::Error(ServerCode::BadRequest);
    }
    AllianceRef found = FindAlliance(state, *userId, *allianceId);
    if (!found.row) {
        return ScriptReply::Error(MailCode::NotAllowed);
    }
    engine::JsonValue& row = *found.row;
    const std::string level = Text(row, "level");
    // Handled before the test for a pending row, since either side may end an alliance at whatever
    // level it stands.
    if (command == "Delete") {
        if (account.id != *userId && account.id != *allianceId) {
            return ScriptReply::Error(MailCode::NotAllowed);
        }
        row["level"] = "3";
        return ScriptReply::Ok();
    }
    // Allow and Deny work once, on a pending row and for the invited side. A second Allow finds
    // "2" and is refused.
    if (account.id != *allianceId || level != "0") {
        return ScriptReply::Error(MailCode::NotAllowed);
    }
    // The command can only be Allow or Deny here, as AllianceScript lets no other through and
    // Delete has returned above.
    row["level"] = command == "Allow" ? "2" : "1";
    return ScriptReply::Ok();
}

} // namespace

// The call must carry an account, which is dereferenced before the command is tested. A missing
// command becomes an empty text and ends as BadRequest, like an unknown one.
ScriptReply MailScript(const ScriptCall& call, DevServerState& state)
{
    const std::string command = ParamText(call.params, "mail_cmd").value_or("");
    DevAccount& account = *call.account;
    if (command == "List") {
        return MailList(account, state);
    }
    if (command == "Read") {
        return MailRead(account, call.params, state);
    }
    if (command == "Delete") {
        return MailDelete(account, call.params);
    }
    if (command == "Send") {
        return MailSend(account, call.params, state);
    }
    if (command == "History") {
        return MailHistory(account, call.params);
    }
    return ScriptReply::Error(ServerCode::BadRequest);
}

ScriptReply AllianceScript(const ScriptCall& call, DevServerState& state)
{
    const std::string command = ParamText(call.params, "alliance_cmd").value_or("");
    if (command == "List") {
        return AllianceList(*call.account, state);
    }
    // Names the commands one by one, because AllianceDecide would take any word other than Delete
    // and Allow for a Deny.
    if (command == "Allow" || command == "Deny" || command == "Delete") {
        return AllianceDecide(*call.account, command, call.params, state);
    }
    return ScriptReply::Error(ServerCode::BadRequest);
}

// Reads the file anew at each call, so a changed table counts at once, but a caller with many
// lookups should keep the result.
engine::JsonValue MasterTableRows(const DevServerState& state, std::string_view table)
{
    std::ifstream in(ServedMasterFile(state, std::string(table) + ".json"));
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::optional<engine::JsonValue> file = engine::Json::Parse(text);
    const engine::JsonValue* rows = file ? engine::Json::Find(*file, "rows") : nullptr;
    // Returned as a copy, since the pointer leads into the parsed file, which ends with this
    // function.
    return rows && rows->is_array() ? *rows : engine::JsonValue::array();
}

// Creates the table when asked for it, so even a lookup can add an empty one. A value that is no
// object is replaced and its content lost.
engine::JsonValue& TableOf(DevAccount& account, std::string_view name)
{
    engine::JsonValue& table = account.tables[std::string(name)];
    if (!table.is_object()) {
        table = engine::JsonValue::object();
    }
    return table;
}

std::string Text(const engine::JsonValue& row, std::string_view key)
{
    return engine::Json::GetString(row, key).value_or("");
}

// Raises the first row holding the item, so an item keeps a single row as long as its rows are
// made here.
int64_t CreditItem(DevAccount& account, uint32_t itemId, int64_t count)
{
    engine::JsonValue& items = TableOf(account, "user_item");
    for (auto& [key, row] : items.items()) {
        if (ParseNumber<uint32_t>(Text(row, "item_id")) == itemId) {
            const int64_t held = ParseNumber<int64_t>(Text(row, "count")).value_or(0);
            row["count"] = std::to_string(held + count);
            return held + count;
        }
    }
    // Takes one more than the highest numeric key, and skips keys that are no number: "1" and "4"
    // lead to "5", an empty table to "1".
    uint32_t next = 1;
    for (const auto& [key, row] : items.items()) {
        if (auto number = ParseNumber<uint32_t>(key); number && *number >= next) {
            next = *number + 1;
        }
    }
    items[std::to_string(next)] = {{"item_id", std::to_string(itemId)}, {"count", std::to_string(count)}, {"repayment", "0"}};
    return count;
}

void AddWelcomeMails(DevServerState& state, uint32_t accountId)
{
    if (!state.welcomeMails) {
        return;
    }
    constexpr const char* fileName = "welcome_mails.json";
    std::error_code ec;
    // An existing file in the data folder replaces the shipped one entirely; the two are not
    // merged. The error code turns a failed check into a plain no instead of an exception.
    const bool own = !state.DataDir().empty() && std::filesystem::exists(std::filesystem::path(state.DataDir()) / fileName, ec);
    const std::filesystem::path folder = own ? std::filesystem::path(state.DataDir()) : SampleMasterFolder().parent_path();
    std::ifstream in(folder / fileName);
    if (!in) {
        return;
    }
    // Parsing without exceptions gives a discarded value for broken text. That is no array, so the
    // next test ends the function and the account simply gets no mails.
    const engine::JsonValue rows = engine::JsonValue::parse(in, nullptr, false);
    if (!rows.is_array()) {
        return;
    }
    for (const engine::JsonValue& row : rows) {
        // AddMail would turn a non-object into a mail made of defaults alone, so such entries are
        // skipped here. The others get rising ids in file order, which puts the last entry on top
        // of the device's list.
        if (row.is_object()) {
            AddMail(state, accountId, row);
        }
    }
}

uint32_t AddMail(DevServerState& state, uint32_t accountId, engine::JsonValue row)
{
    DevAccount* account = state.FindById(accountId);
    if (!account) {
        return 0;
    }
    engine::JsonValue& box = TableOf(*account, mailTable);
    uint32_t next = 1;
    // Deleted mails are still in the box and count, so an id is not used twice: with 1, 2 and a
    // deleted 3 the next is 4.
    for (const auto& [key, old] : box.items()) {
        next = std::max(next, MessageId(old) + 1);
    }
    if (!row.is_object()) {
        row = engine::JsonValue::object();
    }
    const engine::JsonValue defaults = {{"item_id", "0"},       {"item_count", "0"},   {"attach_type", ""},
                                        {"message_text", "\\n"}, {"readonly_flag", "0"}, {"date", state.NowText()},
                                        {"limit_date", ""}};
    // Fills gaps only, so what the caller gave stays, including a "read_flag" that puts the mail
    // straight into the history.
    for (const auto& [key, value] : defaults.items()) {
        if (!row.contains(key)) {
            row[key] = value;
        }
    }
    // Written last and over any id the caller sent, so that the row's id and its key in the box
    // agree.
    row["message_id"] = std::to_string(next);
    box[std::to_string(next)] = std::move(row);
    return next;
}

bool AddAllianceInvitation(DevServerState& state, uint32_t fromId, uint32_t toId)
{
    DevAccount* from = state.FindById(fromId);
    if (!from || !state.FindById(toId) || fromId == toId) {
        return false;
    }
    // Keyed by the invited id, as FindAlliance expects. Inviting the same account again replaces
    // the row, which makes a denied or deleted alliance pending once more.
    TableOf(*from, allianceTable)[std::to_string(toId)] = {
        {"user_id", std::to_string(fromId)}, {"alliance_id", std::to_string(toId)}, {"level", "0"}};
    return true;
}

void RegisterMailScripts(ScriptRegistry& registry)
{
    registry.Register("mail.php", ScriptAccess::User, MailScript);
    registry.Register("alliance.php", ScriptAccess::User, AllianceScript);
}

} // namespace kingdom::devserver
