// ShopOfferOrder: the order in which the trade and paid-currency lists show a shop's offer: by sort value, then by row id.
#pragma once

#include <algorithm>

#include "economy/ShopData.h"

namespace kingdom {

// A copy of the offer in that order; empty without an offer.
inline ShopData::ShopList ShopOfferBySort(const ShopData* shop)
{
    ShopData::ShopList rows;
    if (shop && shop->ListShop()) {
        rows = *shop->ListShop();
    }
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        if (a->Sort() != b->Sort()) {
            return a->Sort() < b->Sort();
        }
        return a->Id() < b->Id();
    });
    return rows;
}

} // namespace kingdom
