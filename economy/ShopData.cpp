// ShopData: the price-up rate of a job-point type.
#include "economy/ShopData.h"

namespace kingdom {

namespace {

// Whether the parliament's harvest-work policy holds; the kingdom record keeps the parliament,
// which does not exist yet, so no policy holds.
bool IsWorkHarvest()
{
    return false;
}

} // namespace

float ShopData::GetPriceUpRate(JobPointData::Type jobType)
{
    const bool barley = jobType == JobPointData::Type::StoreBarleyA || jobType == JobPointData::Type::StoreBarleyB;
    return barley && IsWorkHarvest() ? priceUpRate : 1.0f;
}


void ShopData::RecoverSaveAmber()
{
    // pending: the shop's amber payments kept for an interrupted save
}

} // namespace kingdom
