// UserSaleBuyRequest: the purchase's parameters, its answer and its retries.
#include "server/user/UserSaleBuyRequest.h"

#include <algorithm>
#include <memory>

#include "core/system/GameSystem.h"
#include "master/ArticleType.h"
#include "people/citizen/HumanData.h"
#include "server/account/TovikGem.h"
#include "server/account/TovikKPI.h"
#include "server/user/User.h"
#include "server/user/UserItem.h"
#include "server/user/UserRowFields.h"
#include "server/user/UserSale.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Sends a gem purchase and brings the player's local state in line with the answer. The static
// entry point builds the parameters and hands them to HttpRequest::Make. An answer is first
// checked for its keys and values, then its balance is compared with the device's, and only
// agreement changes gems, items and sale counts. On an error the kept parameters and callback go
// into a new request while sends remain.
UserSaleBuyRequest::UserSaleBuyRequest(RequestParams param, int32_t retryCount, OkCallback okCallback)
    : HttpRequest(param, nullptr, nullptr), retryCount(retryCount), retryArg(std::move(param)),
      okCallback(std::move(okCallback))
{
}

bool UserSaleBuyRequest::BuyChages7744(uint32_t shopId, int32_t buyCount, OkCallback okCallback)
{
    RequestParams params = WorldData::MakeSkipParam();
    params["master_shop_id"] = std::to_string(shopId);
    params["buy_count"] = std::to_string(buyCount);
    // The balance is fixed here as text; a resend copies these parameters and so repeats the
    // balance of the first send.
    params["zandaka"] = std::to_string(TovikGem::GetGemCount());
    HttpRequest::Make<UserSaleBuyRequest>(std::move(params), limitRetry, std::move(okCallback));
    return true;
}

RequestParams UserSaleBuyRequest::makeParam(const std::string& name, const WriteRequest::Rows& rows)
{
    return WriteRequest::makeParam(name, rows);
}

void UserSaleBuyRequest::success()
{
    // Once an answer has arrived there is nothing left to resend: error() passes the emptiness of
    // retryArg on to retryWriting.
    retryArg.clear();
    const JsonValue* answer = Response();
    if (!answer || !answer->is_object()) {
        return;
    }
    // "cgi_key" only has to be present; its value is not read. Each early return here comes before
    // HttpRequest::success() and the callback, so neither runs.
    for (std::string_view key : {"pay", "left", "cgi_key", "what", "count"}) {
        if (!answer->contains(key)) {
            return;
        }
    }
    // Numbers that do not read count as a malformed answer.
    const std::optional<int32_t> price = user_row::Signed(*answer, "pay");
    const std::optional<uint32_t> rest = user_row::Unsigned(*answer, "left");
    const std::optional<uint32_t> item = user_row::Unsigned(*answer, "what");
    const std::optional<int32_t> count = user_row::Signed(*answer, "count");
    if (!price || !rest || !item || !count || *item == 0 || *count <= 0 || *price <= 0) {
        return;
    }
    uint32_t sale = 0;
    int32_t bought = 0;
    if (answer->contains("sale_id") && answer->contains("sale_cnt")) {
        // Sale fields that do not read become 0, which skips the sale row but still lets the
        // purchase itself be applied.
        sale = user_row::Unsigned(*answer, "sale_id").value_or(0);
        bought = user_row::Signed(*answer, "sale_cnt").value_or(0);
    }
    // Compared in 64 bits so that an unsigned rest above the int32 range keeps its value. With 500
    // gems and a price of 100, only a rest of 400 delivers. This must run before applyPurchase,
    // which overwrites the balance.
    const bool delivered = int64_t{TovikGem::GetGemCount()} - *price == int64_t{*rest};
    if (delivered) {
        applyPurchase(*price, *rest, *item, *count, sale, bought);
    }
    HttpRequest::success();
    if (okCallback) {
        okCallback(delivered);
    }
}

void UserSaleBuyRequest::applyPurchase(int32_t price, uint32_t rest, uint32_t item, int32_t count, uint32_t sale,
                                       int32_t bought)
{
    TovikGem::ChangeLimitBuy7744(rest);
    TovikKPI::SendGem(ArticleType::Item, item, price);
    User::ItemList items = User::Item();
    if (!items) {
        items = std::make_shared<std::vector<std::shared_ptr<UserItem>>>();
        User::SetItem(items);
    }
    // The answer's count replaces the held one instead of being added: a row of 1 and an answer of
    // 3 leave 3. Removing first also clears duplicates of the item, and the new row goes to the
    // end.
    std::erase_if(*items, [item](const std::shared_ptr<UserItem>& row) { return row && row->ItemId() == item; });
    items->push_back(std::make_shared<UserItem>(item, count));
    if (HumanData* player = WorldData::PlayerData()) {
        player->RefreshBagCache(false);
    }
    if (sale != 0 && bought > 0) {
        User::SaleList sales = User::Sale();
        if (!sales) {
            sales = std::make_shared<std::vector<std::shared_ptr<UserSale>>>();
            User::SetSale(sales);
        }
        std::erase_if(*sales, [sale](const std::shared_ptr<UserSale>& row) { return row && row->SaleId() == sale; });
        sales->push_back(std::make_shared<UserSale>(sale, bought));
    }
}

void UserSaleBuyRequest::error()
{
    // The new request gets its own copies of the parameters and the callback, since this one may
    // end first. The failure code is stored only when no resend was started.
    if (retryWriting(retryCount, !retryArg.empty(), [this](int32_t count) {
            return std::make_shared<UserSaleBuyRequest>(retryArg, count, okCallback);
        })) {
        return;
    }
    failWriting(static_cast<int32_t>(GameSystem::HttpErrorCode::ItemSaveFailed));
}

} // namespace kingdom
