// PvpArenaRequest: one send of an arena command ("pvp.php"), re-sent on failure up to its count.
#pragma once

#include <cstdint>
#include <string_view>

#include "server/http/HttpRequest.h"

namespace kingdom {

// The common parameters with the command's pairs over them. A failure outside maintenance queues a
// copy with the count lowered by one while it stays above 0 (10 gives at most 10 sends); the last
// failure runs the owner's error callback and stores IlligalPvP (8022).
class PvpArenaRequest : public HttpRequest {
public:
    std::string_view File() const override { return "pvp.php"; }

    PvpArenaRequest(const RequestParams& retryArg, SuccessDelegate successDelegate, ErrorDelegate errorDelegate,
                    int32_t retryCount);

    int32_t RetryCount() const { return retryCount; }

protected:
    void success() override;
    void error() override;

private:
    int32_t retryCount = 0;
    RequestParams retryArg;
};

} // namespace kingdom
