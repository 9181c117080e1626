// Tests of the item list framework: pages of twenty and how a shrinking list keeps a page, merging a change into a list of stacks, the order and the type pull-downs, and the selected mark.
#include "ui/screens/items_shops/items/ItemListPanel.h"

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "master/Master.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneLoader.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPopupList.h"
#include "testing/MasterRows.h"
#include "testing/SoundProbe.h"
#include "testing/UiFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/items/ItemListCell.h"
#include "ui/screens/items_shops/items/ItemPageListPanel.h"

namespace kingdom::item_list_panel_test {
namespace {

// A paged list is built from a JSON template and driven as a player would, by page buttons,
// pull-downs and taps, while the tests read back cells, labels and sounds. Each test owns the
// vector given to Open, and the panel works on that same vector, so a test changes it and calls
// RefleshCellList to see the effect. The id ranges decide the item types, which the order and
// filter checks rely on. AddItemList is also checked on plain vectors, without a panel.
constexpr uint32_t FirstFood = 7100; // foods 7100.. and seeds 7200..
constexpr uint32_t Coat = 7300;
constexpr uint32_t Hat = 7301;

// A paged list as a screen template would hold it: scroll view with its cell template, both
// pull-downs, the page buttons and label.
nlohmann::ordered_json listTemplate()
{
    // Children default to an empty array, so a leaf is written with its name and components alone.
    const auto node = [](const char* name, nlohmann::ordered_json components,
                         nlohmann::ordered_json children = nlohmann::ordered_json::array()) {
        return nlohmann::ordered_json{{"name", name}, {"components", components}, {"children", children}};
    };
    const nlohmann::ordered_json button = {{"type", "UIButton"}};
    const nlohmann::ordered_json label = {{"type", "UILabel"}};
    // The button's onClick targets "." and so calls OnClick on the cell's own object, which lets a
    // tap run the whole selection path. "Name" and "Mark" are the child paths the drawer and cell
    // look up.
    const nlohmann::ordered_json cell = node(
        "CellTemplate",
        {{{"type", "UIWidget"}}, {{"type", "UIButton"}, {"fields", {{"onClick", {{{"target", "."}, {"method", "OnClick"}}}}}}},
         {{"type", "ItemInfoDrawer"}, {"fields", {{"NameLabel", "Name"}}}},
         {{"type", "ItemListCell"}, {"fields", {{"SelectedMark", "Mark"}}}}},
        {node("Name", {label}), node("Mark", {{{"type", "UIWidget"}}})});
    // The field values are paths from the panel's object and must match the node names below; a
    // renamed node would leave its part unbound.
    return node("TestItemList",
                {{{"type", "UIPanel"}},
                 {{"type", "ItemPageListPanel"},
                  {"fields",
                   {{"ScrollView", "Scroll"}, {"NoCellLabel", "NoCell"}, {"TypePullDown", "Type"}, {"SortPullDown", "Sort"},
                    {"NextPageButton", "Next"}, {"PrevPageButton", "Prev"}, {"PageLabel", "Page"}}}}},
                {node("Scroll", {{{"type", "UIPanel"}}, {{"type", "UIScrollView"}}},
                      {node("Grid", {{{"type", "UIGrid"}}}, {cell})}),
                 node("NoCell", {label}), node("Type", {{{"type", "UIPopupList"}}}), node("Sort", {{{"type", "UIPopupList"}}}),
                 node("Next", {button}), node("Prev", {button}), node("Page", {label})});
}

class ItemListPanelTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        Master::Initialize();
        // Sixty foods are enough for three full pages of twenty. Their ids run from 7100 to 7159,
        // clear of the seeds at 7200 to 7202.
        for (uint32_t i = 0; i < 60; ++i) {
            testing::AddBagItemRow(FirstFood + i, {{"type", "Food"}});
        }
        for (uint32_t i = 0; i < 3; ++i) {
            testing::AddBagItemRow(FirstFood + 100 + i, {{"type", "Seed"}});
        }
        testing::AddCostumeItemRow(Coat, 1, 1);
        testing::AddCostumeItemRow(Hat, 1, 1);
        SystemTextExt::ClearCache();
    }
    void TearDown() override
    {
        Master::Initialize();
        UiFixture::TearDown();
    }
    ItemPageListPanel* Open(std::vector<ItemData>* list)
    {
        engine::GameObject* object = engine::SceneLoader::Create(listTemplate(), &root->GetGameObject(), "the test list");
        // The panel comes from the component in the template, so its fields are already bound when
        // Initialize looks up the pull-downs.
        panel = object ? object->GetComponent<ItemPageListPanel>() : nullptr;
        if (panel) {
            panel->Initialize(list, std::nullopt, std::string("pick one"), nullptr);
        }
        return panel;
    }
    static std::vector<ItemData> Foods(int n, int32_t count = 1)
    {
        std::vector<ItemData> list;
        for (int i = 0; i < n; ++i) {
            // Ids count up from FirstFood, so with equal counts the default order leaves the list
            // as built and page contents can be predicted.
            list.emplace_back(FirstFood + static_cast<uint32_t>(i), count);
        }
        return list;
    }
    // Ids are read from the cells in display order, so one comparison checks filter, sorting and
    // page together.
    std::vector<uint32_t> Shown() const
    {
        std::vector<uint32_t> ids;
        for (ItemListCell* cell : panel->Cells()) {
            ids.push_back(cell->Item().Id());
        }
        return ids;
    }
    std::string PageText() const { return panel->PageLabel() ? panel->PageLabel()->Text() : "<unbound>"; }
    static bool Enabled(engine::UIButton* b) { return b && b->IsEnabled(); }

