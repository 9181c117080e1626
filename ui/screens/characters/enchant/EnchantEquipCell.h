// EnchantEquipCell: one enchant slot of the enchant screen: its entry, the unlock offer or a hidden cell, and the button that takes the entry back, smelts or releases it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/util/EnumTable.h"
#include "economy/EnchantData.h"
#include "economy/ItemData.h"
#include "platform/engine/Object.h"
#include "ui/framework/lists/AbstractListCell.h"

namespace engine {
class UIButton;
class UILabel;
} // namespace engine

namespace kingdom {

class EnchantChangeListPanel;
class ItemInfoDrawer;

// Fields: "Button", "ButtonLabel", "MessageLabel" (paths from the cell); an ItemInfoDrawer on the
// cell's object shows the entry.
class EnchantEquipCell : public AbstractListCell {
public:
#define KINGDOM_ENCHANT_EQUIP_CELL_BUTTON_TYPE(X) X(None, 0) X(AddLimit, 1) X(Remove, 2) X(Smelt, 3) X(Release, 4)
    KINGDOM_ENUM_IN_CLASS(ButtonType, int32_t, KINGDOM_ENCHANT_EQUIP_CELL_BUTTON_TYPE)
#undef KINGDOM_ENCHANT_EQUIP_CELL_BUTTON_TYPE

    std::string_view TypeName() const override { return "EnchantEquipCell"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // An inactive cell hides its children; item is the slot's entry or none.
    void Initialize(EnchantChangeListPanel* parentPanel, int32_t index, std::optional<EnchantData::EquipData> item,
                    bool isAddLimit, bool active);
    // Dispatches the button by its type while the panel takes input.
    void ButtonClick();
    ButtonType buttonType() const;

    int32_t Index() const { return index; }
    bool IsAddLimit() const { return isAddLimit; }
    bool Active() const { return active; }
    const std::optional<EnchantData::EquipData>& Item() const { return item; }
    engine::UIButton* Button() const;
    engine::UILabel* ButtonLabel() const;
    engine::UILabel* MessageLabel() const;
    ItemInfoDrawer* InfoDrawer() const;
    // The button's sprite while pressed.
    const std::string& PressedSprite() const { return pressedSprite; }

private:
    template <class T>
    T* part(const std::string& path) const;

    std::string buttonPath, buttonLabelPath, messageLabelPath;
    engine::Ref<EnchantChangeListPanel> parentPanel;
    std::optional<EnchantData::EquipData> item;
    int32_t index = 0;
    bool isAddLimit = false;
    bool active = false;
    std::string pressedSprite;
};

} // namespace kingdom
