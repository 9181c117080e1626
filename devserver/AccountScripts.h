// The development server's account scripts: login, create, logout, rename, rem0ve, the skip report, usage events and the empty save copy.
#pragma once

#include "devserver/ScriptRegistry.h"

namespace kingdom::devserver {

// "login.php" and "create.php" open a session: the answer's "user_id" and "crypt_key" are the
// user info pair, which every later call carries and every good answer rolls. The guest identity
// ("anonymous" with the settings' guest password) logs in as a newly generated account.
// "logout.php" ends the session; "rename.php" and "rem0ve.php" change or remove the account.
// "skip.php" takes the skip counter of the common parameters; "kpi.php" keeps usage events.
// "recov2.php" reports "no data": this server keeps no copy of a world save.
void RegisterAccountScripts(ScriptRegistry& registry);

// The "result" of a login or creation answer for the account (with a new session).
engine::JsonValue LoginResult(DevAccount& account, DevServerState& state, bool withGeneratedPass);

} // namespace kingdom::devserver