    ItemPageListPanel* panel = nullptr;
};

TEST_F(ItemListPanelTest, TwentyOneStacksMakeTwoPagesAndARemovalOnTheSecondReturnsToTheFirst)
{
    std::vector<ItemData> list = Foods(21);
    ASSERT_NE(Open(&list), nullptr);
    // PageMax is the last page index counted from 0: 21 stacks fill page 0 with 20 and page 1 with
    // one, which the label shows as "1/2".
    EXPECT_EQ(panel->PageMax(), 1);
    EXPECT_EQ(panel->CellCount(), 20);
    EXPECT_EQ(PageText(), "1/2");
    EXPECT_TRUE(Enabled(panel->NextPageButton()));
    EXPECT_FALSE(Enabled(panel->PrevPageButton()));

    testing::SoundProbe sounds;
    panel->NextPageButtonClick();
    EXPECT_EQ(sounds.Count("se_ok"), 1u);
    EXPECT_EQ(panel->PageNow(), 1);
    // The second page starts at offset 20, so its single cell holds the twenty-first food.
    EXPECT_EQ(Shown(), (std::vector<uint32_t>{FirstFood + 20}));
    EXPECT_EQ(PageText(), "2/2");
    EXPECT_FALSE(Enabled(panel->NextPageButton()));
    EXPECT_TRUE(Enabled(panel->PrevPageButton()));

    // With 20 stacks left the second page no longer exists, so the panel must step back to page 0
    // and turn both buttons off.
    list.pop_back();
    panel->RefleshCellList();
    EXPECT_EQ(panel->PageNow(), 0);
    EXPECT_EQ(panel->CellCount(), 20);
    EXPECT_EQ(PageText(), "1/1");
    EXPECT_FALSE(Enabled(panel->NextPageButton()));
    EXPECT_FALSE(Enabled(panel->PrevPageButton()));
}

TEST_F(ItemListPanelTest, AListThatShrankBySeveralPagesShowsItsLastPageNotAnEmptyOne)
{
    std::vector<ItemData> list = Foods(60);
    ASSERT_NE(Open(&list), nullptr);
    panel->NextPageButtonClick();
    panel->NextPageButtonClick();
    ASSERT_EQ(panel->PageNow(), 2);
    // The assignment refills the same vector object, so the panel's pointer stays valid. The page
    // must drop from index 2 to 0 in one refresh, not just by one.
    list = Foods(5);
    panel->RefleshCellList();
    EXPECT_EQ(panel->PageNow(), 0);
    EXPECT_EQ(panel->CellCount(), 5);
    EXPECT_EQ(PageText(), "1/1");
    EXPECT_FALSE(panel->NoCellLabel()->GetGameObject().ActiveSelf());
    list.clear();
    panel->RefleshCellList();
    EXPECT_EQ(panel->CellCount(), 0);
    // An empty list still counts as one page, so the label does not read "1/0".
    EXPECT_EQ(PageText(), "1/1");
    EXPECT_TRUE(panel->NoCellLabel()->GetGameObject().ActiveSelf()) << "the empty list says so";
}

TEST_F(ItemListPanelTest, AddItemListJoinsRemovesAndAppends)
{
    const uint32_t a = FirstFood;
    const uint32_t b = FirstFood + 1;
    // Each case holds the list before, the change, the expected answer and the list after; the
    // answer is 0 whenever no stack of the id results.
    struct Case {
        const char* what;
        std::vector<ItemData> before;
        uint32_t id;
        int32_t change;
        int32_t answer;
        std::vector<ItemData> after;
    };
    const std::vector<Case> cases{
        {"a stack's whole count taken", {{a, 2}, {b, 1}}, a, -2, 0, {{b, 1}}},
        {"more taken than held", {{a, 2}}, a, -5, 0, {}},
        {"a new id appended", {{a, 2}}, b, 3, 3, {{a, 2}, {b, 3}}},
        {"a new id with nothing to add", {{a, 2}}, b, -1, 0, {{a, 2}}},
        {"two stacks of one id joined", {{a, 2}, {b, 1}, {a, 3}}, a, 1, 6, {{b, 1}, {a, 6}}},
        {"an unknown id", {{a, 2}}, 9999, 1, 0, {{a, 2}}},
    };
    for (const Case& c : cases) {
        std::vector<ItemData> list = c.before;
        EXPECT_EQ(ItemListPanel::AddItemList(&list, c.id, c.change), c.answer) << c.what;
        // The vectors are compared whole, so the order of the stacks counts as well as their
        // contents.
        EXPECT_EQ(list, c.after) << c.what;
    }
    EXPECT_EQ(ItemListPanel::AddItemList(nullptr, a, 1), 0);

    // Id a is there twice on purpose: countItem answers 2 from the first stack, not the sum of 9.
    std::vector<ItemData> list{{a, 2}, {b, 4}, {a, 7}};
    ASSERT_NE(Open(&list), nullptr);
    EXPECT_EQ(panel->countItem(a), 2) << "the first stack of the id";
    EXPECT_EQ(panel->countItem(FirstFood + 2), 0);
    EXPECT_EQ(panel->addItem(b, -4), 0);
    EXPECT_EQ(panel->countItem(b), 0);
}

