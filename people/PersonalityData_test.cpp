// Tests of the personality record: stored bytes load as they are.
#include "people/PersonalityData.h"

#include <gtest/gtest.h>

#include "testing/RecordFileFixture.h"

namespace kingdom {
namespace {

using Bytes = std::vector<uint8_t>;

TEST(PersonalityDataRecord, FourBytesIncludingTodaysFlagsAreKept)
{
    EXPECT_EQ(ResaveRecord<PersonalityData>({3, 0, 2, 5}), (Bytes{3, 0, 2, 5})) << "loading does not redraw flags";
    EXPECT_EQ(ResaveRecord<PersonalityData>({9, 200, 4, 255}), (Bytes{9, 200, 4, 255})) << "no range checks";
    EXPECT_EQ(ResaveRecord<PersonalityData>({1}), (Bytes{1, 0, 0, 0})) << "a short record reads zeros";
}

} // namespace
} // namespace kingdom
