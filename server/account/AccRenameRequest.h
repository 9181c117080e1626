// AccRenameRequest: "rename.php", a new name and password for the logged-in account.
#pragma once

#include <string>

#include "server/http/HttpRequest.h"

namespace kingdom {

// The account screen applies the change on success.
class AccRenameRequest : public HttpRequest {
public:
    AccRenameRequest(std::string newName, std::string newPass, SuccessDelegate successDelegate,
                     ErrorDelegate errorDelegate);
    std::string_view File() const override { return "rename.php"; }
};

} // namespace kingdom
