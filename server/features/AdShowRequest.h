// AdShowRequest: "ad.php", the report of a rewarded advert that paid for a shop row; its answer grants the row's item.
#pragma once

#include <string_view>

#include "server/http/HttpRequest.h"

namespace kingdom {

class MasterShop;

// Without callbacks of the caller. On success the item of an advert-paid item row goes into the
// player's bag, the player is quick-saved and the alert says what was obtained; a failure adds
// nothing (the base's error alone).
class AdShowRequest : public HttpRequest {
public:
    static constexpr std::string_view keyShop = "ad_shop";

    // The common parameters, and "ad_shop" with the row's id unless it is 0.
    explicit AdShowRequest(const MasterShop* shop);

    std::string_view File() const override { return "ad.php"; }

protected:
    void success() override;
};

} // namespace kingdom
