// KpiRequest: one usage event sent to "kpi.php"; its answer is never read.
#pragma once

#include "server/http/HttpRequest.h"

namespace kingdom {

class KpiRequest : public HttpRequest {
public:
    explicit KpiRequest(RequestParams parameters) : HttpRequest(std::move(parameters), nullptr, nullptr) {}
    std::string_view File() const override { return "kpi.php"; }
};

} // namespace kingdom
