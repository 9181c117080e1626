// Tests of the list of items held outside the bag: which held items it lists, the choices of filter and sort kept for the next list, the empty-list text and a tapped item's details.
#include "ui/screens/items_shops/items/OutsideBagItemListPanel.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/resources/ResourceLoad.h"
#include "core/resources/SystemTextExt.h"
#include "economy/ItemLabel.h"
#include "master/Master.h"
#include "master/MasterItem.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPopupList.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "testing/SoundProbe.h"
#include "testing/UiFixture.h"
#include "ui/framework/lists/LightweightGrid.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/common/ArticleInfoDrawer.h"
#include "ui/screens/items_shops/items/ItemDetailsPanel.h"
#include "ui/screens/items_shops/items/OutsideBagItemListCell.h"
#include "world/registry/WorldData.h"

namespace kingdom::outside_bag_item_list_test {
namespace {

// Opens the real list widget over a small kingdom whose player holds one stack for each case:
// three kinds that belong in the list, the two slot items and a bag item. SetUp prepares master
// rows and stock, Open loads the widget under the root and runs frames until it is built, and the
// tests then work the pull-downs or tap a row. Since a panel reads the stock once, a test that
// needs different stock must change it before Open. The saved choices are static and outlive a
// panel, so they are reset around each test.
constexpr uint32_t Charm = 7501;    // an amulet held outside the bag: a battle item
constexpr uint32_t Whetstone = 7502; // a material outside the bag
constexpr uint32_t Stone = 7503;     // an enchant stone
constexpr uint32_t Herb = 7504;      // an ordinary bag item

class OutsideBagItemListTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        testing::MakeSmallKingdom(18111);
        // The order matters: the master is set up before rows are added to it, and the rows exist
        // before the player is given those items.
        Master::Initialize();
        OutsideBagItemListPanel::ResetSavedPullDownValues();
        AddRow(Charm, "Amulet", "None", "Charm");
        AddRow(Whetstone, "Materials", "None", "Whetstone");
        AddRow(Stone, "Enchant", "Enchant", "Stone");
        // Both slot items get attribute None, like Charm, so their ids are all that can keep them
        // out of the list.
        AddRow(ItemLabel::FriendListSlot, "None", "None", "Friend slot");
        AddRow(ItemLabel::WarpAreaAddSlot, "None", "None", "Warp slot");
        testing::AddBagItemRow(Herb, {{"type", "Food"}, {"name", "Herb"}});
        player = WorldData::PlayerData();
        ASSERT_NE(player, nullptr);
        for (uint32_t id : {Charm, Whetstone, Stone, ItemLabel::FriendListSlot, ItemLabel::WarpAreaAddSlot, Herb}) {
            player->AddItem(id, id == Whetstone ? 3 : 1, false, false);
            // Proves that each stack is really held, including the slots and the herb; otherwise
            // their absence from the list would prove nothing.
            ASSERT_GE(player->CountItem(id), 1) << id;
        }
    }
    void TearDown() override
    {
        OutsideBagItemListPanel::ResetSavedPullDownValues();
        Master::Initialize();
        UiFixture::TearDown();
    }
    static void AddRow(uint32_t id, const char* type, const char* attribute, const char* name)
    {
        std::optional<MasterItem> row = MasterItem::FromJson(
            {{"item_id", std::to_string(id)}, {"type", type}, {"attribute", attribute}, {"name", name}});
        // A failed ASSERT leaves AddRow only. SetUp goes on with the next row, though the test
        // already counts as failed.
        ASSERT_TRUE(row) << id;
        Master::AddItemRecord(*row);
    }
    // A new list, shown under the root as a screen would hold it.
    OutsideBagItemListPanel* Open()
    {
        engine::GameObject* object = ResourceLoad::Widget("OutsideBagItemList");
        if (!object) {
            return nullptr;
        }
        // The panel builds only while active in the hierarchy, so it is put under the root before
        // the frames run.
        object->SetParent(&root->GetGameObject(), false);
        Frames(3);
        return object->GetComponent<OutsideBagItemListPanel>();
    }
    // The ids listed, smallest first (the list's own order is the chosen sort's).
    static std::vector<uint32_t> Ids(const std::optional<std::vector<ItemData>>& list)
    {
        std::vector<uint32_t> ids;
        // An unset list gives the same empty result as a set but empty one; a test that cares
        // about the difference must look at the optional itself.
        for (const ItemData& item : list.value_or(std::vector<ItemData>{})) {
            ids.push_back(item.Id());
        }
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    static OutsideBagItemListCell* FirstCell(OutsideBagItemListPanel& panel)
    {
        for (const auto& info : panel.Grid()->List()) {
            engine::GameObject* o = info.Obj.Get();
            // Entries are matched by their Number, not by their place in the grid's list, and
            // inactive objects are passed over.
            if (o && info.Number == 0 && o->ActiveSelf()) {
                return o->GetComponent<OutsideBagItemListCell>();
            }
        }
        return nullptr;
    }

    HumanData* player = nullptr;
};

TEST_F(OutsideBagItemListTest, OnlyItemsHeldOutsideTheBagAreListedAndNeverTheSlotItems)
{
    OutsideBagItemListPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    // Ids sorts its result, so the expected ids must be written in ascending order: 7501, 7502,
    // 7503.
    EXPECT_EQ(Ids(panel->List()), (std::vector<uint32_t>{Charm, Whetstone, Stone}));
    // Counts of 50 and 9 make sure that the id, not an empty stack, is what refuses the slots.
    EXPECT_FALSE(OutsideBagItemListPanel::IsOutsideBagItem(ItemData(ItemLabel::FriendListSlot, 50)));
    EXPECT_FALSE(OutsideBagItemListPanel::IsOutsideBagItem(ItemData(ItemLabel::WarpAreaAddSlot, 9)));
    EXPECT_FALSE(OutsideBagItemListPanel::IsOutsideBagItem(ItemData(Charm, 0))) << "none held";
    EXPECT_FALSE(OutsideBagItemListPanel::IsOutsideBagItem(ItemData(Herb, 1)));

    // Read once: an item gained while the list lives shows only in a new list.
    player->AddItem(Charm, -1, false, false);
    // This does rebuild list, but from the baseList read at Open, so Charm stays although its
    // count went from 1 to 0.
    panel->filterOrSortChangeReflesh();
    EXPECT_EQ(Ids(panel->List()), (std::vector<uint32_t>{Charm, Whetstone, Stone}));
}

TEST_F(OutsideBagItemListTest, TheChosenFilterAndSortComeBackInTheNextList)
{
    OutsideBagItemListPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    engine::UIPopupList* filterPull = panel->FilterPullDown();
    engine::UIPopupList* sortPull = panel->SortPullDown();
    ASSERT_EQ(filterPull->Items().size(), 4u);
    ASSERT_GE(sortPull->Items().size(), 4u);
    filterPull->SetValue(filterPull->Items()[2]); // materials
    sortPull->SetValue(sortPull->Items()[3]);
    Frames(2);
    EXPECT_EQ(panel->FilterControl().GetFilterType(), FilterType::Special_Material);
    EXPECT_EQ(Ids(panel->List()), (std::vector<uint32_t>{Whetstone}));
    const SortType chosen = panel->SortControl().GetSortType();
    // If the chosen sort were simply the first one offered, the comparison on the second panel
    // might hold without anything having been remembered.
    EXPECT_NE(chosen, Sort::SpecialItemSortArray().front());

    // Destroying at once runs OnDestroy, which stores the choices; both the check below and the
    // second Open depend on that.
    engine::DestroyImmediate(&panel->GetGameObject());
    EXPECT_EQ(OutsideBagItemListPanel::SavedFilterType(), FilterType::Special_Material);
    OutsideBagItemListPanel* again = Open();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->FilterControl().GetFilterType(), FilterType::Special_Material);
    EXPECT_EQ(again->SortControl().GetSortType(), chosen);
    // The saved filter is in place before the second panel's first createList, so the list is
    // already narrowed without touching a pull-down.
    EXPECT_EQ(Ids(again->List()), (std::vector<uint32_t>{Whetstone}));
}