TEST_F(ItemListPanelTest, TheOrderPullDownSortsTiesByIdAndTheTypePullDownFilters)
{
    const uint32_t seed = FirstFood + 100;
    // The stacks are given out of order in type, id and count, so no expected result below equals
    // the input order.
    std::vector<ItemData> list{{FirstFood + 1, 5}, {seed + 1, 2}, {Coat, 1}, {FirstFood, 9}, {seed, 2}, {Hat, 1}};
    ASSERT_NE(Open(&list), nullptr);
    testing::SoundProbe sounds;
    EXPECT_EQ(panel->SortPullDownValue(), ItemListPanel::SortPullDownCategory::TypeAscending);
    const auto typeOf = [](uint32_t id) { return static_cast<int32_t>(ItemData(id, 1).Type()); };
    // The expected sequences assume costume before food before seed, so this is asserted first and
    // a changed type order fails here with a clear cause.
    ASSERT_LT(typeOf(Coat), typeOf(FirstFood));
    ASSERT_LT(typeOf(FirstFood), typeOf(seed));
    EXPECT_EQ(Shown(), (std::vector<uint32_t>{Coat, Hat, FirstFood, FirstFood + 1, seed, seed + 1}));

    // Setting the value by its label text runs the change handler as a choice in the pull-down
    // would.
    panel->SortPullDown()->SetValue(SystemTextExt::Text(SystemText::TypeDescendingOrder));
    EXPECT_EQ(panel->SortPullDownValue(), ItemListPanel::SortPullDownCategory::TypeDescending);
    EXPECT_EQ(Shown(), (std::vector<uint32_t>{seed + 1, seed, FirstFood + 1, FirstFood, Hat, Coat}))
        << "equal types by descending id";
    panel->SortPullDown()->SetValue(SystemTextExt::Text(SystemText::CountAscendingOrder));
    // The counts are 1, 1, 2, 2, 5 and 9; the two equal pairs are settled by ascending id.
    EXPECT_EQ(Shown(), (std::vector<uint32_t>{Coat, Hat, seed, seed + 1, FirstFood + 1, FirstFood}));
    EXPECT_EQ(sounds.Count("se_input"), 0u) << "an order change is silent";

    panel->TypePullDown()->SetValue(ItemSortFlagsExt::GetLabelText(ItemSortFlags::Costume).value_or("?"));
    EXPECT_EQ(panel->TypePullDownValue(), ItemSortFlags::Costume);
    // The count order chosen before still applies under the filter, and since both costumes have a
    // count of 1 the lower id comes first.
    EXPECT_EQ(Shown(), (std::vector<uint32_t>{Coat, Hat}));
    EXPECT_EQ(sounds.Count("se_input"), 1u);
    panel->TypePullDown()->SetValue(ItemSortFlagsExt::GetLabelText(ItemSortFlags::All).value_or("?"));
    EXPECT_EQ(panel->CellCount(), 6);
}

TEST_F(ItemListPanelTest, ATappedCellIsSelectedAndShowsItsMark)
{
    std::vector<ItemData> list = Foods(3);
    ASSERT_NE(Open(&list), nullptr);
    const std::vector<ItemListCell*> cells = panel->Cells();
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_FALSE(cells[1]->SelectedMark()->ActiveSelf());
    testing::SoundProbe sounds;
    // The tap goes through the template's onClick, so this covers the way from button to cell to
    // panel as well as the selection itself.
    ASSERT_TRUE(testing::UiHelper::TapObject(cells[1]->GetGameObject()));
    EXPECT_EQ(sounds.Count("se_node"), 1u);
    EXPECT_EQ(panel->SelectItem().Id(), FirstFood + 1);
    EXPECT_TRUE(cells[1]->SelectedMark()->ActiveSelf());
    // A count of 99 is in no stack of the list, which shows that selection goes by id alone.
    EXPECT_TRUE(panel->IsSelected(ItemData(FirstFood + 1, 99)));
    EXPECT_FALSE(panel->IsSelected(ItemData::None()));
}

} // namespace
} // namespace kingdom::item_list_panel_test
