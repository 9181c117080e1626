// EarnedPoints: the point rules and the saved record.
#include "society/EarnedPoints.h"

#include <cstdint>

#include "core/storage/SaveManager.h"

namespace kingdom {

namespace {

// Sums saturate instead of wrapping.
int32_t SaturatingAdd(int32_t a, int32_t n)
{
    // The sum is formed in 64 bits because overflow of a signed 32-bit addition is undefined. Only
    // the upper end needs a check: both callers pass n above 0, so the sum cannot drop below the
    // 32-bit range.
    const int64_t sum = static_cast<int64_t>(a) + n;
    return sum > INT32_MAX ? INT32_MAX : static_cast<int32_t>(sum);
}

} // namespace

bool EarnedPoints::AddPoint(int32_t n)
{
    if (n <= 0) {
        return false;
    }
    localPoint = SaturatingAdd(localPoint, n);
    totalPoint = SaturatingAdd(totalPoint, n);
    return true;
}

void EarnedPoints::ResetLocal()
{
    totalYear = SaturatingAdd(totalYear, 1);
    localPoint = 0;
}

void EarnedPoints::ResetYear()
{
    totalPoint = 0;
    totalYear = 1;
    localPoint = 0;
}

void EarnedPoints::Save5792() const
{
    SaveManager::Write(totalYear);
    SaveManager::Write(localPoint);
    SaveManager::Write(totalPoint);
}

EarnedPoints EarnedPoints::Load5792()
{
    EarnedPoints points;
    // The three numbers carry no tags, so they must be read in the order Save5792 writes them;
    // swapped reads would still succeed, with mixed-up values.
    points.totalYear = SaveManager::ReadInt();
    points.localPoint = SaveManager::ReadInt();
    points.totalPoint = SaveManager::ReadInt();
    return points;
}

} // namespace kingdom
