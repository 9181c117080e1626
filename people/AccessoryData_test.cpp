// Tests of the accessory record's saved form.
#include "people/AccessoryData.h"

#include <gtest/gtest.h>

#include "testing/RecordFileFixture.h"

namespace kingdom {
namespace {

using Bytes = std::vector<uint8_t>;

// Checks the bytes an accessory set is saved as and what SetEquip returns. ResaveRecord reads a
// record and gives the bytes it is written back as, so equal bytes show that reading and writing
// agree.
TEST(AccessoryDataRecord, CountThenSlotAndItemInTheMapsOrder)
{
    SaveManagerTestAccess::OpenWrite();
    AccessoryData().Save5792();
    EXPECT_EQ(SaveManagerTestAccess::Written(), (Bytes{0})) << "an empty set is the single byte 0";
    EXPECT_EQ(ResaveRecord<AccessoryData>({0}), (Bytes{0}));

    // Head before glasses stays in that order.
    const Bytes two = {2, 4, 0xB8, 0x0B, 0, 0, 1, 0x61, 0x09, 0, 0};
    // Slot 4 (Head) holds 0x0BB8 = 3000 and slot 1 (Glass) 0x0961 = 2401; a map sorted by key
    // would write slot 1 first.
    EXPECT_EQ(ResaveRecord<AccessoryData>(two), two);
}

TEST(AccessoryDataRecord, ASlotMetTwiceKeepsTheLaterItemAndTheCountStaysTrue)
{
    // Both entries name slot 1, so the second replaces item 5 with 6 and one entry is left to
    // count.
    EXPECT_EQ(ResaveRecord<AccessoryData>({2, 1, 5, 0, 0, 0, 1, 6, 0, 0, 0}), (Bytes{1, 1, 6, 0, 0, 0}));
}

TEST(AccessoryDataEquip, SetEquipReturnsTheItemWornBeforeAndZeroTakesItOff)
{
    AccessoryData worn;
    EXPECT_FALSE(worn.Current().has_value());
    EXPECT_EQ(worn.SetEquip(AccessoryType::Head, 0), 0u) << "nothing to take off";
    EXPECT_EQ(worn.SetEquip(AccessoryType::Head, 3000), 0u);
    EXPECT_EQ(worn.SetEquip(AccessoryType::Glass, 2401), 0u);
    EXPECT_EQ(worn.SetEquip(AccessoryType::Head, 3000), 3000u) << "the same item: unchanged";
    EXPECT_EQ(worn.SetEquip(AccessoryType::Head, 3001), 3000u);
    EXPECT_EQ(worn.GetCurrentEquip(AccessoryType::Head), 3001u);
    EXPECT_EQ(worn.SetEquip(AccessoryType::Glass, 0), 2401u);
    EXPECT_EQ(worn.GetCurrentEquip(AccessoryType::Glass), 0u);

    SaveManagerTestAccess::OpenWrite();
    worn.Save5792();
    // Taking the glasses off erased their entry, so only Head remains, with 3001 = 0x0BB9.
    EXPECT_EQ(SaveManagerTestAccess::Written(), (Bytes{1, 4, 0xB9, 0x0B, 0, 0}));
    SaveManager::Reset();
}

} // namespace
} // namespace kingdom
