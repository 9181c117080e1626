// AbstractListViewModel: its set-up, cells and the reposition routine.
#include "ui/framework/lists/AbstractListViewModel.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UITable.h"

namespace kingdom {

namespace {

// Fills a list root with cells and lays them out again when the set changes. Initialize() hides
// the template and accepts the list root as the table only if it has a grid or table component;
// the later layout steps do nothing without it. Destroyed cells stay children until the frame
// ends, so resetPositionCoroutine() lays out twice: once in LateUpdate() and once from a routine
// that waits for them to go.
engine::GameObject* at(const engine::GameObject& base, const std::string& path)
{
    return path.empty() ? nullptr : base.FindChild(path);
}

} // namespace

void AbstractListViewModel::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "ScrollView", scrollViewPath);
    engine::Fields::Read(fields, "listRoot", listRootPath);
    engine::Fields::Read(fields, "cellTemplate", cellTemplatePath);
}

engine::UIScrollView* AbstractListViewModel::ScrollView() const
{
    engine::GameObject* o = at(GetGameObject(), scrollViewPath);
    return o ? o->GetComponent<engine::UIScrollView>() : nullptr;
}

engine::GameObject* AbstractListViewModel::ListRoot() const { return at(GetGameObject(), listRootPath); }

engine::GameObject* AbstractListViewModel::CellTemplate() const { return at(GetGameObject(), cellTemplatePath); }

void AbstractListViewModel::Initialize(IModel* model)
{
    // Stored before the checks, so the screen is known even when the set-up stops early.
    panel = model;
    engine::GameObject* templateObject = CellTemplate();
    if (!ScrollView() || !templateObject) {
        return;
    }
    templateObject->SetActive(false);
    engine::GameObject* root = ListRoot();
    if (!root) {
        return;
    }
    if (root->GetComponent<engine::UIGrid>() || root->GetComponent<engine::UITable>()) {
        scrollViewTable = root;
    }
}

engine::GameObject* AbstractListViewModel::createCell() { return cellList.Create(CellTemplate(), ListRoot()); }

void AbstractListViewModel::resetScrollViewPosition()
{
    if (engine::UIScrollView* scrollView = ScrollView()) {
        scrollView->ResetPosition();
        scrollView->UpdateScrollbars();
    }
}

void AbstractListViewModel::reposition()
{
    engine::GameObject* table = scrollViewTable.Get();
    if (!table) {
        return;
    }
    if (auto* grid = table->GetComponent<engine::UIGrid>()) {
        grid->Reposition();
    } else if (auto* layout = table->GetComponent<engine::UITable>()) {
        layout->Reposition();
    }
}

void AbstractListViewModel::resetPositionCoroutine()
{
    resetPositionFlag = true;
    // The routine is started only on an active, enabled component; the flag is set either way.
    if (IsActiveAndEnabled()) {
        StartCoroutine(resetPosition());
    }
}

void AbstractListViewModel::LateUpdate()
{
    if (resetPositionFlag) {
        reposition();
        resetPositionFlag = false;
    }
}

engine::Routine AbstractListViewModel::resetPosition()
{
    // One routine at a time is enough, as the waiting one reads the cell count anew each frame and
    // so takes in later changes.
    if (resetPositionBusy) {
        co_return;
    }
    resetPositionBusy = true;
    // With no cells there is nothing to wait for, so the table is laid out at once.
    if (!scrollViewTable || cellList.Count() == 0) {
        if (scrollViewTable) {
            reposition();
        }
        resetPositionBusy = false;
        co_return;
    }
    // Ends when the children match the cells, for example when 8 children have dropped to 3 for 3
    // cells, or when the table itself is gone. Any other lasting child of the list root would keep
    // it waiting.
    while (scrollViewTable && static_cast<int>(scrollViewTable->ChildCount()) != cellList.Count()) {
        co_await engine::NextFrame{};
    }
    reposition();
    resetPositionBusy = false;
}

} // namespace kingdom
