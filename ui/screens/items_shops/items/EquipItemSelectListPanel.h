// EquipItemSelectListPanel: the item picker of an equip slot: a box with the chosen item, a mark on its row, a tap on the chosen row clearing it, and the hand changed at every tap.
#pragma once

#include <optional>
#include <string>

#include "ui/screens/items_shops/items/ItemSelectListPanel.h"

namespace kingdom {

class ItemInfoDrawer;

class EquipItemSelectListPanel : public ItemSelectListPanel {
public:
    std::string_view TypeName() const override { return "EquipItemSelectListPanel"; }
    // Fields: those of ItemSelectListPanel and "EquipItemLabel", "SelectedItemInfo" (the object
    // holding the chosen item's drawer; its button calls "SelectedItemInfoButtonClick").
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // The slot's label and the chosen item shown, then the base picker with no pull-downs, no
    // confirmation and no automatic resize; the choice starts as defaultItem.
    void Initialize(Match match, std::optional<std::string> title, std::optional<std::string> message,
                    std::optional<std::string> equipItem, bool isHandItem, uint32_t shopNo, const ItemData& defaultItem,
                    UseDelegate useDelegate, CloseDelegate closeDelegate);
    // Closes only while the network is reachable.
    void CloseButtonClick() override;
    void nodeSet(engine::GameObject* node, int index) override;
    // The chosen item again clears the choice; for the hand every tap sets or empties it.
    void nodeSelect(const ItemData& item) override;
    void SelectedItemInfoButtonClick();

    engine::UILabel* EquipItemLabel() const;
    ItemInfoDrawer* SelectedItemInfo() const;
    bool IsHandItem() const { return isHandItem; }

private:
    std::string equipItemLabelPath, selectedItemInfoPath;
    bool isHandItem = false;
};

} // namespace kingdom
