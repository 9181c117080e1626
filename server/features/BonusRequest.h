// BonusRequest: the "gift.php" request of the login bonuses, the gift claims and the caravans.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/util/EnumTable.h"
#include "server/features/GiftMode.h"
#include "server/http/HttpRequest.h"

namespace kingdom {

// Queued when made (HttpRequest::Make), with the caller's callbacks.
class BonusRequest : public HttpRequest {
public:
    // What a "gift.php" request asks; sent as the member name.
    using GiftMode = kingdom::GiftMode;

    static constexpr std::string_view keyGiftMode = "gift_mode";

    // "gift_mode" = the mode's name.
    BonusRequest(GiftMode gMode, SuccessDelegate successDelegate, ErrorDelegate errorDelegate);
    // The claim of received gifts: "gift_mode" = "Get", or the ids joined by "," when there are any.
    BonusRequest(const std::vector<uint32_t>& get, SuccessDelegate successDelegate, ErrorDelegate errorDelegate);
    // The caravan start: "OfflineStart" with "offline_id" and "offline_date" (the finish time).
    BonusRequest(uint32_t oID, const std::string& when, SuccessDelegate successDelegate, ErrorDelegate errorDelegate);

    std::string_view File() const override { return "gift.php"; }
    GiftMode Mode() const { return mode; }

private:
    GiftMode mode;
};

} // namespace kingdom
