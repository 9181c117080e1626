// Tests of wearing accessories by slot, the model names of the worn rows and the accessory record's saved form.
#include "people/looks/AccessoryData.h"

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "master/Master.h"
#include "master/MasterAccessory.h"
#include "master/MasterItem.h"
#include "platform/codec/Json.h"
#include "testing/RecordFileFixture.h"

namespace kingdom::accessory_data_test {
namespace {

using Bytes = std::vector<uint8_t>;

// Wears accessories through SetEquip and reads the result back through GetCurrentEquip, ModelName
// or the saved bytes. The record tests work on raw bytes and add no master rows. The fixture tests
// first fill the shared Master tables, because an item's slot and model are found through its item
// row, whose effect value names an accessory row. The fixture initialises Master before and after
// each of its tests, so those rows do not reach other tests.
TEST(AccessoryDataRecord, CountThenSlotAndItemInTheMapsOrder)
{
    SaveManagerTestAccess::OpenWrite();
    AccessoryData().Save5792();
    EXPECT_EQ(SaveManagerTestAccess::Written(), (Bytes{0})) << "an empty set is the single byte 0";
    EXPECT_EQ(ResaveRecord<AccessoryData>({0}), (Bytes{0}));

    // Head before glasses stays in that order.
    const Bytes two = {2, 4, 0xB8, 0x0B, 0, 0, 1, 0x61, 0x09, 0, 0};
    // Count 2, then slot 4 with B8 0B 00 00, which is 0x0BB8 = 3000, then slot 1 with 0x0961 =
    // 2401. Slot 4 comes first although 1 is smaller, so a map that sorted its keys would fail
    // here.
    EXPECT_EQ(ResaveRecord<AccessoryData>(two), two);
}

TEST(AccessoryDataRecord, ASlotMetTwiceKeepsTheLaterItemAndTheCountStaysTrue)
{
    // The record claims two entries, both for slot 1, with items 5 and 6. The resaved count is 1,
    // so it must follow the loaded map and not the count that was read.
    EXPECT_EQ(ResaveRecord<AccessoryData>({2, 1, 5, 0, 0, 0, 1, 6, 0, 0, 0}), (Bytes{1, 1, 6, 0, 0, 0}));
}

TEST(AccessoryDataEquip, SetEquipReturnsTheItemWornBeforeAndZeroTakesItOff)
{
    // This test adds no master rows, so 3000, 3001 and 2401 are worn by the rule for ids without a
    // row.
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
    // Only the head is left: the emptied glasses slot is neither counted nor written. B9 0B is
    // 0x0BB9 = 3001.
    EXPECT_EQ(SaveManagerTestAccess::Written(), (Bytes{1, 4, 0xB9, 0x0B, 0, 0}));
    SaveManager::Reset();
}

// Accessory items 7001 .. 7005 (glasses, shoulder, head, hip, and one whose row names no slot),
// a costume item 6001 and an accessory item 7009 without an accessory row.
class AccessoryEquipTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Master::Initialize();
        const std::vector<std::tuple<uint32_t, const char*>> rows = {
            {1, "Glass"}, {2, "Shoulder"}, {3, "Head"}, {4, "Hip"}, {5, "None"}};
        for (const auto& [id, type] : rows) {
            // Item 7000 + n carries effect value n, which leads to accessory row n: 7003 leads to
            // row 3, whose type is Head.
            AddItem(7000 + id, "Accessory", id);
            std::optional<MasterAccessory> row = MasterAccessory::FromJson(
                {{"id", std::to_string(id)}, {"type", type}, {"model_name", "acc_" + std::to_string(id)}});
            ASSERT_TRUE(row);
            Master::AddAccessoryRecord(*row);
        }
        AddItem(6001, "Costume", 50);
        AddItem(7009, "Accessory", 99);
        AddItem(7011, "Accessory", 1); // a second pair of glasses on row 1
    }
    void TearDown() override { Master::Initialize(); }

    // A failed assertion leaves only this helper. SetUp goes on, but GoogleTest then skips the
    // test body.
    static void AddItem(uint32_t id, const char* type, uint32_t effect)
    {
        std::optional<MasterItem> row = MasterItem::FromJson({{"item_id", std::to_string(id)},
                                                              {"attribute", "Bag"},
                                                              {"type", type},
                                                              {"effect_value", std::to_string(effect)}});
        ASSERT_TRUE(row);
        Master::AddItemRecord(*row);
    }
};

