// LogoutRequest: "logout.php" with the common parameters.
#pragma once

#include "server/http/HttpRequest.h"

namespace kingdom {

class LogoutRequest : public HttpRequest {
public:
    LogoutRequest(SuccessDelegate successDelegate, ErrorDelegate errorDelegate);
    std::string_view File() const override { return "logout.php"; }

protected:
    // The owner's callback, then the "End" usage event.
    void success() override;
};

} // namespace kingdom
