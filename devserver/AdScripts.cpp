// The development server's advert count and "ad.php".
#include "devserver/AdScripts.h"

#include <algorithm>

#include "devserver/DevServerState.h"
#include "devserver/MailScripts.h"

namespace kingdom::devserver {

namespace {

// Counts rewarded adverts per account and day. The script accepts only an advert-paid shop row,
// asks AdsLeftToday for the remainder, then writes the count; the day is the date part of the
// server's clock text.
std::string Today(const DevServerState& state) { return state.NowText().substr(0, 10); }

} // namespace

int32_t AdsLeftToday(const DevAccount& account, const DevServerState& state)
{
    // A count from another day reads as 0 without being written back.
    const int32_t used = account.adDay == Today(state) ? account.adUsed : 0;
    // Stays at 0 when the limit is below the count: limit 3, used 5 gives 0, not -2.
    return std::max(0, state.adsPerDay - used);
}

ScriptReply AdScript(const ScriptCall& call, DevServerState& state)
{
    const std::optional<std::string> shopText = ParamText(call.params, "ad_shop");
    const std::optional<uint32_t> shopId = shopText ? ParseNumber<uint32_t>(*shopText) : std::nullopt;
    const engine::JsonValue shops = MasterTableRows(state, "master_shop");
    const auto row = std::find_if(shops.begin(), shops.end(), [&](const engine::JsonValue& shop) {
        // Without the shopId test, an unreadable row id would equal an unreadable parameter, both
        // being nullopt.
        return shopId && ParseNumber<uint32_t>(Text(shop, "id")) == shopId;
    });
    if (!shopId || *shopId == 0 || row == shops.end() || Text(*row, "currency") != "Ad") {
        return ScriptReply::Error(AdCode::NotAdRow);
    }
    DevAccount& account = *call.account;
    if (AdsLeftToday(account, state) < 1) {
        return ScriptReply::Error(AdCode::NoneLeft);
    }
    const std::string today = Today(state);
    // The old day's count must go before the increment.
    if (account.adDay != today) {
        account.adDay = today;
        account.adUsed = 0;
    }
    ++account.adUsed;
    return ScriptReply::Ok();
}

void RegisterAdScripts(ScriptRegistry& registry)
{
    registry.Register("ad.php", ScriptAccess::User, AdScript);
}

} // namespace kingdom::devserver
