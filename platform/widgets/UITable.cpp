// UITable: its fields, row order and layout.
#include "platform/widgets/UITable.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

namespace engine {

void UITable::ReadFields(const nlohmann::ordered_json& fields)
{
    Fields::Read(fields, "sorted", Sorted);
    Fields::Read(fields, "rowHeight", RowHeight);
    Fields::Read(fields, "hideInactive", HideInactive);
}

std::vector<GameObject*> UITable::GetChildList() const
{
    std::vector<GameObject*> list;
    for (GameObject* child : GetGameObject().Children()) {
        if (child->IsDestroyRequested() || (HideInactive && !child->ActiveSelf())) {
            continue;
        }
        list.push_back(child);
    }
    if (Sorted) {
        std::stable_sort(list.begin(), list.end(),
                         [](const GameObject* a, const GameObject* b) { return a->Name() < b->Name(); });
    }
    return list;
}

void UITable::Reposition()
{
    ++repositions;
    float y = 0.0f;
    for (GameObject* child : GetChildList()) {
        child->GetTransform().SetLocalPosition(Vector3(0.0f, y, 0.0f));
        y -= RowHeight;
    }
}

} // namespace engine
