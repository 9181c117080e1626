// The development server's PvP arena script ("pvp.php"): runs, ticket stocks, opponents and win bonuses.
#pragma once

#include <cstdint>
#include <string_view>

#include "devserver/ScriptRegistry.h"

namespace kingdom::devserver {

struct DevAccount;

namespace ArenaCode {
inline constexpr std::string_view WrongStatus = "Err:120"; // the command does not fit the run's status
inline constexpr std::string_view NoTickets = "Err:121";   // pay asks for more tickets than the stocks hold
} // namespace ArenaCode

// Each account keeps, in its table "user_arena", the five ticket stocks and per event its run
// ("status" Unknown, Entry, Start, Next; "counts", "points", the used tickets, the opponent) and
// its "total_win" and last "myData". The commands: init (with "buy_ticket", "add_complimentary",
// "add_preferential", "add_killyou" (may be negative, never below 0), "add_experience"; "pvp_cancel"
// "true" drops every run), entry ("myData": Unknown -> Entry, an opponent is chosen), pay
// ("use_ticket" and the other uses, taken from the stocks: Entry -> Start), win (Start -> Next:
// "counts", "total_win" and "points" rise), lose (Start -> Unknown; its answer keeps the ended run's
// "counts" and "points"), next (Next -> Entry, a new
// opponent), abort (Entry or Next -> Unknown). The opponent is another account's stored "myData"
// for the same event, else the server's sample fighter. Every good answer carries "status" by
// name, the counters as decimal texts, "myData" and "enemyData" when known and the "win_bonus"
// table (100, 120, 150).
void RegisterArenaScripts(ScriptRegistry& registry);
ScriptReply ArenaScript(const ScriptCall& call, DevServerState& state);

// Adds arena tickets of an item (4700 .. 4703, 4603) to the account's stocks; false for another item.
bool CreditArenaTicket(DevAccount& account, uint32_t itemId, int64_t count);

} // namespace kingdom::devserver
