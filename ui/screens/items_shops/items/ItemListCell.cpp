// ItemListCell: filling the cell, the selected mark and the tap.
#include "ui/screens/items_shops/items/ItemListCell.h"

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "ui/screens/items_shops/common/ItemInfoDrawer.h"
#include "ui/screens/items_shops/items/ItemListPanel.h"

namespace kingdom {

// The cell copies one stack, passes it to the item drawer on the same object and asks its panel
// whether the mark should show. A tap goes the other way: the cell hands itself to the panel,
// which stores it and calls back to update the mark. Initialize may run again on the same cell,
// since the list refills its cells in place.
void ItemListCell::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "SelectedMark", selectedMarkPath);
    engine::Fields::Read(fields, "SelectedMarkLabel", selectedMarkLabelPath);
}

engine::GameObject* ItemListCell::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

engine::GameObject* ItemListCell::SelectedMark() const { return child(selectedMarkPath); }

ItemInfoDrawer* ItemListCell::ItemInfo()
{
    if (!itemInfo) {
        itemInfo = GetGameObject().GetComponent<ItemInfoDrawer>();
    }
    return itemInfo.Get();
}

void ItemListCell::Initialize(ItemListPanel* panel, const ItemData& stack)
{
    // Panel and stack are stored before the mark is updated, because UpdateSelectedMark reads
    // both.
    parentPanel = panel;
    item = stack;
    if (ItemInfoDrawer* drawer = ItemInfo()) {
        drawer->Initialize(stack);
    }
    UpdateSelectedMark();
}

void ItemListCell::UpdateSelectedMark()
{
    if (engine::GameObject* mark = SelectedMark()) {
        const ItemListPanel* panel = parentPanel.Get();
        // Without a panel the mark is hidden, so a cell kept from a template shows no selection.
        mark->SetActive(panel && panel->IsSelected(item));
    }
}

void ItemListCell::SetSelectedMarkLabel(const std::string& text)
{
    engine::GameObject* o = child(selectedMarkLabelPath);
    if (engine::UILabel* label = o ? o->GetComponent<engine::UILabel>() : nullptr) {
        label->SetText(text);
    }
}

void ItemListCell::OnClick()
{
    AbstractListCell::OnClick();
    if (ItemListPanel* panel = parentPanel.Get()) {
        panel->SelectCell(this);
    }
}

} // namespace kingdom
