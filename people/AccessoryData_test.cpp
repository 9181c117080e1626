// Tests of the accessory record's saved form.
#include "people/AccessoryData.h"

#include <gtest/gtest.h>

#include "testing/RecordFileFixture.h"

namespace kingdom {
namespace {

using Bytes = std::vector<uint8_t>;

TEST(AccessoryDataRecord, CountThenSlotAndItemInTheMapsOrder)
{
    SaveManagerTestAccess::OpenWrite();
    AccessoryData().Save5792();
    EXPECT_EQ(SaveManagerTestAccess::Written(), (Bytes{0})) << "an empty set is the single byte 0";
    EXPECT_EQ(ResaveRecord<AccessoryData>({0}), (Bytes{0}));

    // Head before glasses stays in that order.
    const Bytes two = {2, 4, 0xB8, 0x0B, 0, 0, 1, 0x61, 0x09, 0, 0};
    EXPECT_EQ(ResaveRecord<AccessoryData>(two), two);
}

TEST(AccessoryDataRecord, ASlotMetTwiceKeepsTheLaterItemAndTheCountStaysTrue)
{
    EXPECT_EQ(ResaveRecord<AccessoryData>({2, 1, 5, 0, 0, 0, 1, 6, 0, 0, 0}), (Bytes{1, 1, 6, 0, 0, 0}));
}

} // namespace
} // namespace kingdom
