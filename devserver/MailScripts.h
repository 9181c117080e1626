// The development server's mailbox script ("mail.php") and its alliance list ("alliance.php").
#pragma once

#include <cstdint>
#include <string_view>

#include "devserver/ScriptRegistry.h"

namespace kingdom::devserver {

namespace MailCode {
inline constexpr std::string_view UnknownReceiver = "Err:110"; // "mail_to" names no account
inline constexpr std::string_view UnknownMail = "Err:111";     // no such mail in the caller's box
inline constexpr std::string_view NotAllowed = "Err:112";      // an alliance decision the caller may not make
} // namespace MailCode

// Each account keeps its mailbox as the user table "user_mailbox": rows by message id, each an
// object of texts ("message_id", "item_id", "item_count", "attach_type", "message_text" with the
// two-character line marks, "readonly_flag", "date", "limit_date") plus the marks "read_flag" and
// "delete_flag" that are never answered.
// "mail.php" by "mail_cmd":
//   List: "mail_limit", "unreadList" (the ids of the unread mails within their limit) and those
//         mails, newest first.
//   Read: marks the mail read and answers its row; an item attachment of the article category
//         Charges or Ticket (the master item table) is added to "user_item", an arena ticket to
//         the account's arena stocks; gems change only through the device's gem record.
//   Delete: marks the mail deleted.
//   Send: a mail to the account named by "mail_to" (unknown: UnknownReceiver; the support desk
//         "サポート" takes it and keeps nothing), its first line the
//         sender's account name; attachments are not delivered.
//   History: the read mails older than "mail_top" (all when missing or 0), newest first.
// "alliance.php": alliances are kept by the inviting account in the table "user_alliance" (rows by
// the invited account number: "user_id", "alliance_id", "level"). List answers the alliances the
// caller is part of that are neither denied nor deleted, with the other side's account name as
// "user_name"; Allow and Deny are for the invited side of a pending alliance, Delete for either side.
void RegisterMailScripts(ScriptRegistry& registry);

ScriptReply MailScript(const ScriptCall& call, DevServerState& state);
ScriptReply AllianceScript(const ScriptCall& call, DevServerState& state);

// ---- State hooks (tests, and a data folder's accounts may carry the same rows) ----

// Puts a mail into the account's box; missing fields get defaults (no attachment, no limit, the
// server's now as date, a notice without sender). The new message id, or 0 without that account.
uint32_t AddMail(DevServerState& state, uint32_t accountId, engine::JsonValue row);
// The welcome mails for a new account while the state sends them: the rows of "welcome_mails.json"
// (an array of mail rows) in the data folder, or in the shipped data when the folder holds none.
void AddWelcomeMails(DevServerState& state, uint32_t accountId);
// The account's table of that name, made an empty object when it is missing or no object.
engine::JsonValue& TableOf(DevAccount& account, std::string_view name);
// A text value of a row; empty when missing or no text.
std::string Text(const engine::JsonValue& row, std::string_view key);
// The rows of a table of the server's master data ("master_shop"), an array (empty when unknown).
engine::JsonValue MasterTableRows(const DevServerState& state, std::string_view table);
// Adds the count to the account's server-held item row of that id (a new row when it has none);
// the row's new count.
int64_t CreditItem(DevAccount& account, uint32_t itemId, int64_t count);
// A pending alliance from one account to another; false when either is missing or they are the same.
bool AddAllianceInvitation(DevServerState& state, uint32_t fromId, uint32_t toId);

} // namespace kingdom::devserver
