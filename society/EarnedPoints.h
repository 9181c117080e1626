// EarnedPoints: a person's job, explore or school points (years counted, this year's points, the total) and its saved record.
#pragma once

#include <cstdint>

namespace kingdom {

class EarnedPoints {
public:
    EarnedPoints() = default;

    int32_t TotalYear() const { return totalYear; }
    int32_t LocalPoint() const { return localPoint; }
    int32_t TotalPoint() const { return totalPoint; }

    // Adds n to this year's points and the total when n is above 0; false otherwise.
    bool AddPoint(int32_t n);
    // One more year counted; this year's points start again at 0.
    void ResetLocal();
    // Back to a first year without points.
    void ResetYear();

    // totalYear, localPoint, totalPoint as three int32.
    void Save5792() const;
    static EarnedPoints Load5792();

private:
    int32_t totalYear = 1;
    int32_t localPoint = 0;
    int32_t totalPoint = 0;
};

} // namespace kingdom
