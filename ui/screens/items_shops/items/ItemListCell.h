// ItemListCell: one stack of an item list: its item drawer and the selected mark.
#pragma once

#include <string>

#include "economy/ItemData.h"
#include "platform/engine/Object.h"
#include "ui/framework/lists/AbstractListCell.h"

namespace engine {
class GameObject;
class UILabel;
} // namespace engine

namespace kingdom {

class ItemInfoDrawer;
class ItemListPanel;

class ItemListCell : public AbstractListCell {
public:
    std::string_view TypeName() const override { return "ItemListCell"; }
    // Fields: "SelectedMark", "SelectedMarkLabel" (paths from the cell's object; each may be absent).
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Keeps the panel and the stack, fills the drawer and updates the selected mark.
    virtual void Initialize(ItemListPanel* parentPanel, const ItemData& item);
    // "se_node", then the panel's SelectCell with this cell.
    void OnClick() override;
    // The mark shows exactly when the panel counts the cell's stack as selected.
    void UpdateSelectedMark();
    void SetSelectedMarkLabel(const std::string& text);

    const ItemData& Item() const { return item; }
    ItemInfoDrawer* ItemInfo();
    ItemListPanel* ParentPanel() const { return parentPanel.Get(); }
    engine::GameObject* SelectedMark() const;

protected:
    engine::GameObject* child(const std::string& path) const;

private:
    std::string selectedMarkPath, selectedMarkLabelPath;
    engine::Ref<ItemListPanel> parentPanel;
    engine::Ref<ItemInfoDrawer> itemInfo;
    ItemData item;
};

} // namespace kingdom
