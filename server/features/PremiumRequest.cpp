// PremiumRequest: the ticket report's parameters and retries.
#include "server/features/PremiumRequest.h"

#include <memory>

#include "core/system/GameSystem.h"
#include "server/features/PremiumData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Sends a ticket report and decides what becomes of it. A failure first tries a re-send through a
// new request with the same item and count; when that is refused, the tickets go to
// PremiumData::KeepFailedTicket and the error code is stored.
RequestParams premiumParams(uint32_t what, int32_t count)
{
    RequestParams params = WorldData::MakeSkipParam();
    params["premium_ticket"] = std::to_string(what);
    params["premium_count"] = std::to_string(count);
    return params;
}

} // namespace

PremiumRequest::PremiumRequest(uint32_t what, int32_t count, int32_t retry)
    : HttpRequest(premiumParams(what, count), nullptr, nullptr), retryCount(retry), retryArgWhat(what),
      retryArgCount(count)
{
}

void PremiumRequest::success()
{
    // A count of 0 marks the report as answered, so error() would then neither send nor keep these
    // tickets again.
    retryArgCount = 0;
    HttpRequest::success();
}

void PremiumRequest::error()
{
    if (retryWriting(retryCount, retryArgCount > 0, [this](int32_t count) {
            return std::make_shared<PremiumRequest>(retryArgWhat, retryArgCount, count);
        })) {
        return;
    }
    if (retryArgCount > 0) {
        PremiumData::KeepFailedTicket(retryArgWhat, retryArgCount);
    }
    failWriting(static_cast<int32_t>(GameSystem::HttpErrorCode::PremiumFailed));
}

} // namespace kingdom
