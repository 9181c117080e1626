// JobPointData: the table read on first use and the shop's rate on its points.
#include "people/profile/JobPointData.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "economy/ShopData.h"
#include "people/profile/WorkTable.h"

namespace kingdom {

namespace {

std::optional<tsl::ordered_map<JobPointData::Type, int32_t>>& PointDataTable()
{
    static std::optional<tsl::ordered_map<JobPointData::Type, int32_t>> dicJobPoint;
    return dicJobPoint;
}

} // namespace

int32_t JobPointData::Value(Type type)
{
    auto& table = PointDataTable();
    if (!table) {
        table = WorkTable::Read<Type>(fileNameJobPoint);
    }
    auto it = table->find(type);
    if (it == table->end()) {
        return 0;
    }
    // The rate is asked for on each call and not stored, so a changed rate needs no Reset.
    return Scale(it->second, ShopData::GetPriceUpRate(type));
}

int32_t JobPointData::Scale(int32_t points, float rate)
{
    // The negated test also sends a NaN rate here, since comparisons with NaN are false.
    if (!(rate > 1.0f)) {
        return points;
    }
    const float product = static_cast<float>(points) * rate;
    // Rounds toward negative infinity: 5 points at 1.5 give 7, but -5 give -8.
    const float floored = std::floor(product);
    // Saturating conversion of the rounded-down product.
    if (floored >= 2147483647.0f) {
        // The float literal above rounds to 2147483648, the first value beyond int32_t, so the
        // largest fitting floats still reach the cast.
        return INT32_MAX;
    }
    if (floored <= -2147483648.0f) {
        return INT32_MIN;
    }
    return static_cast<int32_t>(floored);
}

void JobPointData::Reset()
{
    PointDataTable().reset();
}

} // namespace kingdom
