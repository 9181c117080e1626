// UIGrid: cell order and cell positions.
#include "platform/widgets/UIGrid.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/engine/Debug.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

namespace engine {

namespace {
// A grid puts its children in order and moves them to cells. ReadFields sets the modes and sizes,
// GetChildList filters and sorts the children, and Reposition walks that list and writes local
// positions. Compare gives the position sorts their three-way result. Those sorts read the same
// positions that Reposition writes, so a later call orders the children by the cells they were
// given before.
int Compare(float a, float b) { return a < b ? -1 : (b < a ? 1 : 0); }
} // namespace

void UIGrid::ReadFields(const nlohmann::ordered_json& fields)
{
    std::string text;
    if (Fields::Read(fields, "sorting", text)) {
        static const std::pair<const char*, Sorting> names[] = {{"None", Sorting::None},
                                                               {"Alphabetic", Sorting::Alphabetic},
                                                               {"Horizontal", Sorting::Horizontal},
                                                               {"Vertical", Sorting::Vertical},
                                                               {"Custom", Sorting::Custom}};
        bool known = false;
        for (auto& [name, mode] : names) {
            if (text == name) {
                SortingMode = mode;
                known = true;
            }
        }
        // An unknown name leaves the sort mode as it was.
        if (!known) {
            Debug::LogWarning("grid sorting '" + text + "' is unknown");
        }
    }
    if (Fields::Read(fields, "arrangement", text)) {
        ArrangementMode = text == "Vertical" ? Arrangement::Vertical : Arrangement::Horizontal;
    }
    Fields::Read(fields, "cellWidth", CellWidth);
    Fields::Read(fields, "cellHeight", CellHeight);
    Fields::Read(fields, "maxPerLine", MaxPerLine);
    Fields::Read(fields, "hideInactive", HideInactive);
}

std::vector<GameObject*> UIGrid::GetChildList() const
{
    std::vector<GameObject*> list;
    for (GameObject* child : GetGameObject().Children()) {
        // An object waiting to be destroyed can still be among the children; leaving it out keeps
        // it from taking a cell.
        if (!child->IsDestroyRequested() && (!HideInactive || child->ActiveSelf())) {
            list.push_back(child);
        }
    }
    Comparison cmp;
    switch (SortingMode) {
    case Sorting::Alphabetic:
        cmp = [](const GameObject& a, const GameObject& b) { return a.Name().compare(b.Name()); };
        break;
    case Sorting::Horizontal:
        cmp = [](const GameObject& a, const GameObject& b) {
            return Compare(a.GetTransform().LocalPosition().x, b.GetTransform().LocalPosition().x);
        };
        break;
    case Sorting::Vertical:
        // Top to bottom: higher y first.
        cmp = [](const GameObject& a, const GameObject& b) {
            return Compare(b.GetTransform().LocalPosition().y, a.GetTransform().LocalPosition().y);
        };
        break;
    case Sorting::Custom:
        cmp = OnCustomSort;
        break;
    case Sorting::None:
        break;
    }
    // The comparison is empty for None, and for Custom when no OnCustomSort is set. Calling an
    // empty std::function throws, so the sort is skipped and child order stays.
    if (cmp) {
        std::stable_sort(list.begin(), list.end(), [&](GameObject* a, GameObject* b) { return cmp(*a, *b) < 0; });
    }
    return list;
}

void UIGrid::Reposition()
{
    int x = 0;
    int y = 0;
    for (GameObject* child : GetChildList()) {
        Transform& t = child->GetTransform();
        t.SetLocalPosition({CellWidth * static_cast<float>(x), -CellHeight * static_cast<float>(y), t.LocalPosition().z});
        // The index along the line grows; a full line starts the next one.
        int& along = ArrangementMode == Arrangement::Horizontal ? x : y;
        // These are references, so the step below changes x and y themselves; the arrangement only
        // decides which of them runs along the line.
        int& across = ArrangementMode == Arrangement::Horizontal ? y : x;
        // The increment stands first so that it happens even when MaxPerLine is 0 and the line
        // never ends. With MaxPerLine 2 and a horizontal arrangement, (x, y) runs (0, 0), (1, 0),
        // (0, 1).
        if (++along >= MaxPerLine && MaxPerLine > 0) {
            along = 0;
            ++across;
        }
    }
}

} // namespace engine
