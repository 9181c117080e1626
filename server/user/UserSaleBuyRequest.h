// UserSaleBuyRequest: "sale.php", the purchase of a limited gem-sale article; the answer sets the gem balance and adds the article and the sale count.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "server/http/HttpRequest.h"
#include "server/world/WriteRequest.h"

namespace kingdom {

// Without base callbacks. A failure outside maintenance sends the purchase again (at most 10 sends
// in all); then, or at once in maintenance, ItemSaveFailed is stored and the ok action does not run.
// A well-formed answer runs the ok action, told whether the purchase was applied (an answer whose
// balance disagrees with the device's delivers nothing).
class UserSaleBuyRequest : public HttpRequest {
public:
    static constexpr int32_t limitRetry = 10;
    using OkCallback = std::function<void(bool delivered)>;

    // "master_shop_id", "buy_count" and "zandaka" (the current gem balance) over the common ones.
    UserSaleBuyRequest(RequestParams param, int32_t retryCount, OkCallback okCallback);

    std::string_view File() const override { return "sale.php"; }

    // Sends the purchase of buyCount of the shop row with 10 sends; always true.
    static bool BuyChages7744(uint32_t shopId, int32_t buyCount, OkCallback okCallback);
    // The write.php form of a table's rows (common parameters, "target", rows as JSON texts).
    static RequestParams makeParam(const std::string& name, const WriteRequest::Rows& rows);

    int32_t RetryCount() const { return retryCount; }
    const RequestParams& RetryArg() const { return retryArg; }

protected:
    void success() override;
    void error() override;

private:
    void applyPurchase(int32_t price, uint32_t rest, uint32_t item, int32_t count, uint32_t sale, int32_t bought);

    int32_t retryCount;
    RequestParams retryArg;
    OkCallback okCallback;
};

} // namespace kingdom
