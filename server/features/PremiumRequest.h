// PremiumRequest: "premium.php", the report of used premium tickets; the answer's "premium" brings the new end.
#pragma once

#include <cstdint>

#include "server/http/HttpRequest.h"

namespace kingdom {

// Without callbacks. A failure outside maintenance reports the tickets again (at most retry sends
// in all); then, or at once in maintenance, PremiumFailed is stored and the tickets are kept for
// the retry of the communication-error alert.
class PremiumRequest : public HttpRequest {
public:
    // "premium_ticket" and "premium_count" over the common parameters.
    PremiumRequest(uint32_t what, int32_t count, int32_t retry);

    std::string_view File() const override { return "premium.php"; }
    int32_t RetryCount() const { return retryCount; }
    uint32_t RetryArgWhat() const { return retryArgWhat; }
    // 0 once answered.
    int32_t RetryArgCount() const { return retryArgCount; }

protected:
    void success() override;
    void error() override;

private:
    int32_t retryCount;
    uint32_t retryArgWhat;
    int32_t retryArgCount;
};

} // namespace kingdom
