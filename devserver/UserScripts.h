// The development server's user-table scripts ("read.php", "write.php"), and where "rank.php" is registered.
#pragma once

#include "devserver/RankScripts.h"
#include "devserver/ScriptRegistry.h"

namespace kingdom::devserver {

// Each account keeps its user tables (DevAccount::tables, saved with the accounts).
// "read.php" ("target" = a table name) answers every row of the table, an object of row objects
// whose values are texts. "write.php" ("target" and one parameter per row: the row key -> the row's
// JSON text) checks every row first (a bad row refuses the whole write with BadRequest), merges each
// row into the table by its id (rights by item and type) and answers the stored rows under the keys
// they were sent with; for "user_right" it answers the whole table. A weapon sent with a non-zero
// "delete_flag" is removed and answered with the flag. Rows of id 0 are answered but not kept.
// "user_mailbox" and "user_sale" cannot be written here (sales change through "sale.php").
// "rank.php" is RankScript (RankScripts.h).
void RegisterUserScripts(ScriptRegistry& registry);

// The handlers, for tests that put their own in front of them.
ScriptReply ReadScript(const ScriptCall& call, DevServerState& state);
ScriptReply WriteScript(const ScriptCall& call, DevServerState& state);

} // namespace kingdom::devserver
