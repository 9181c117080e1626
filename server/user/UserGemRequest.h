// UserGemRequest: "gem.php", one gem record carried to the server with a very high retry count.
#pragma once

#include <cstdint>
#include <string>

#include <tsl/ordered_map.h>

#include "server/http/HttpRequest.h"

namespace kingdom {

// Without callbacks. A failure outside maintenance sends the record again until its count is used
// up; then, or at once in maintenance, IlligalGem is stored.
class UserGemRequest : public HttpRequest {
public:
    // A gem record: keys to text values, in their order.
    using Record = tsl::ordered_map<std::string, std::string>;

    // The common parameters, every record entry as a text parameter over them, "os" = "android".
    UserGemRequest(Record record, int32_t retryCount);

    std::string_view File() const override { return "gem.php"; }
    int32_t RetryCount() const { return retryCount; }
    // The record; empty once saved.
    const Record& RetryArg() const { return retryArg; }

protected:
    void success() override;
    void error() override;

private:
    int32_t retryCount;
    Record retryArg;
};

} // namespace kingdom
