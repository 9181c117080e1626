// Tests of the list bases: cell names and rebuilds, the no-entry label, removing cells, and the view model's reposition routine.
#include "ui/framework/lists/AbstractListPanel.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/engine/SceneLoader.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/engine/Time.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "testing/UiFixture.h"
#include "ui/framework/lists/AbstractListViewModel.h"

namespace kingdom::abstract_list_panel_test {
namespace {

// A list screen with a number of entries, built by creating or reusing cells.
class NumberList : public AbstractListPanel {
public:
    // Read by createCellList() at the time of the rebuild, so a test sets it before the rebuild
    // runs.
    int entries = 0;
    // Makes createCellList() ask getCell(i) for a standing cell first and create one only when
    // that gives null.
    bool reuse = false;
    void Initialize() { initialize(); }
    void createCellList() override
    {
        for (int i = 0; i < entries; ++i) {
            engine::GameObject* cell = reuse ? getCell(i) : nullptr;
            if (!cell) {
                cell = createCell();
            }
            cell->GetComponent<engine::UILabel>()->SetText(std::to_string(i));
        }
        // Reused cells may outnumber the entries, so the ones past the end are dropped before the
        // label is brought up to date.
        if (reuse) {
            removeOverCells(entries);
        }
        updateNoCellLabel();
    }
    using AbstractListPanel::destroyCellList;
    using AbstractListPanel::getCell;
    using AbstractListPanel::noCellLabelActive;
    using AbstractListPanel::removeOverCells;
    using AbstractListPanel::updateNoCellLabel;
    using AbstractListPanel::verticalScrollBar;
};

// The template lies inside the grid and the grid directly under the scroll view, as initialize()
// searches immediate children only. The bar has a collider so that its removal can be seen.
const char* listScene = R"({
    "name": "List", "components": [{"type": "UIPanel"}],
    "children": [
        {"name": "Empty", "components": [{"type": "UILabel", "fields": {"text": "none"}}]},
        {"name": "Scroll", "components": [{"type": "UIPanel"}, {"type": "UIScrollView", "fields": {"verticalScrollBar": "Bar"}}],
         "children": [
            {"name": "Bar", "components": [{"type": "BoxCollider"}]},
            {"name": "Grid", "components": [{"type": "UIGrid", "fields": {"cellHeight": 50, "maxPerLine": 1}}],
             "children": [{"name": "CellTemplate", "components": [{"type": "UILabel"}, {"type": "AbstractListCell"}]}]}]}]})";

class ListTest : public testing::UiFixture {
protected:
    NumberList* MakeList()
    {
        // The order matters: the paths have to be read before Initialize(), which uses them to
        // find the scroll view and the label.
        engine::GameObject* o = engine::SceneLoader::Create(nlohmann::ordered_json::parse(listScene));
        o->SetParent(&root->GetGameObject(), false);
        auto* list = o->AddComponent<NumberList>();
        list->ReadFields(nlohmann::ordered_json{{"ScrollView", "Scroll"}, {"NoCellLabel", "Empty"}});
        list->Initialize();
        return list;
    }
};

TEST_F(ListTest, InitialisationFindsTheGridHidesItsTemplateAndTheBarsCollider)
{
    NumberList* list = MakeList();
    EXPECT_TRUE(list->IsInitialize());
    ASSERT_NE(list->CellTemplate(), nullptr);
    EXPECT_FALSE(list->CellTemplate()->ActiveSelf());
    EXPECT_EQ(list->ScrollViewTable()->Name(), "Grid");
    EXPECT_EQ(list->verticalScrollBar()->GetComponent<engine::BoxCollider>(), nullptr);
    EXPECT_FALSE(list->noCellLabelActive());

    // With no paths read there is no scroll view, so initialize() returns before it sets the flag.
    engine::GameObject* bare = engine::GameObject::Create("Bare");
    auto* noScroll = bare->AddComponent<NumberList>();
    noScroll->Initialize();
    EXPECT_FALSE(noScroll->IsInitialize());
    EXPECT_EQ(noScroll->CellCount(), 0);
}

