// Tests of the recipe rows: their item rows, place, rank and season texts, and replacement by id.
#include "master/MasterItemFusion.h"

#include <gtest/gtest.h>

#include "core/util/EnumUtility.h"
#include "master/Master.h"
#include "platform/codec/Json.h"

namespace kingdom::master_item_fusion_test {
namespace {

// Checks how recipes behave against a live item table. Each test starts from a reset registry
// holding items 100, 200 and 300, adds recipes through Master::AddJsonRecord and reads them back
// from Master::ItemFusion(). The registry is static and shared between tests, which is why it is
// reset both before and after each one. The cases cover kept item rows, a lookup repeated after a
// miss, texts that name no member, and the order after a replacement.
class MasterItemFusionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Master::Initialize();
        for (const char* id : {"100", "200", "300"}) {
            // Numbers are given as text, as in the recipe rows below. A fatal failure here keeps
            // the test body from running on an incomplete item table.
            ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Item, {{"item_id", id}, {"name", std::string("item ") + id}}));
        }
    }
    void TearDown() override { Master::Initialize(); }
};

TEST_F(MasterItemFusionTest, ItemRowsAreRememberedAndStayValid)
{
    ASSERT_TRUE(Master::AddJsonRecord(Master::Type::ItemFusion, {{"id", "1"},
                                                                 {"finished_item_id", "100"},
                                                                 {"material_item_id_1", "200"},
                                                                 {"material_num_1", "3"},
                                                                 {"material_item_id_2", "0"},
                                                                 {"place", "Kitchen"},
                                                                 {"rank", "B"},
                                                                 {"season", "Summer"}}));
    ASSERT_EQ(Master::ItemFusion().size(), 1u);
    // The reference points into the registry's row, so no recipe with this id may be added while
    // it is in use.
    const MasterItemFusion& recipe = *Master::ItemFusion().front();
    ASSERT_NE(recipe.FinishedItem(), nullptr);
    EXPECT_EQ(recipe.FinishedItem()->Id(), 100u);
    ASSERT_NE(recipe.MaterialItem_1(), nullptr);
    EXPECT_EQ(recipe.MaterialItem_1()->Id(), 200u);
    EXPECT_EQ(recipe.MaterialNum_1(), 3);
    // Id 0 matches none of the items 100, 200 and 300, so the lookup misses and gives null.
    EXPECT_EQ(recipe.MaterialItem_2(), nullptr); // a recipe of one material
    EXPECT_EQ(recipe.Place(), FusionPlace::Kitchen);
    EXPECT_TRUE(recipe.TestRank(FusionRank::B));
    EXPECT_EQ(recipe.Season(), GameDate::Season::Summer);

    // A download that replaces the item keeps the remembered row readable.
    const MasterItem* remembered = recipe.FinishedItem();
    ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Item, {{"item_id", "100"}, {"name", "renamed"}}));
    // The same address shows that the recipe answered from its slot; a new lookup would have led
    // to the row named "renamed".
    EXPECT_EQ(recipe.FinishedItem(), remembered);
    EXPECT_EQ(recipe.FinishedItem()->Id(), 100u);
}

TEST_F(MasterItemFusionTest, AMissedItemIsLookedUpAgain)
{
    ASSERT_TRUE(Master::AddJsonRecord(Master::Type::ItemFusion, {{"id", "2"}, {"finished_item_id", "400"}}));
    const MasterItemFusion& recipe = *Master::ItemFusion().back();
    // This read has to come before item 400 is added: it makes the miss happen, and the slot must
    // stay empty for the later read to succeed.
    EXPECT_EQ(recipe.FinishedItem(), nullptr);
    ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Item, {{"item_id", "400"}}));
    ASSERT_NE(recipe.FinishedItem(), nullptr);
    EXPECT_EQ(recipe.FinishedItem()->Id(), 400u);
}

TEST_F(MasterItemFusionTest, EmptyTextsReadAsNoneAndReplacementMovesLast)
{
    // The row is accepted although "Forge" names no place, because the texts are stored as they
    // come and parsed only by the getters.
    ASSERT_TRUE(Master::AddJsonRecord(Master::Type::ItemFusion, {{"id", "1"}, {"rank", ""}, {"place", "Forge"}}));
    ASSERT_TRUE(Master::AddJsonRecord(Master::Type::ItemFusion, {{"id", "2"}, {"rank", "Child"}}));
    const MasterItemFusion& first = *Master::ItemFusion().front();
    EXPECT_EQ(first.Rank(), FusionRank::None);
    EXPECT_TRUE(first.TestRank(FusionRank::None));
    EXPECT_EQ(first.Place(), FusionPlace::None);
    // The row has no season key at all, so this covers the absent text beside the empty rank and
    // the unknown place.
    EXPECT_EQ(first.Season(), GameDate::Season::None);
    EXPECT_TRUE(EnumUtility::IsEnumError());

    // Adding id 1 again replaces its row: the count stays 2 and the order goes from 1, 2 to 2, 1.
    // The reference first is not read after this, since the replaced row may be gone.
    ASSERT_TRUE(Master::AddJsonRecord(Master::Type::ItemFusion, {{"id", "1"}, {"rank", "Adult"}}));
    ASSERT_EQ(Master::ItemFusion().size(), 2u);
    EXPECT_EQ(Master::ItemFusion().back()->Id(), 1u);
    EXPECT_EQ(Master::ItemFusion().back()->Rank(), FusionRank::Adult);
}

} // namespace
} // namespace kingdom::master_item_fusion_test
