// RecovRequest: the base of the "recov2.php" calls that fetch the server copy of the save.
#pragma once

#include "server/http/HttpRequest.h"

namespace kingdom {

class RecovRequest : public HttpRequest {
public:
    std::string_view File() const override { return "recov2.php"; }

    // The common parameters.
    static RequestParams makeParam();

protected:
    using HttpRequest::HttpRequest;
};

} // namespace kingdom
