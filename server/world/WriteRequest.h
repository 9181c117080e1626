// WriteRequest: the base of the user-table writes ("write.php"): the table's name, its rows as JSON texts and the gem balance.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>
#include <tsl/ordered_map.h>

#include "server/http/HttpRequest.h"

namespace kingdom {

class WriteRequest : public HttpRequest {
public:
    // A table's rows by key, in their order.
    using Rows = tsl::ordered_map<std::string, nlohmann::ordered_json>;

    std::string_view File() const override { return "write.php"; }

    // The common parameters, "target" = name, then every row under its key as its JSON text.
    static RequestParams makeParam(const std::string& name, const Rows& rows);

protected:
    // The parameters, plus "zandaka" = the current gem balance.
    WriteRequest(RequestParams param, SuccessDelegate successDelegate, ErrorDelegate errorDelegate);
};

} // namespace kingdom
