// Tests of the item stack's view of its master row: ids changed in place, empty stacks and the values of the count.
#include "economy/ItemData.h"

#include <gtest/gtest.h>

#include "master/Master.h"
#include "master/MasterItemFusion.h"
#include "platform/codec/Json.h"
#include "testing/WorldFixture.h"

namespace kingdom::item_data_test {
namespace {

// Checks item stacks against small master tables that each fixture fills from JSON rows. Row
// parses one item; a row that does not parse is reported as a failure and replaced by an empty
// one, so the test runs on. The first fixture needs just the master tables, while the second adds
// a world with a citizen for the eating tests. Both call Master::Initialize before adding rows and
// again at the end.
MasterItem Row(const engine::JsonValue& json)
{
    auto row = MasterItem::FromJson(json);
    EXPECT_TRUE(row.has_value()) << json.dump();
    return row.value_or(MasterItem());
}

// Holds one row for each behaviour under test: table food, a sweet, a power-up piece, a sphere and
// an interior item.
class ItemDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Master::Initialize();
        Master::AddItemRecord(Row({{"item_id", "1300"}, {"name", "Stew"}, {"type", "Food"}, {"attribute", "Bag"}}));
        // The id lies within 1600 to 1699, the range that IsSweets asks for besides a row.
        Master::AddItemRecord(Row({{"item_id", "1650"}, {"name", "Candy"}, {"type", "Food"}, {"flags", "8"}}));
        Master::AddItemRecord(Row({{"item_id", "3900"}, {"name", "Whetstone"}, {"type", "Powerup"},
                                   {"effect_value", "30"}, {"effect_value2", "10"}, {"rarity", "3"}}));
        Master::AddItemRecord(Row({{"item_id", "5"}, {"name", "Swift sphere"}, {"type", "BoostAgility"},
                                   {"attribute", "Sphere"}, {"effect_value", "4"}}));
        Master::AddItemRecord(Row({{"item_id", "6000"}, {"name", "Vase"}, {"type", "Interior"}}));
        // The interior row shares item id 6000 with the vase, which is how TestInterior finds it.
        // A row that does not parse makes value() throw, and the test fails here.
        Master::AddInteriorRecord(
            MasterInterior::FromJson({{"item_id", "6000"}, {"prefab", "vase"}, {"category", "Tabletop"}, {"date", ""}})
                .value());
    }
    void TearDown() override { Master::Initialize(); }
};

TEST_F(ItemDataTest, AnIdChangedInPlaceAnswersFromItsNewRow)
{
    ItemData item(1300, 1);
    ASSERT_TRUE(item.IsExist());
    EXPECT_EQ(item.Name(), "Stew");
    EXPECT_TRUE(item.IsTableFood());
    // Besides checking the answer, this call makes the stack remember a category for id 1300.
    // Without it the change of id below would not meet a stale value.
    EXPECT_FALSE(item.TestInterior(MasterInterior::Category::Tabletop));

    // Writes the field directly, without SetId, because the stack must notice the change on its
    // own.
    item.id = 6000;
    EXPECT_EQ(item.Name(), "Vase");
    EXPECT_TRUE(item.IsInterior());
    EXPECT_FALSE(item.IsTableFood());
    EXPECT_TRUE(item.TestInterior(MasterInterior::Category::Tabletop)) << "the cached category follows the id";

    // Going back to the first id must cause a new lookup, since the remembered category now
    // belongs to 6000.
    item.id = 1300;
    EXPECT_TRUE(item.TestInterior(MasterInterior::Category::None));
}

TEST_F(ItemDataTest, NoItemAndAnUnknownIdAnswerEmpty)
{
    // Covers id 0 with and without a count, and an id that has no row. The counts 5 and 3 show
    // that pieces alone do not make an item exist.
    for (const ItemData& item : {ItemData::None(), ItemData(0, 5), ItemData(777, 3)}) {
        SCOPED_TRACE(item.id);
        EXPECT_FALSE(item.IsExist());
        EXPECT_EQ(item.Item(), nullptr);
        EXPECT_EQ(item.Type(), ItemType::None);
        EXPECT_EQ(item.Name(), std::nullopt);
        EXPECT_EQ(item.Price(), 0);
        EXPECT_EQ(item.EnchantEffectValue(), 0.0f);
        EXPECT_EQ(item.EnchantEffectText(), std::nullopt);
        EXPECT_EQ(item.GetPowerupTotalExp(1), 0);
        EXPECT_FALSE(item.IsSweets());
        EXPECT_FALSE(item.IsTableFood());
        EXPECT_FALSE(item.TestFlag(MasterItem::Flags::Lunch));
        // An empty stack answers true here, because a missing interior row counts as None.
        EXPECT_TRUE(item.TestInterior(MasterInterior::Category::None));
        EXPECT_EQ(item.GetHandicraft(FusionRank::None), nullptr);
    }
}

TEST_F(ItemDataTest, CountValuesFollowTheStack)
{
    EXPECT_TRUE(ItemData(1650, 1).IsSweets());
    EXPECT_FALSE(ItemData(1300, 1).IsSweets());

    // A sphere's strength is its effect value times the count.
    EXPECT_EQ(ItemData(5, 2).EnchantEffectValue(), 8.0f);
    EXPECT_EQ(ItemData(5, 0).EnchantEffectValue(), 0.0f);

    const ItemData stones(3900, 2);
    EXPECT_EQ(stones.GetPowerupNormalExp(), 60);
    EXPECT_EQ(stones.GetPowerupBonusExp(3), 20);
    EXPECT_EQ(stones.GetPowerupBonusExp(4), 0) << "the bonus needs the item's rarity at least the weapon's";
    // Two pieces give 2 x 30 normal and 2 x 10 bonus experience, since rarity 3 reaches the
    // weapon's 1.
    EXPECT_EQ(stones.GetPowerupTotalExp(1), 80);
}

class ItemDataEatTest : public testing::WorldFixture {
protected:
    void SetUp() override
    {
        // The world is set up before the master rows and taken down after them, in reverse order.
        WorldFixture::SetUp();
        Master::Initialize();
        Master::AddItemRecord(Row({{"item_id", "1300"}, {"type", "Food"}}));
        Master::AddItemRecord(Row({{"item_id", "1301"}, {"type", "Food"}, {"flags", "256"}})); // for grown-ups
        Master::AddItemRecord(Row({{"item_id", "1400"}, {"type", "Materials"}, {"flags", "8"}})); // a lunch
    }
    void TearDown() override
    {
        Master::Initialize();
        WorldFixture::TearDown();
    }
};

TEST_F(ItemDataEatTest, TableFoodAndLunchesFollowTheCitizensAgeFlags)
{
    auto man = AddCitizen("Eater");
    EXPECT_TRUE(ItemData(1300, 1).IsCanEatTableFood(*man));
    EXPECT_FALSE(ItemData(1301, 1).IsCanEatTableFood(*man)) << "food for grown-ups, and the citizen has not graduated";
    EXPECT_FALSE(ItemData(1400, 1).IsCanEatTableFood(*man)) << "no table food";
    // The flags make this item a lunch, although its type is Materials.
    EXPECT_TRUE(ItemData(1400, 1).IsCanEatLunch(*man));
    EXPECT_FALSE(ItemData(1300, 1).IsCanEatLunch(*man));
    EXPECT_FALSE(ItemData(0, 1).IsCanEatTableFood(*man));
}

} // namespace
} // namespace kingdom::item_data_test