TEST_F(AccessoryEquipTest, AnItemGoesToTheSlotItsRowNames)
{
    const std::vector<std::tuple<uint32_t, AccessoryType>> slots = {
        {7001, AccessoryType::Glass}, {7002, AccessoryType::Shoulder}, {7003, AccessoryType::Head},
        {7004, AccessoryType::Hip}};
    AccessoryData worn;
    for (const auto& [item, slot] : slots) {
        EXPECT_EQ(worn.SetEquip(Master::GetItemRecord(item)), 0u) << item;
        EXPECT_EQ(worn.GetCurrentEquip(slot), item);
    }
    EXPECT_EQ(worn.SetEquip(Master::GetItemRecord(7011)), 7001u) << "the glasses they replace";
    EXPECT_EQ(worn.GetCurrentEquip(AccessoryType::Glass), 7011u);

    EXPECT_EQ(worn.SetEquip(nullptr), 0u);
    EXPECT_EQ(worn.SetEquip(Master::GetItemRecord(7005)), 0u) << "a row of no slot";
    EXPECT_EQ(worn.SetEquip(Master::GetItemRecord(6001)), 0u) << "a costume";
    EXPECT_EQ(worn.SetEquip(Master::GetItemRecord(7009)), 0u) << "no accessory row";
    // A result of 0 can also mean that the slot was empty, so the size is what shows that the four
    // refused calls added no entry.
    EXPECT_EQ(worn.Current()->size(), 4u);
}

TEST_F(AccessoryEquipTest, AnItemWhoseRowIsNoAccessoryIsRefusedInAnySlot)
{
    AccessoryData worn;
    worn.SetEquip(AccessoryType::Head, 7003);
    // The slot holds 7003, yet a refusal answers 0, so a caller cannot read 0 as proof that
    // nothing was worn.
    EXPECT_EQ(worn.SetEquip(AccessoryType::Head, 6001), 0u);
    EXPECT_EQ(worn.GetCurrentEquip(AccessoryType::Head), 7003u) << "nothing changed";
    EXPECT_EQ(worn.SetEquip(AccessoryType::Hip, 123456), 0u) << "an id without a row is worn";
    EXPECT_EQ(worn.GetCurrentEquip(AccessoryType::Hip), 123456u);
}

TEST_F(AccessoryEquipTest, ModelNamesFollowTheWornRowsAfterTheCacheIsBuilt)
{
    AccessoryData worn;
    EXPECT_EQ(worn.ModelName(AccessoryType::Glass), std::nullopt) << "nothing worn yet";
    worn.SetEquip(AccessoryType::Glass, 7001);
    worn.SetEquip(AccessoryType::Hip, 7009);
    EXPECT_EQ(worn.ModelName(AccessoryType::Glass), "acc_1");
    EXPECT_EQ(worn.ModelName(AccessoryType::Hip), std::nullopt) << "its row is missing";
    EXPECT_EQ(worn.ModelName(AccessoryType::Head), std::nullopt);

    // With the cache built, later changes keep it current.
    worn.SetEquip(AccessoryType::Head, 7003);
    EXPECT_EQ(worn.ModelName(AccessoryType::Head), "acc_3");
    // Item 7009 has an item row but no accessory row, so the cached row 1 of this slot must give
    // way to nothing.
    EXPECT_EQ(worn.SetEquip(AccessoryType::Glass, 7009), 7001u) << "the replaced glasses, row or not";
    EXPECT_EQ(worn.ModelName(AccessoryType::Glass), std::nullopt) << "no model borrowed from the old glasses";
    worn.SetEquip(AccessoryType::Head, 0);
    EXPECT_EQ(worn.ModelName(AccessoryType::Head), std::nullopt) << "taken off";

    // A copy carries the worn set but builds its own cache.
    worn.SetEquip(AccessoryType::Glass, 7011);
    // Item 7011 uses row 1 like 7001, hence acc_1 below. The const copy can still fill its cache
    // because that member is mutable.
    const AccessoryData copy(worn);
    EXPECT_EQ(copy.Current(), worn.Current());
    EXPECT_EQ(copy.ModelName(AccessoryType::Glass), "acc_1");
    const AccessoryData empty{AccessoryData()};
    EXPECT_FALSE(empty.Current().has_value()) << "none stays none";
}

} // namespace
} // namespace kingdom::accessory_data_test
