// The development server's rewarded adverts: the daily count per account and "ad.php".
#pragma once

#include <cstdint>
#include <string_view>

#include "devserver/ScriptRegistry.h"

namespace kingdom::devserver {

struct DevAccount;

namespace AdCode {
inline constexpr std::string_view NotAdRow = "Err:160"; // "ad_shop" names no advert-paid shop row
inline constexpr std::string_view NoneLeft = "Err:161"; // the account watched today's adverts
} // namespace AdCode

// Adverts the account may still watch today (the server's day): the state's adsPerDay less those
// reported today.
int32_t AdsLeftToday(const DevAccount& account, const DevServerState& state);

// "ad.php": "ad_shop" names a row of the server's "master_shop" paid by advert; while the account
// has adverts left today, one is counted and the answer is good (its info reports the lowered count).
ScriptReply AdScript(const ScriptCall& call, DevServerState& state);

void RegisterAdScripts(ScriptRegistry& registry);

} // namespace kingdom::devserver
