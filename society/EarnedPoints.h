// EarnedPoints: a person's job, explore or school points (years counted, this year's points, the total) and its saved record.
#pragma once

#include <cstdint>

namespace kingdom {

// A plain value owned by the citizen record; the yearly cap of this year's points is the owner's.
class EarnedPoints {
public:
    EarnedPoints() = default;
    // A first year with these points.
    EarnedPoints(int32_t local, int32_t total) : localPoint(local), totalPoint(total) {}

    int32_t Year() const { return totalYear; }
    int32_t Local() const { return localPoint; }
    int32_t Total() const { return totalPoint; }
    // Total points per year counted (integer division); 0 when no year is counted.
    int32_t AveragePerYear() const { return totalYear > 0 ? totalPoint / totalYear : 0; }

    // Adds n to this year's points and the total when n is above 0; false otherwise. The sums
    // stop at the largest 32-bit value instead of wrapping.
    bool AddPoint(int32_t n);
    // One more year counted; this year's points start again at 0, the total stays.
    void ResetLocal();
    // Back to a first year without points.
    void ResetYear();

    // totalYear, localPoint, totalPoint as three int32.
    void Save5792() const;
    static EarnedPoints Load5792();

    bool operator==(const EarnedPoints&) const = default;

private:
    int32_t totalYear = 1;
    int32_t localPoint = 0;
    int32_t totalPoint = 0;
};

} // namespace kingdom
