// ShopData: the shop's price rules; so far the rate that raises the job points of stored barley.
#pragma once

#include "people/JobPointData.h"

namespace kingdom {

class ShopData {
public:
    static constexpr float priceUpRate = 1.2f;

    ShopData() = delete;

    // 1.2 for StoreBarleyA and StoreBarleyB while the parliament's harvest-work policy holds, else
    // 1. The policies come with the parliament; until it exists none holds.
    static float GetPriceUpRate(JobPointData::Type jobType);
    // Pays again the amber an interrupted save did not keep.
    static void RecoverSaveAmber();
};

} // namespace kingdom
