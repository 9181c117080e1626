// Tests of the selectable list: the bar's place when pull-downs are missing, rebuilds from the first element, the sounds, and a 500-entry list sorted and filtered through its pull-downs.
#include "ui/framework/lists/SelectListObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/widgets/UIPanel.h"
#include "testing/ScrollArea.h"
#include "testing/SoundProbe.h"
#include "testing/UiFixture.h"
#include "app/UiHelper.h"

namespace kingdom::select_list_object_test {
namespace {

using Entries = SelectListObject<int>::Entries;

// Runs SelectListObject<int> in a small scene: a 300-high scroll area with 50-high rows and a
// 60-high bar holding two pull-downs. SetUp only builds and links the objects; each test calls
// initialize with its own entries, then works the list through pull-down values or direct calls.
// The results are read from the shown list, the layout, the sound counts and the values that the
// Drawer callback records in drawn.
class SelectListTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // The probe is held in an optional so that it is created here, after the base SetUp, and
        // not with the fixture object.
        sounds.emplace();
        engine::GameObject* holder = engine::GameObject::Create("Select");
        area = testing::ScrollArea::Make(holder, 50);
        area.scroll->Resize(400, 300, 10);
        bar = engine::GameObject::Create("SortAndFilter", holder);
        // The expected clip height of 360 and the shift of 30 both come from this height of 60.
        bar->AddComponent<engine::UIWidget>()->SetDimensions(400, 60);
        auto carrier = [this](const char* name) {
            engine::GameObject* o = engine::GameObject::Create(name, bar);
            // The child's name matters: the FindChild calls below look up "Popup" under each
            // carrier.
            engine::GameObject::Create("Popup", o)->AddComponent<engine::UIPopupList>();
            return o;
        };
        list = holder->AddComponent<SelectListObject<int>>();
        list->lightweightGrid = area.grid;
        list->scrollObject = area.scroll;
        list->microWindowLabel = engine::GameObject::Create("Message", holder)->AddComponent<engine::UILabel>();
        list->sortAndFilterObject = bar;
        list->filterObject = carrier("Filter");
        list->sortObject = carrier("Sort");
        list->filterPullDown = list->filterObject->FindChild("Popup")->GetComponent<engine::UIPopupList>();
        list->sortPullDown = list->sortObject->FindChild("Popup")->GetComponent<engine::UIPopupList>();
    }
    // Draws a node: shown for an entry, hidden outside the list; remembers what it drew.
    LightweightGrid::InitializeItem Drawer()
    {
        return [this](engine::GameObject* node, int index) {
            // The index may be negative or past the end, so it is checked before the cast to
            // size_t. The count is read at draw time and therefore follows each rebuild.
            const bool inside = index >= 0 && index < list->ListCount();
            node->SetActive(inside);
            if (inside) {
                drawn.push_back(list->List()[static_cast<size_t>(index)]);
            }
        };
    }
    int ClipHeight() const
    {
        return static_cast<int>(area.view->GetGameObject().GetComponent<engine::UIPanel>()->BaseClipRegion().height);
    }
    std::vector<int> FirstShown() const
    {
        std::vector<int> out;
        // The limit keeps a list shorter than three from being read past its end.
        for (int i = 0; i < std::min(3, list->ListCount()); ++i) {
            out.push_back(list->List()[static_cast<size_t>(i)]);
        }
        return out;
    }

    std::optional<testing::SoundProbe> sounds;
    testing::ScrollArea area;
    engine::GameObject* bar = nullptr;
    SelectListObject<int>* list = nullptr;
    // Values repeat here when a row is drawn more than once, so users of it must remove
    // duplicates.
    std::vector<int> drawn;
};

TEST_F(SelectListTest, WithoutPullDownsTheListTakesTheBarsPlace)
{
    // The null test accepts every element, and two absent entry sets hide both carriers and the
    // bar.
    ASSERT_TRUE(list->initialize(nullptr, {1, 2, 3}, nullptr, std::nullopt, std::nullopt, Drawer(), "Nothing here"));
    EXPECT_FALSE(bar->ActiveSelf());
    EXPECT_FALSE(list->filterObject->ActiveSelf());
    EXPECT_FALSE(list->sortObject->ActiveSelf());
    EXPECT_EQ(ClipHeight(), 360); // 300 + the bar's 60
    // Half of the bar's 60.
    EXPECT_FLOAT_EQ(list->GetTransform().LocalPosition().y, 30);
    EXPECT_EQ(list->microWindowLabel->Text(), "Nothing here");
    EXPECT_EQ(list->ListCount(), 3);
}

