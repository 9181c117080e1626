// AbstractListPanel: finding the table and template, the no-entry label, the scroll view and the cell rebuilds.
#include "ui/framework/lists/AbstractListPanel.h"

#include <nlohmann/json.hpp>

#include "core/util/WidgetUtility.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UITable.h"

namespace kingdom {

namespace {

// Runs a list screen's cells from set-up to rebuild. initialize() finds the grid or table and the
// template inside the scroll view, and the later steps work on those two references and on the
// cell list. A rebuild empties the cell list, waits this many seconds, then has the derived
// screen's createCellList() fill it and lays the result out. The scroll view and the no-entry
// label are looked up by path at each use, so each helper does nothing when its widget is absent.
constexpr float refleshDelay = 0.01f;

// Looks at immediate children only, so an object of the same name deeper in a cell is not taken;
// the first match wins, and null means none.
engine::GameObject* directChild(const engine::GameObject& parent, std::string_view name)
{
    for (engine::GameObject* child : parent.Children()) {
        if (child->Name() == name) {
            return child;
        }
    }
    return nullptr;
}

} // namespace

void AbstractListPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "ScrollView", scrollViewPath);
    engine::Fields::Read(fields, "NoCellLabel", noCellLabelPath);
}

bool AbstractListPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    // The name here must stay equal to the one RefleshCellList() passes to Invoke, as the delayed
    // call arrives as a message.
    static const engine::MessageTable<AbstractListPanel> table{
        {"refleshCellList", [](AbstractListPanel& p, const std::any&) { p.refleshCellList(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

engine::UIScrollView* AbstractListPanel::ScrollView() const
{
    engine::GameObject* o = scrollViewPath.empty() ? nullptr : GetGameObject().FindChild(scrollViewPath);
    return o ? o->GetComponent<engine::UIScrollView>() : nullptr;
}

engine::UILabel* AbstractListPanel::NoCellLabel() const
{
    engine::GameObject* o = noCellLabelPath.empty() ? nullptr : GetGameObject().FindChild(noCellLabelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

void AbstractListPanel::initialize()
{
    AbstractPanel::initialize();
    // Done before the scroll view is looked for, so the label starts hidden even on a screen
    // without one.
    setNoCellLabelActive(false);
    engine::UIScrollView* scrollView = ScrollView();
    if (!scrollView) {
        return;
    }
    engine::GameObject& view = scrollView->GetGameObject();
    // "Grid" is preferred, and "Table" is tried only when there is no such child.
    engine::GameObject* table = directChild(view, "Grid");
    if (!table) {
        table = directChild(view, "Table");
    }
    scrollViewTable = table;
    if (table) {
        if (engine::GameObject* t = directChild(*table, "CellTemplate")) {
            cellTemplate = t;
            // The template stays in the table as the source of the clones, so it is hidden to keep
            // it from showing as an entry.
            t->SetActive(false);
        }
    }
    if (engine::GameObject* bar = scrollView->VerticalScrollBar()) {
        if (auto* collider = bar->GetComponent<engine::BoxCollider>()) {
            // Removed at once rather than at the frame's end, so the bar has no collider when
            // initialize() returns.
            engine::DestroyImmediate(collider);
        }
    }
    // Reached only with a scroll view; a missing table or template does not hold it back, so
    // callers still have to check those for null.
    isInitialize = true;
}

void AbstractListPanel::setPanelEnabled(bool enabled)
{
    AbstractPanel::setPanelEnabled(enabled);
    // The scroll view has a UIPanel of its own, which has to be switched along with the screen's
    // panel.
    if (engine::UIScrollView* scrollView = ScrollView()) {
        if (auto* clip = scrollView->GetGameObject().GetComponent<engine::UIPanel>()) {
            clip->SetEnabled(enabled);
        }
    }
}

engine::GameObject* AbstractListPanel::verticalScrollBar() const
{
    engine::UIScrollView* scrollView = ScrollView();
    return scrollView ? scrollView->VerticalScrollBar() : nullptr;
}

void AbstractListPanel::setNoCellLabelText(std::string text)
{
    if (engine::UILabel* label = NoCellLabel()) {
        label->SetText(std::move(text));
    }
}

bool AbstractListPanel::noCellLabelActive() const
{
    engine::UILabel* label = NoCellLabel();
    return label && label->GetGameObject().ActiveSelf();
}

void AbstractListPanel::setNoCellLabelActive(bool active)
{
    if (engine::UILabel* label = NoCellLabel()) {
        label->GetGameObject().SetActive(active);
    }
}

void AbstractListPanel::updateNoCellLabel() { setNoCellLabelActive(!isExistCell()); }

// Null also when the cells are laid out by a UITable instead of a UIGrid.
engine::UIGrid* AbstractListPanel::scrollViewGrid() const
{
    engine::GameObject* table = scrollViewTable.Get();
    return table ? table->GetComponent<engine::UIGrid>() : nullptr;
}

void AbstractListPanel::cellCustomSortByNameDesc()
{
    if (scrollViewTable) {
        WidgetUtility::GridCustomSortByNameDesc(scrollViewGrid());
    }
}

void AbstractListPanel::resetScrollViewPosition()
{
    if (engine::UIScrollView* scrollView = ScrollView()) {
        scrollView->ResetPosition();
        scrollView->UpdateScrollbars();
    }
}

void AbstractListPanel::updateScrollViewPosition()
{
    if (engine::UIScrollView* scrollView = ScrollView()) {
        scrollView->UpdatePosition();
        scrollView->UpdateScrollbars();
    }
}

// The cells are placed first, because the scroll position and bars depend on where the contents
// lie.
void AbstractListPanel::refleshScrollView()
{
    if (engine::GameObject* table = scrollViewTable.Get()) {
        if (auto* grid = table->GetComponent<engine::UIGrid>()) {
            grid->Reposition();
        } else if (auto* layout = table->GetComponent<engine::UITable>()) {
            layout->Reposition();
        }
    }
    resetScrollViewPosition();
    if (engine::UIScrollView* scrollView = ScrollView()) {
        // Switching the view off and on makes the widget kit measure its contents again.
        scrollView->GetGameObject().SetActive(false);
        scrollView->GetGameObject().SetActive(true);
    }
}

engine::GameObject* AbstractListPanel::createCell(engine::GameObject* templateObject, engine::GameObject* parent)
{
    return cellList.Create(templateObject, parent);
}

engine::GameObject* AbstractListPanel::createCell() { return createCell(cellTemplate.Get(), scrollViewTable.Get()); }

void AbstractListPanel::destroyCellList() { cellList.DestroyAll(); }

void AbstractListPanel::refleshCellList()
{
    createCellList();
    refleshScrollView();
}

// The cell list is empty from here until the rebuild, so CellCount() reads 0 in between. Invoke
// waits in scaled time: at a time scale of 0 the call would not come, so the cells are then built
// at once.
void AbstractListPanel::RefleshCellList()
{
    destroyCellList();
    if (engine::Time::TimeScale() > 0.0f) {
        Invoke("refleshCellList", refleshDelay);
    } else {
        refleshCellList();
    }
}

// Keeps the first count cells and removes the rest: with 4 cells, a count of 2 leaves cells 0 and
// 1, and a count of 4 removes nothing.
void AbstractListPanel::removeOverCells(int count) { cellList.RemoveOver(count); }

} // namespace kingdom
