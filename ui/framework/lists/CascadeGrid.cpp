// CascadeGrid: making the nodes once, paging and redrawing.
#include "ui/framework/lists/CascadeGrid.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneLoader.h"
#include "platform/widgets/UIGrid.h"
#include "ui/framework/root/AbstractWidget.h"

namespace kingdom {

// Shows a long list a page at a time through a fixed set of Range.x * Range.y nodes. The nodes are
// cloned once; turning a page only gives them new entry numbers and calls the item callback for
// each. Set() takes the count and triggers the cloning if Start() has not yet done so, and page
// changes pass through addPage(), which keeps the page in range.
int CascadeGrid::perPage() const { return static_cast<int>(Range.x * Range.y); }

int CascadeGrid::MaxPage() const
{
    const int n = perPage();
    // Both sides are tested because two negative ones would give a positive product.
    if (Range.x <= 0 || Range.y <= 0 || n == 0) {
        return 0;
    }
    // Rounds up: 10 entries at 4 a page give (10 + 3) / 4 = 3 pages, and 0 entries give 0.
    return (max + n - 1) / n;
}

bool CascadeGrid::Validation() const
{
    return nodeObj && GetGameObject().GetComponent<engine::UIGrid>() != nullptr;
}

void CascadeGrid::Start() { initialize(); }

void CascadeGrid::initialize()
{
    if (initializeCheck) {
        return;
    }
    // Set before the check, so a set-up that fails is not tried again.
    initializeCheck = true;
    grid = GetGameObject().GetComponent<engine::UIGrid>();
    if (!Validation()) {
        return;
    }
    engine::UIGrid& container = *grid;
    container.SortingMode = engine::UIGrid::Sorting::Custom;
    container.OnCustomSort = nullptr; // sibling order
    container.MaxPerLine = static_cast<int>(container.ArrangementMode == engine::UIGrid::Arrangement::Horizontal ? Range.x : Range.y);
    nodeObj->SetActive(false);
    for (int i = 0; static_cast<float>(i) < Range.x * Range.y; ++i) {
        engine::GameObject* node = engine::SceneLoader::Clone(*nodeObj, &GetGameObject());
        if (!node) {
            continue;
        }
        node->SetActive(true);
        list.emplace_back(node, i);
        node->SetName(std::to_string(i));
    }
    container.Reposition();
}

bool CascadeGrid::addPage(int val)
{
    const int before = page;
    page += val;
    if (Range.x > 0 && Range.y > 0) {
        // The upper bound comes first: with no entries it gives page -1, which the lower bound
        // then lifts to 0.
        if (page > MaxPage() - 1) {
            page = MaxPage() - 1;
        }
        if (page < 0) {
            page = 0;
        }
    } else {
        page = 0;
    }
    return page != before;
}

void CascadeGrid::updateNode()
{
    const int n = perPage();
    // Nodes are redrawn only when the full set was made, so a failed set-up or clone leaves them
    // untouched.
    if (n <= 0 || static_cast<int>(list.size()) != n) {
        return;
    }
    for (int i = 0; i < n; ++i) {
        LightweightGrid::ObjectInfo& info = list[static_cast<size_t>(i)];
        // The last page can run past the count: with 10 entries at 4 a page, page 2 asks for 8 to
        // 11, so the callback has to cope with 10 and 11.
        const int entry = n * page + i;
        info.SetNumber(entry);
        if (engine::GameObject* node = info.Obj.Get()) {
            node->SetName(std::to_string(entry));
            if (onInitializeItem) {
                onInitializeItem(node, entry);
            }
        }
    }
}

void CascadeGrid::Set(int count, bool pageClear)
{
    if (pageClear) {
        page = 0;
    }
    max = count;
    initialize();
    // Brings a kept page back into range after the count shrinks: page 4 becomes page 2 when 10
    // entries remain at 4 a page.
    addPage(0);
    updateNode();
}

void CascadeGrid::AddPage(int val)
{
    if (Validation() && addPage(val)) {
        AbstractWidget::playSE("se_ok");
        updateNode();
    }
}

// Tries the move and puts the page back, so the answer follows the same bounds as AddPage()
// without redrawing.
bool CascadeGrid::TestPageChange(int val)
{
    const int saved = page;
    const bool changed = addPage(val);
    page = saved;
    return changed;
}

void CascadeGrid::RefleshNode()
{
    if (Validation()) {
        addPage(0);
        updateNode();
    }
}

void CascadeGrid::OnDestroy()
{
    onInitializeItem = nullptr;
    for (LightweightGrid::ObjectInfo& info : list) {
        if (engine::GameObject* node = info.Obj.Get()) {
            // Destroy takes effect at the frame's end, so the node is hidden first.
            node->SetActive(false);
            engine::Destroy(node);
        }
    }
    list.clear();
}

} // namespace kingdom
