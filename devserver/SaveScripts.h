// The development server's save scripts: each account's server copy of the world save ("save2.php", "recov2.php") and the boost report ("boost.php").
#pragma once

#include "devserver/ScriptRegistry.h"

namespace kingdom::devserver {

// "save2.php" takes "savedata", a JSON object of save files ({"ws_info": "<Base64>"}), and keeps
// each file in the account's server copy (a file sent again replaces the one kept). "recov2.php"
// answers the whole copy as its "result"; an account without a copy gets "no data". "boost.php"
// answers the new end of the boost period ("new_boost") and the server time of the update. The
// copies are kept by the server's state (in its data folder when it has one, so that a restart
// keeps them). Registered after the account scripts, whose "recov2.php" it replaces.
void RegisterSaveScripts(ScriptRegistry& registry);

} // namespace kingdom::devserver
