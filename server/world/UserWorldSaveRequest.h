// UserWorldSaveRequest: sends the server copy of one world save file ("save2.php").
#pragma once

#include <string>

#include "server/world/SaveRequest.h"

namespace kingdom {

class UserWorldSaveRequest : public SaveRequest {
public:
    // world: the server copy text of one file ({"<name>": "<Base64 + check value>"}).
    explicit UserWorldSaveRequest(const std::string& world);

    // makeParam, plus "enable7748" = "true" while the point-receive mark is set.
    static RequestParams makeParam2(const std::string& world);

protected:
    // The owner's callback and an error-level log line, then the code WorldSaveFailed and the
    // error text, except during a retry of ServerSaveRetry (the request itself is not retried);
    // a session the server no longer knows is always told and holds the retries until a login.
    void error() override;
};

} // namespace kingdom
