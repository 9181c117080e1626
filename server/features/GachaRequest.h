// GachaRequest: "gacha.php", one draw of a gacha with tickets; the answer's "gacha" holds the drawn articles.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "server/http/HttpRequest.h"

namespace kingdom {

class GachaRequest : public HttpRequest {
public:
    // "ticket_count", then "gacha_id" when given, else "ticket_id", over the common parameters.
    GachaRequest(uint32_t ticket, int32_t count, const std::optional<std::string>& gachaId, SuccessDelegate ok,
                 ErrorDelegate ng);

    std::string_view File() const override { return "gacha.php"; }
};

} // namespace kingdom
