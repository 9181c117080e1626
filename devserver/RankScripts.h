// The development server's event-ranking script ("rank.php"): nicknames, points, the ranking view and the ranking reward.
#pragma once

#include "devserver/ScriptRegistry.h"

namespace kingdom::devserver {

// Every account keeps, per limited event (DevAccount::ranking by event id), its nickname ("name"),
// its fixed points ("fixed"), the points added since the last fix ("pending") and whether it took
// the ranking reward ("distribution"). Event 0 holds the nickname used where an event has none.
// The event's dates come from the master table "master_limited_event", its point rewards and
// ranking time from "event_ranking.json" beside the master tables:
//   {"<event id>": {"next_time": "yyyy-MM-dd HH:mm:ss", "rewards": [{"reward_id": "1",
//    "reward_what": "1710", "reward_count": "2", "reward_type": "Item", "need_point": "50"}, ...]}}
// Without "next_time" the next ranking is the next full hour of the server clock.
//
// Modes (one parameter named after the mode; "event_id" is required):
// - "fixedPoint" / "rollback": the pending points become fixed / are dropped; answers "myPoint",
//   the fixed points.
// - "rename" = the nickname, kept for the event (also for event 0).
// - "append" = "N" or "N,option": adds N pending points while the event's holding period runs;
//   "append" = "enable" adds none. Both answer "enableAdd" ("disable" after the holding period).
// - "view": "top30", up to 30 rows around the asked windows (the player's neighbourhood, then the
//   top ten and the fixed windows), ranked by points (fixed and pending), highest first, ties by
//   account number; "myPoint"; "next_time"; "list8103", the event's point rewards with the
//   account's "received_flag" (its fixed points reached the reward's "need_point").
// - "receive" = "1": marks the account's reward taken once it may be taken.
// Every mode but the two bookkeeping ones also answers "myPoint" and "receive": "enable" once the
// holding period is over and the ranked account has not taken its reward, "save" once it has (the
// reward is kept with the account), "disable" before; during the holding period "save" while the
// account's points reach a point reward that its fixed points do not (claimed by a server save,
// after which the fix hands it out).
ScriptReply RankScript(const ScriptCall& call, DevServerState& state);

} // namespace kingdom::devserver
