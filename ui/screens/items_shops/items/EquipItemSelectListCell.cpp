// EquipItemSelectListCell: the row of the base picker and its mark of the chosen item.
#include "ui/screens/items_shops/items/EquipItemSelectListCell.h"

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "ui/screens/items_shops/common/ItemInfoDrawer.h"
#include "ui/screens/items_shops/items/EquipItemSelectListPanel.h"

namespace kingdom {

// Extends the base row with a mark that is active while the row's item id equals the picker's
// current choice. The comparison is made only in Set, so a changed choice becomes visible once the
// grid sets its rows again.
void EquipItemSelectListCell::ReadFields(const nlohmann::ordered_json& fields)
{
    ItemSelectListCell::ReadFields(fields);
    engine::Fields::Read(fields, "EquippedMark", equippedMarkPath);
}

engine::GameObject* EquipItemSelectListCell::EquippedMark() const
{
    return equippedMarkPath.empty() ? nullptr : GetGameObject().FindChild(equippedMarkPath);
}

void EquipItemSelectListCell::Set(AbstractPanel* parentPanel, const ItemData& item, engine::Component* owner,
                                  SelectCallback callback)
{
    ItemSelectListCell::Set(parentPanel, item, owner, std::move(callback));
    engine::GameObject* mark = EquippedMark();
    auto* picker = dynamic_cast<EquipItemSelectListPanel*>(Panel());
    // If the mark object, a picker of this type or its chosen-item drawer is absent, the mark is
    // left in whatever state it had.
    if (mark && picker && picker->SelectedItemInfo()) {
        mark->SetActive(item.Id() == picker->ToUseItem().Id());
    }
}

} // namespace kingdom