TEST_F(OutsideBagItemListTest, AFilterMatchingNothingShowsTheEmptyListText)
{
    // Charm is the one battle item in stock. It is removed before Open, because baseList would
    // otherwise still hold it and the filter would find a match.
    player->AddItem(Charm, -1, false, false);
    OutsideBagItemListPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    engine::UIPopupList* filterPull = panel->FilterPullDown();
    filterPull->SetValue(filterPull->Items()[1]); // battle items
    Frames(3);
    // The optional is tested too, so a list that was never built cannot pass as an empty one.
    EXPECT_TRUE(panel->List() && panel->List()->empty());
    engine::UILabel* micro = panel->MicroWindowLabel();
    ASSERT_NE(micro, nullptr);
    EXPECT_EQ(micro->Text(), SystemTextExt::Text(SystemText::ItemSelectListNoCell));
    EXPECT_TRUE(micro->GetGameObject().ActiveInHierarchy());
}

TEST_F(OutsideBagItemListTest, ATappedItemOpensItsDetails)
{
    OutsideBagItemListPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    OutsideBagItemListCell* cell = FirstCell(*panel);
    ASSERT_NE(cell, nullptr);
    // Copied before the tap; row 0 must show the front of the sorted list, and the details opened
    // later are compared with this same item.
    const ItemData shown = panel->List()->front();
    EXPECT_EQ(cell->Item().Id(), shown.Id());
    EXPECT_EQ(cell->NameLabel()->Text(), shown.Name().value_or(""));
    // Created before the tap so that it is there to count the sound.
    testing::SoundProbe sounds;
    ASSERT_TRUE(testing::UiHelper::TapObject(cell->NodeButton()->GetGameObject()));
    EXPECT_EQ(sounds.Count("se_node"), 1u);
    const auto details = root->FindPanels<ItemDetailsPanel>();
    ASSERT_EQ(details.size(), 1u);
    ASSERT_NE(details.front()->InfoDrawer(), nullptr);
    EXPECT_EQ(details.front()->InfoDrawer()->Id(), shown.Id());
    details.front()->Close();
}

} // namespace
} // namespace kingdom::outside_bag_item_list_test
