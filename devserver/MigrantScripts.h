// The development server's migrant script ("migrant.php"): uploaded citizens with their share codes.
#pragma once

#include <string_view>

#include "devserver/ScriptRegistry.h"

namespace kingdom::devserver {

namespace MigrantCode {
inline constexpr std::string_view Unknown = "Err:130"; // no migrant has that code
} // namespace MigrantCode

// Each account keeps the migrants it issued in its table "user_migrant", by code. "add_migrant"
// (a record's JSON text) stores the record with a new "migrant_id", a new 28-character code of
// letters and digits and the calling account as "user_id", and answers it as "one_migrant".
// "get_migrant" with a code answers that record as "one_migrant" (an unknown code: Unknown);
// "all" answers the account's records as the object "list_migrant", or the text "empty". Codes
// are only compared with the stored ones.
void RegisterMigrantScripts(ScriptRegistry& registry);
ScriptReply MigrantScript(const ScriptCall& call, DevServerState& state);

} // namespace kingdom::devserver
