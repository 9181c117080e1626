// HumanData: the weight of a caught fish.
#include <algorithm>

#include "core/util/EngineUtility.h"
#include "people/citizen/HumanData.h"

namespace kingdom {

namespace {

// 0 for anything that is no fish.
float fishFactor(uint32_t item)
{
    // The zero in the default case is also the signal on which GetFishWeight stops before it draws
    // a random number.
    switch (item) {
    case 318: return 1.0f;
    case 319: return 3.0f;
    case 320: return 6.0f;
    case 321: return 3.5f;
    default: return 0.0f;
    }
}

} // namespace

// Keeps the heaviest of several rolls, not their sum, so a larger count only improves the odds.
int32_t HumanData::GetFishWeight(uint32_t item, int32_t count) const
{
    const float f = fishFactor(item);
    if (f == 0.0f) {
        return 0;
    }
    const auto d = static_cast<float>(DiligenceValue());
    const auto s = static_cast<float>(TotalValue3S());
    int32_t best = 0;
    // A count of 0 or less still gets one roll.
    for (int32_t i = 0; i < std::max(1, count); ++i) {
        const auto r1 = static_cast<float>(EngineUtility::RangeRandom(0, 10));
        const auto r2 = static_cast<float>(EngineUtility::RangeRandom(0, 10));
        // Item 319 with d 10, s 50, r1 4 and r2 2 gives 3 * (30 + 5 + 4) + 2 = 119.
        best = std::max(best, EngineUtility::FloatToInt(f * (3.0f * d + s / 10.0f + r1) + r2));
    }
    return best;
}

} // namespace kingdom
