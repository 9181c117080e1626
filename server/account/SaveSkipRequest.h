// SaveSkipRequest: the "skip.php" report of the skip counter (the count and its begin time travel in the common parameters).
#pragma once

#include "server/http/HttpRequest.h"

namespace kingdom {

class SaveSkipRequest : public HttpRequest {
public:
    SaveSkipRequest(SuccessDelegate successDelegate, ErrorDelegate errorDelegate);
    std::string_view File() const override { return "skip.php"; }

protected:
    // The owner's callback, then the code SkipSaveFailed and the error text; no retry.
    void error() override;
};

} // namespace kingdom
