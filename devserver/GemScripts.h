// The development server's paid-currency scripts: gem records ("gem.php"), limited sales ("sale.php"), skill training ("training.php"), premium tickets ("premium.php") and gacha draws ("gacha.php").
#pragma once

#include <cstdint>
#include <string_view>

#include "devserver/ScriptRegistry.h"

namespace kingdom::devserver {

struct DevAccount;

namespace GemCode {
inline constexpr std::string_view NotForSale = "Err:120";     // no gem-shop row of an item, or no open sale of it
inline constexpr std::string_view TooFewGems = "Err:121";     // the balance does not cover the price
inline constexpr std::string_view UnknownSkill = "Err:130";   // the account holds no such skill
inline constexpr std::string_view TooFewMedals = "Err:131";   // fewer medals than asked, or none asked
inline constexpr std::string_view NotPremium = "Err:140";     // the item is no premium ticket
inline constexpr std::string_view UnknownGacha = "Err:150";   // no gacha of that id or ticket
inline constexpr std::string_view TooFewTickets = "Err:151";  // fewer tickets than asked, or none asked
} // namespace GemCode

// The experience the medals give: floor of the count times the second effect value of the medal's
// row (item 3201) in the server's master data; 0 without the row.
int64_t TrainingExp(DevServerState& state, int32_t medals);
// The membership a premium ticket adds, from the later of now and the current end.
inline constexpr int64_t PremiumSecondsPerTicket = 30LL * 24 * 60 * 60;

// "gem.php": "change_val" moves the account's balance (not below 0); the record is kept in the
//   account's "server_gem_log" (rows "0", "1", ...: the record's parameters).
// "sale.php": "master_shop_id" names a gem-shop row of an item (the server's master data); its open
//   sale (the first sale row of the shop row whose purchase limit the account has not reached)
//   sets the price ("limit_price" when above 0) and is counted in "user_sale". The price times
//   "buy_count" leaves the balance, the article's pieces join "user_item", and the answer holds
//   "pay", "left", "cgi_key", "what", "count" (the pieces held now) and, with a sale, "sale_id"
//   and "sale_cnt".
// "training.php": "skill_id" must be a skill of "user_skill" and "use_medal" (1 or more) medals
//   (item 3201) must be held; they are taken and the skill gains TrainingExp of them. The
//   answer is the skill row under its key.
// "premium.php": "premium_count" tickets of "premium_ticket" (4420 or a ticket of the premium
//   table) extend the account's end. Every good answer of a user script, and the login, carry
//   "premium" while the account has an end.
// "gacha.php": "gacha_id" (else the gacha whose ticket is "ticket_id") of the server's gacha data
//   (data/gacha.json: per gacha its ticket item and weighted prizes); "ticket_count" tickets are
//   taken from "user_item", that many prizes drawn, each put in the mailbox as a gift mail, and
//   answered under "gacha".
void RegisterGemScripts(ScriptRegistry& registry);

ScriptReply GemScript(const ScriptCall& call, DevServerState& state);
ScriptReply SaleScript(const ScriptCall& call, DevServerState& state);
ScriptReply TrainingScript(const ScriptCall& call, DevServerState& state);
ScriptReply PremiumScript(const ScriptCall& call, DevServerState& state);
ScriptReply GachaScript(const ScriptCall& call, DevServerState& state);

// ---- State hooks ----

// The account's premium end ("yyyy-MM-dd HH:mm:ss"); empty while it has none.
std::string PremiumEnd(const DevAccount& account);
void SetPremiumEnd(DevAccount& account, const std::string& end);
// Adds "premium" to a good answer's result while the account has an end.
void AddPremium(const DevAccount& account, engine::JsonValue& result);

} // namespace kingdom::devserver
