// SaveRequest: the base of the "save2.php" calls that send one file of the server copy of the save.
#pragma once

#include <string>

#include "server/http/HttpRequest.h"

namespace kingdom {

class SaveRequest : public HttpRequest {
public:
    std::string_view File() const override { return "save2.php"; }

    // The common parameters plus "savedata".
    static RequestParams makeParam(const std::string& saveData);

protected:
    using HttpRequest::HttpRequest;
};

} // namespace kingdom
