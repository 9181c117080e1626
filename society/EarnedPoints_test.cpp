// Tests of the point record: adding, opening a year, resetting and the saved record.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "society/EarnedPoints.h"
#include "testing/RecordFileFixture.h"

namespace kingdom::earned_points_test {
namespace {

void ExpectPoints(const EarnedPoints& p, int32_t year, int32_t local, int32_t total)
{
    EXPECT_EQ(p.Year(), year);
    EXPECT_EQ(p.Local(), local);
    EXPECT_EQ(p.Total(), total);
}

TEST(EarnedPointsTest, OnlyPositiveAmountsAreAdded)
{
    EarnedPoints p;
    ExpectPoints(p, 1, 0, 0);
    EXPECT_TRUE(p.AddPoint(5));
    ExpectPoints(p, 1, 5, 5);
    // Refused amounts must leave both sums as they were, which the second check of 1, 5, 5
    // confirms.
    EXPECT_FALSE(p.AddPoint(0));
    EXPECT_FALSE(p.AddPoint(-3));
    ExpectPoints(p, 1, 5, 5);
}

TEST(EarnedPointsTest, OpeningAYearKeepsTheTotalAndResetGoesBackToTheStart)
{
    // This constructor leaves the year count at 1, so ResetLocal brings it to 2 and the average
    // becomes 300 / 2 = 150.
    EarnedPoints p(120, 300);
    p.ResetLocal();
    ExpectPoints(p, 2, 0, 300);
    EXPECT_EQ(p.AveragePerYear(), 150);
    p.ResetYear();
    ExpectPoints(p, 1, 0, 0);
}

// Sums stop at the largest value instead of wrapping into negative points.
TEST(EarnedPointsTest, SumsDoNotWrap)
{
    // Adding 10 would pass the limit by 9; both sums stop at INT32_MAX, and the call still counts
    // as a success.
    EarnedPoints p(INT32_MAX - 1, INT32_MAX - 1);
    EXPECT_TRUE(p.AddPoint(10));
    ExpectPoints(p, 1, INT32_MAX, INT32_MAX);
}

TEST(EarnedPointsTest, RecordIsYearLocalTotal)
{
    // The total has different bytes so that the byte order shows: 0x030405 plus 1 is 0x030406,
    // stored low byte first as 06 04 03 00. ResetLocal drops 0x0102, which leaves year 2 and a
    // local value of 1.
    EarnedPoints p(0x0102, 0x030405);
    p.ResetLocal();
    EXPECT_TRUE(p.AddPoint(1));
    SaveManagerTestAccess::OpenWrite();
    p.Save5792();
    const std::vector<uint8_t> bytes = SaveManagerTestAccess::Written();
    EXPECT_EQ(bytes, (std::vector<uint8_t>{2, 0, 0, 0, 1, 0, 0, 0, 0x06, 0x04, 0x03, 0}));
    SaveManagerTestAccess::OpenRead(bytes);
    EXPECT_EQ(EarnedPoints::Load5792(), p);
    SaveManager::Reset();
}

} // namespace
} // namespace kingdom::earned_points_test
