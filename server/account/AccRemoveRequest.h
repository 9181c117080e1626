// AccRemoveRequest: "rem0ve.php", the removal of an account named by its id, name and password.
#pragma once

#include <cstdint>
#include <string>

#include "server/http/HttpRequest.h"

namespace kingdom {

// The account screen applies the removal on success.
class AccRemoveRequest : public HttpRequest {
public:
    AccRemoveRequest(uint32_t userId, std::string name, std::string pass, SuccessDelegate successDelegate,
                     ErrorDelegate errorDelegate);
    std::string_view File() const override { return "rem0ve.php"; }
};

} // namespace kingdom
