// CostumeChangeListCell: the chosen mark and its caption.
#include "ui/screens/characters/costume/CostumeChangeListCell.h"

#include <nlohmann/json.hpp>

#include "core/resources/SystemTextExt.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"

namespace kingdom {

// Adds a chosen mark and its caption to the item list cell. ReadFields stores two paths below the
// cell, Start writes the caption once, and the mark's node is looked up again whenever it is set
// or queried.
void CostumeChangeListCell::ReadFields(const nlohmann::ordered_json& fields)
{
    ItemSelectListCell::ReadFields(fields);
    engine::Fields::Read(fields, "SelectedMark", markPath);
    engine::Fields::Read(fields, "SelectedMarkLabel", markLabelPath);
}

engine::GameObject* CostumeChangeListCell::mark() const
{
    // Null for an empty path or a missing node, so both callers treat the mark as optional.
    return markPath.empty() ? nullptr : GetGameObject().FindChild(markPath);
}

void CostumeChangeListCell::Start()
{
    ItemSelectListCell::Start();
    engine::GameObject* labelObject = markLabelPath.empty() ? nullptr : GetGameObject().FindChild(markLabelPath);
    if (engine::UILabel* label = labelObject ? labelObject->GetComponent<engine::UILabel>() : nullptr) {
        label->SetText(SystemTextExt::Text(SystemText::Equipped));
    }
}

void CostumeChangeListCell::SetSelectedMark(bool flag)
{
    if (engine::GameObject* m = mark()) {
        m->SetActive(flag);
    }
}

bool CostumeChangeListCell::IsSelectedMarkShown() const
{
    const engine::GameObject* m = mark();
    // Reads the mark's own active flag, whether or not its parents are active.
    return m && m->ActiveSelf();
}

} // namespace kingdom
