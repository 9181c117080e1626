// RankingRequest: one call of the event-ranking script ("rank.php").
#pragma once

#include "server/http/HttpRequest.h"

namespace kingdom {

// No retry of its own: the ranking call that made it handles the answer and the failure.
class RankingRequest : public HttpRequest {
public:
    RankingRequest(RequestParams param, SuccessDelegate successDelegate, ErrorDelegate errorDelegate)
        : HttpRequest(std::move(param), std::move(successDelegate), std::move(errorDelegate))
    {
    }
    std::string_view File() const override { return "rank.php"; }
};

} // namespace kingdom