TEST_F(SelectListTest, OnlySortEntriesKeepTheBarAndIgnoreTheFilter)
{
    const Entries sorts = std::vector<JoyPad::MenuButton::ButtonInfo>{
        {"Up", "", [this] { list->SetSort([](int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }); }},
        {"Down", "", [this] { list->SetSort([](int a, int b) { return a > b ? -1 : (a < b ? 1 : 0); }); }}};
    // "Up" is the first entry, so binding selects it and its action stores the ascending order
    // before the first build: 3, 1, 2, 5 becomes 1, 2, 3, 5.
    ASSERT_TRUE(list->initialize(nullptr, {3, 1, 2, 5}, nullptr, std::nullopt, sorts, Drawer(), ""));
    EXPECT_TRUE(bar->ActiveSelf());
    EXPECT_FALSE(list->filterObject->ActiveSelf());
    EXPECT_TRUE(list->sortObject->ActiveSelf());
    EXPECT_EQ(ClipHeight(), 300);
    EXPECT_EQ(list->List(), (std::vector<int>{1, 2, 3, 5}));
    EXPECT_EQ(sounds->Count("se_input"), 1u); // the entry action run while binding

    list->SetFilter([](int v) { return v > 2; }); // no filter pull-down: no effect
    EXPECT_EQ(list->ListCount(), 4);
    // SetFilter plays its sound even though the list still has all 4 elements.
    EXPECT_EQ(sounds->Count("se_input"), 2u);
    // Setting the value runs the action of "Down", which sorts again and plays the third sound.
    list->sortPullDown->SetValue("Down");
    EXPECT_EQ(list->List(), (std::vector<int>{5, 3, 2, 1}));
    EXPECT_EQ(sounds->Count("se_input"), 3u);
}

TEST_F(SelectListTest, MissingPartsRefuse)
{
    list->scrollObject = nullptr;
    EXPECT_FALSE(list->initialize(nullptr, {1}, nullptr, std::nullopt, std::nullopt, Drawer(), ""));
    // The refused call never raised initFlag, so this rebuild returns at once and the count stays
    // 0, although the element 1 was stored.
    list->Refresh();
    EXPECT_EQ(list->ListCount(), 0);
}

// A list screen over 500 entries, filtered to the even ones and ordered both ways through its
// pull-downs, scrolled from end to end: every entry is drawn, never by more than the visible rows + 3.
TEST_F(SelectListTest, FiveHundredEntriesScrollSortAndFilterThroughThePullDowns)
{
    std::vector<int> entries;
    for (int i = 0; i < 500; ++i) {
        entries.push_back(i);
    }
    // "All" passes a null predicate, which createList treats as no filter.
    const Entries filters = std::vector<JoyPad::MenuButton::ButtonInfo>{
        {"All", "", [this] { list->SetFilter(nullptr); }},
        {"Even", "", [this] { list->SetFilter([](int v) { return v % 2 == 0; }); }}};
    const Entries sorts = std::vector<JoyPad::MenuButton::ButtonInfo>{
        {"Up", "", [this] { list->SetSort([](int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }); }},
        {"Down", "", [this] { list->SetSort([](int a, int b) { return a > b ? -1 : (a < b ? 1 : 0); }); }}};
    // The test that drops 13 is separate from the pull-down filters and stays in force under each
    // of them.
    ASSERT_TRUE(list->initialize(nullptr, entries, [](int v) { return v != 13; }, filters, sorts, Drawer(), ""));
    // One sound each from the first filter entry and the first sort entry, both selected while
    // binding.
    EXPECT_EQ(sounds->Count("se_input"), 2u);
    EXPECT_EQ(list->ListCount(), 499);
    // 300 / 50 gives 6 visible rows, and 3 more are allowed, so at most 9 nodes may exist.
    const size_t rowLimit = 300 / 50 + 3;

    auto scrollThrough = [&](int expectedCount) {
        drawn.clear();
        // 600 steps of 50 cover 30000, more than the 499 * 50 = 24950 of the longest list, so the
        // end is reached.
        for (int step = 0; step < 600; ++step) {
            testing::UiHelper::ScrollBy(*area.view, 50);
            EXPECT_LE(area.grid->List().size(), rowLimit);
        }
        std::vector<int> distinct(drawn);
        std::sort(distinct.begin(), distinct.end());
        // unique removes only neighbouring repeats, which is why the values are sorted first.
        distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
        // The first screenful was drawn by the rebuild, before the scrolling.
        EXPECT_GE(static_cast<int>(distinct.size()), expectedCount - static_cast<int>(rowLimit));
        EXPECT_TRUE(area.grid->IsBottom() || area.grid->BottomOutOfRange() > 0);
    };
    scrollThrough(499);

    list->filterPullDown->SetValue("Even");
    // 13 is odd, so the fixed test takes nothing from the 250 even numbers.
    EXPECT_EQ(list->ListCount(), 250);
    EXPECT_EQ(area.grid->Index(), 0); // a rebuild starts at the first element
    EXPECT_EQ(FirstShown(), (std::vector<int>{0, 2, 4}));
    scrollThrough(250);

    list->sortPullDown->SetValue("Down");
    EXPECT_EQ(area.grid->Index(), 0);
    // The even filter survives the change of order, so the list starts at 498 and not at 499.
    EXPECT_EQ(FirstShown(), (std::vector<int>{498, 496, 494}));
    // Two sounds from binding, one from "Even" and one from "Down".
    EXPECT_EQ(sounds->Count("se_input"), 4u);
    list->filterPullDown->SetValue("All");
    // Dropping the filter leaves the descending order in force, and the odd numbers come back.
    EXPECT_EQ(FirstShown(), (std::vector<int>{499, 498, 497}));
    EXPECT_LE(area.grid->List().size(), rowLimit);
}

} // namespace
} // namespace kingdom::select_list_object_test
