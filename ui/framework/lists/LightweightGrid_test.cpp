// Tests of the virtualised grid: row counts and recycling, the empty list, scrolling to an entry, auto focus, the reserved rebuild and the static layout.
#include "ui/framework/lists/LightweightGrid.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UIWidget.h"
#include "testing/UiFixture.h"
#include "app/UiHelper.h"

namespace kingdom::lightweight_grid_test {
namespace {

class GridTest : public testing::UiFixture {
protected:
    // A clipping view of the given height over a grid whose rows are 400 by rowHeight.
    LightweightGrid* MakeGrid(float viewHeight, int rowHeight = 100, bool withPanel = true)
    {
        view = engine::GameObject::Create("View");
        if (withPanel) {
            AddPanel(viewHeight);
        }
        scroll = view->AddComponent<engine::UIScrollView>();
        engine::GameObject* gridObject = engine::GameObject::Create("Grid", view);
        auto* grid = gridObject->AddComponent<LightweightGrid>();
        auto* content = gridObject->AddComponent<engine::UIWidget>();
        content->SetWidth(400);
        engine::GameObject* row = engine::GameObject::Create("Row", gridObject);
        row->AddComponent<engine::UIWidget>()->SetDimensions(400, rowHeight);
        row->SetActive(false);
        engine::GameObject* empty = engine::GameObject::Create("Empty", view);
        grid->NonItemMessage = empty->AddComponent<engine::UILabel>();
        grid->scrollView = scroll;
        grid->widget = content;
        grid->SetNodeObject(row);
        grid->SetCellSize(400, rowHeight);
        grid->onInitializeItem = [this, grid](engine::GameObject* r, int index) {
            filled.push_back(index);
            shownBy[index] = r;
            r->SetActive(index >= 0 && index < grid->Max());
        };
        return grid;
    }
    void AddPanel(float viewHeight)
    {
        auto* panel = view->AddComponent<engine::UIPanel>();
        panel->SetClipping(engine::UIPanel::Clipping::SoftClip);
        panel->SetBaseClipRegion({0, 0, 400, viewHeight});
    }
    // The entry each row slot stands for, by the names the grid gave them, in list order.
    static std::vector<int> Entries(const LightweightGrid& grid)
    {
        std::vector<int> entries;
        for (const auto& info : grid.List()) {
            entries.push_back(grid.GetNodeIndex(info.Obj.Get()));
        }
        return entries;
    }
    float Offset(const LightweightGrid& grid) const { return static_cast<float>(grid.Index() * grid.CellHeight()); }

    engine::GameObject* view = nullptr;
    engine::UIScrollView* scroll = nullptr;
    std::vector<int> filled;
    std::map<int, engine::GameObject*> shownBy;
};

TEST_F(GridTest, DynamicRowsRecycleAsTheViewScrolls)
{
    LightweightGrid* grid = MakeGrid(300);
    grid->Set(100);
    ASSERT_EQ(grid->List().size(), 6u);
    engine::GameObject* firstForZero = shownBy.at(0);
    filled.clear();

    testing::UiHelper::ScrollBy(*scroll, 250);
    EXPECT_EQ(grid->Index(), 2);
    // Slots keep their residue class: entry 6 and 7 take the objects of 0 and 1.
    EXPECT_EQ(Entries(*grid), (std::vector<int>{6, 7, 2, 3, 4, 5}));
    EXPECT_EQ(shownBy.at(6), firstForZero);
    EXPECT_EQ(filled, (std::vector<int>{6, 7})); // unchanged rows are not re-filled
    EXPECT_FLOAT_EQ(firstForZero->GetTransform().LocalPosition().y, grid->Top().y - 600.0f);

    // Pulled above the start: negative entries reach the callback and hide their rows.
    testing::UiHelper::ScrollBy(*scroll, -400);
    EXPECT_EQ(grid->TopOutOfRange(), -150.0f);
    EXPECT_NE(std::find(filled.begin(), filled.end(), -1), filled.end());
    EXPECT_FALSE(shownBy.at(-1)->ActiveSelf());
}

TEST_F(GridTest, ScrollingThroughFiveHundredEntriesKeepsTheRowCount)
{
    LightweightGrid* grid = MakeGrid(300);
    grid->Set(500);
    std::vector<bool> seen(500, false);
    for (int step = 0; step <= 500 * 100; step += 37) {
        grid->ResetScrollViewPosition(0);
        testing::UiHelper::ScrollBy(*scroll, static_cast<float>(std::min(step, 500 * 100 - 300)));
        ASSERT_EQ(view->FindChild("Grid")->ChildCount(), 7u); // template + 6 rows
        for (int e : Entries(*grid)) {
            if (e >= 0 && e < 500) {
                seen[static_cast<size_t>(e)] = true;
            }
        }
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), false), 0);
    EXPECT_TRUE(grid->IsBottom());
}