TEST_F(ListTest, CellsAreNumberedFromZeroAgainAfterARebuild)
{
    NumberList* list = MakeList();
    list->entries = 3;
    list->RefleshCellList();
    EXPECT_EQ(list->CellCount(), 0); // built 0.01 s later
    // One step of 0.05 s is longer than the 0.01 s delay, so the rebuild runs within it.
    Frames(1, 0.05f);
    ASSERT_EQ(list->CellCount(), 3);
    EXPECT_EQ(list->getCell(0)->Name(), "cell_0");
    EXPECT_EQ(list->getCell(2)->Name(), "cell_2");
    // An index past the end or below zero gives null, which the reuse branch of createCellList()
    // relies on.
    EXPECT_EQ(list->getCell(3), nullptr);
    EXPECT_EQ(list->getCell(-1), nullptr);
    // Cell 1 lies one cell height of 50 down. The hidden template is a child of the grid too but
    // takes no place, or this cell would be at -100.
    EXPECT_EQ(list->getCell(1)->GetTransform().LocalPosition().y, -50.0f); // laid out by the grid
    EXPECT_FALSE(list->noCellLabelActive());

    engine::Time::SetTimeScale(0.0f); // a delayed call would never come: at once
    list->entries = 2;
    list->RefleshCellList();
    EXPECT_EQ(list->CellCount(), 2);
    EXPECT_EQ(list->getCell(0)->Name(), "cell_0");
    // The time scale is shared by the whole engine, so it is put back for whatever runs next.
    engine::Time::SetTimeScale(1.0f);

    // Destroying the cells leaves the label as it was; only updateNoCellLabel() looks at the count
    // and shows it.
    list->entries = 0;
    list->destroyCellList();
    list->updateNoCellLabel();
    EXPECT_TRUE(list->noCellLabelActive());
}

TEST_F(ListTest, ReusedCellsAndRemovingTheOnesOver)
{
    NumberList* list = MakeList();
    list->reuse = true;
    list->entries = 4;
    // The list is emptied before the rebuild, so getCell() finds nothing and four new cells are
    // made.
    list->RefleshCellList();
    Frames(1, 0.05f);
    engine::GameObject* first = list->getCell(0);
    list->entries = 2;
    engine::Time::SetTimeScale(0.0f);
    // This lays out the standing cells without rebuilding them, so there are still 4 although
    // entries is now 2.
    list->RefleshScrollView();
    list->removeOverCells(4); // as many as there are: nothing
    EXPECT_EQ(list->CellCount(), 4);
    list->removeOverCells(2);
    EXPECT_EQ(list->CellCount(), 2);
    // The same object as before, which shows that cells are removed from the end and the first
    // ones are kept.
    EXPECT_EQ(list->getCell(0), first);
    list->removeOverCells(0);
    EXPECT_EQ(list->CellCount(), 0);
    engine::Time::SetTimeScale(1.0f);
}

// A view model over a list root with a grid.
class Rows : public AbstractListViewModel {
public:
    using AbstractListViewModel::createCell;
};

TEST_F(ListTest, TheViewModelRepositionsOnceDestroyedCellsHaveLeft)
{
    // The template stands outside the list root here. The routine compares the root's child count
    // with the number of cells, so the root must hold nothing but cells.
    engine::GameObject* o = engine::SceneLoader::Create(nlohmann::ordered_json::parse(R"({
        "name": "Model", "children": [
            {"name": "Scroll", "components": [{"type": "UIScrollView"}],
             "children": [{"name": "Root", "components": [{"type": "UIGrid", "fields": {"cellHeight": 10, "maxPerLine": 1}}]}]},
            {"name": "Template", "components": [{"type": "UILabel"}]}]})"));
    auto* model = o->AddComponent<Rows>();
    model->ReadFields(nlohmann::ordered_json{{"ScrollView", "Scroll"}, {"listRoot", "Scroll/Root"}, {"cellTemplate", "Template"}});
    // The model pointer is only stored during set-up, so null will do here.
    model->Initialize(nullptr);
    ASSERT_NE(model->ScrollViewTable(), nullptr);
    EXPECT_FALSE(model->CellTemplate()->ActiveSelf());
    for (int i = 0; i < 5; ++i) {
        model->createCell();
    }
    Frames(1);
    // The old cells leave at the frame's end: the routine waits until the list root holds as many
    // children as there are cells.
    model->destroyCellList();
    // The five destroyed cells are still children of the root while three new ones join them,
    // which makes the eight children the routine has to wait out.
    for (int i = 0; i < 3; ++i) {
        model->createCell();
    }
    model->resetPositionCoroutine();
    // The routine runs up to its first wait inside the call, so it is busy before a frame has
    // passed.
    EXPECT_TRUE(model->ResetPositionBusy()); // eight children, three cells
    Frames(2);
    EXPECT_FALSE(model->ResetPositionBusy());
    // Cell 2 is two cell heights of 10 down. Had the five old cells still counted, it would lie
    // further down.
    EXPECT_EQ(model->Cell(2)->GetTransform().LocalPosition().y, -20.0f);
}

} // namespace
} // namespace kingdom::abstract_list_panel_test
