// BoostRequest: reports an extension of the boost period ("boost.php") and takes the server's period back.
#pragma once

#include "core/util/DateTime.h"
#include "server/http/HttpRequest.h"

namespace kingdom {

class BoostRequest : public HttpRequest {
public:
    BoostRequest(const DateTime& nowEnd, const DateTime& nextEnd);
    std::string_view File() const override { return "boost.php"; }

    // The common parameters, "now_boost" and "new_boost" as "yyyy-MM-dd HH:mm:ss".
    static RequestParams makeParam(const DateTime& nowEnd, const DateTime& nextEnd);

protected:
    // An answer with "boost_limit_date" sets the boost end (and, with "boost_update_date", its
    // update time); then the owner's callback.
    void success() override;
    // The owner's callback, then the code BoostSaveFailed and the error text; no retry.
    void error() override;
};

} // namespace kingdom