TEST_F(GridTest, EmptyAndLowViews)
{
    LightweightGrid* grid = MakeGrid(300);
    grid->Set(0);
    EXPECT_EQ(grid->List().size(), 6u);
    EXPECT_EQ(filled, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    for (const auto& info : grid->List()) {
        EXPECT_FALSE(info.Obj->ActiveSelf());
    }
    EXPECT_TRUE(grid->NonItemMessage->GetGameObject().ActiveSelf());
    grid->Set(3);
    EXPECT_FALSE(grid->NonItemMessage->GetGameObject().ActiveSelf());

    engine::Destroy(view);
    Frames(1);
    filled.clear();
    LightweightGrid* low = MakeGrid(50);
    low->Set(10);
    EXPECT_TRUE(low->List().empty());
    EXPECT_TRUE(filled.empty());
    EXPECT_FALSE(view->GetComponent<engine::UIPanel>()->OnClipMove);
}

TEST_F(GridTest, ResetScrollViewPositionStopsAtTheEnds)
{
    struct Case {
        int max, index;
        float offset;
    };
    for (const Case& c : {Case{10, 50, 700}, Case{10, 3, 300}, Case{10, 0, 0}, Case{10, -4, 0}, Case{2, 5, 0}}) {
        LightweightGrid* grid = MakeGrid(300);
        grid->Set(c.max);
        grid->ResetScrollViewPosition(c.index);
        EXPECT_EQ(Offset(*grid), c.offset) << c.max << " entries, row " << c.index;
        engine::Destroy(view);
        Frames(1);
    }
}

TEST_F(GridTest, AutoFocusKeepsTheOffsetWithinTheNewEnd)
{
    LightweightGrid* grid = MakeGrid(300);
    grid->Set(10, 5);
    EXPECT_EQ(Offset(*grid), 500.0f);
    grid->SetAutoFocus(10);
    EXPECT_EQ(Offset(*grid), 500.0f);
    grid->SetAutoFocus(6); // the end is now at 300
    EXPECT_EQ(Offset(*grid), 300.0f);
    grid->SetAutoFocus(2); // shorter than the view
    EXPECT_EQ(Offset(*grid), 0.0f);
}

TEST_F(GridTest, SetBeforeThePanelRunsOnTheFirstFrame)
{
    LightweightGrid* grid = MakeGrid(300, 100, false);
    grid->NonItemMessage->GetGameObject().SetActive(true);
    grid->Set(20, 3);
    EXPECT_TRUE(grid->List().empty());
    EXPECT_FALSE(grid->NonItemMessage->GetGameObject().ActiveSelf());
    Frames(1);
    EXPECT_TRUE(grid->List().empty()); // still no panel
    AddPanel(300);
    Frames(1);
    EXPECT_EQ(grid->List().size(), 6u);
    EXPECT_EQ(grid->Index(), 3);
}

TEST_F(GridTest, StaticModeLaysColumnsFromTheLeftEdge)
{
    LightweightGrid* grid = MakeGrid(300);
    grid->ListMode = LightweightGrid::Mode::Static;
    grid->ColumnLimit = 3;
    grid->NodeObject()->GetComponent<engine::UIWidget>()->SetWidth(100);
    grid->Set(5);
    // Content height (5 x 100 + 2) div 3 = 167, so the first line sits at (167 - 100) / 2.
    ASSERT_EQ(grid->List().size(), 5u);
    const std::vector<std::pair<float, float>> expected{{-150, 33.5f}, {-50, 33.5f}, {50, 33.5f}, {-150, -66.5f}, {-50, -66.5f}};
    for (size_t i = 0; i < expected.size(); ++i) {
        const auto& p = grid->List()[i].Obj->GetTransform().LocalPosition();
        EXPECT_FLOAT_EQ(p.x, expected[i].first) << i;
        EXPECT_FLOAT_EQ(p.y, expected[i].second) << i;
    }
    EXPECT_FALSE(view->GetComponent<engine::UIPanel>()->OnClipMove);
}

// Several columns: the content is the entries' total height divided by the columns, rounded up; the
// first line is raised by half of what the content exceeds one row by, and stays at 0 otherwise.
TEST_F(GridTest, AShortMultiColumnListKeepsItsFirstLineAtTheMiddle)
{
    LightweightGrid* grid = MakeGrid(300);
    grid->ListMode = LightweightGrid::Mode::Static;
    grid->ColumnLimit = 3;
    struct Case {
        int max;
        int contentHeight;
        float topY;
    };
    for (const Case& c : {Case{1, 34, 0}, Case{2, 67, 0}, Case{3, 100, 0}, Case{5, 167, 33.5f}}) {
        grid->Set(c.max);
        EXPECT_EQ(grid->GetGameObject().GetComponent<engine::UIWidget>()->Height(), c.contentHeight) << c.max;
        EXPECT_FLOAT_EQ(grid->Top().y, c.topY) << c.max;
        EXPECT_FLOAT_EQ(grid->List().front().Obj->GetTransform().LocalPosition().y, c.topY) << c.max;
    }
}

TEST_F(GridTest, NodeIndexOnlyForItsRows)
{
    LightweightGrid* grid = MakeGrid(300);
    grid->Set(4);
    EXPECT_EQ(grid->GetNodeIndex(grid->List()[2].Obj.Get()), 2);
    EXPECT_EQ(grid->GetNodeIndex(nullptr), -1);
    EXPECT_EQ(grid->GetNodeIndex(grid->NodeObject()), -1);
    grid->List()[1].Obj->SetName("x1");
    EXPECT_EQ(grid->GetNodeIndex(grid->List()[1].Obj.Get()), -1);
}

} // namespace
} // namespace kingdom::lightweight_grid_test
