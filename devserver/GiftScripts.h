// The development server's login bonuses, gift claims and caravans ("gift.php").
#pragma once

#include "devserver/ScriptRegistry.h"

namespace kingdom::devserver {

// Each account keeps its bonus state in "server_loginbonus": per card type ("Monthly", "Premium",
// "Short") the stamp day reached, the month it counts in (the monthly and premium cards start
// again each month), the day the last bonus was claimed and the row offered today; the running
// caravan ("offline": row id and finish time); the ids claimed by "Get". The rows come from the
// server's login-bonus data (master_loginbonus).
// "gift.php" by "gift_mode":
//   MonthlyCheck / ShortCheck: the row due today (the premium card for members while it has one,
//     else the monthly card; the first short card with a row due), or an empty object when none is
//     due or today's was claimed.
//   MonthlyGet / ShortGet: claims the row offered today and mails its reward as a gift mail.
//   OfflineStart: "offline_id" (an offline row) and "offline_date" (its finish) start the caravan.
//   OfflineCheck: an empty object without a caravan; while it runs its row with
//     "ContinueOfflineId" and "ContinueOfflineDate"; once finished its row, and the caravan ends
//     with its reward mailed.
//   OfflineFinal: the running caravan ends at once the same way (an empty object without one).
//   Get, or ids joined by ",": marks those ids received.
void RegisterGiftScripts(ScriptRegistry& registry);

ScriptReply GiftScript(const ScriptCall& call, DevServerState& state);

} // namespace kingdom::devserver
