// MigrantRequest: one exchange of migrant records ("migrant.php"), sent once.
#pragma once

#include <string_view>

#include "server/http/HttpRequest.h"

namespace kingdom {

// The common parameters with the given pairs over them. A failure calls the owner's error
// callback and nothing more: no re-send, no communication error code.
class MigrantRequest : public HttpRequest {
public:
    std::string_view File() const override { return "migrant.php"; }

    MigrantRequest(const RequestParams& arg, SuccessDelegate successDelegate, ErrorDelegate errorDelegate);
};

} // namespace kingdom
