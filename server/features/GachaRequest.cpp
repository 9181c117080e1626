// GachaRequest: the draw's parameters.
#include "server/features/GachaRequest.h"

#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Builds the parameters that the constructor hands to the HttpRequest base, starting from the map
// of WorldData::MakeSkipParam.
RequestParams gachaParams(uint32_t ticket, int32_t count, const std::optional<std::string>& gachaId)
{
    RequestParams params = WorldData::MakeSkipParam();
    params["ticket_count"] = std::to_string(count);
    // Exactly one of the two keys is added: a given gacha id wins, and the ticket number is then
    // not sent.
    if (gachaId) {
        params["gacha_id"] = *gachaId;
    } else {
        params["ticket_id"] = std::to_string(ticket);
    }
    return params;
}

} // namespace

GachaRequest::GachaRequest(uint32_t ticket, int32_t count, const std::optional<std::string>& gachaId, SuccessDelegate ok,
                           ErrorDelegate ng)
    : HttpRequest(gachaParams(ticket, count, gachaId), std::move(ok), std::move(ng))
{
}

} // namespace kingdom
