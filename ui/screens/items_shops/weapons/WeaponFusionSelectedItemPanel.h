// WeaponFusionSelectedItemPanel: the materials chosen for one weapon fusion (at most five entries), their experience and their cost; a tap gives an entry back.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "ui/screens/items_shops/items/ItemListPanel.h"

namespace kingdom {

class WeaponData;
class WeaponFusionItemSelectPanel;

class WeaponFusionSelectedItemPanel : public ItemListPanel {
public:
    static constexpr int32_t SelectItemLimit = 5;

    std::string_view TypeName() const override { return "WeaponFusionSelectedItemPanel"; }

    void initialize() override;
    // The sub-panel lives inside the material list and puts no mask behind itself.
    void addMaskCollider() override {}
    // The chosen entries in the order chosen.
    std::optional<std::vector<ItemData>> getItemList() override;
    // The base selection, then the entry goes back to the material list.
    void SelectCell(ItemListCell* selectCell) override;

    // Refused (false) once five entries are chosen; a premium member's entry of an item already
    // chosen takes that entry's pieces and moves to the end.
    bool AddItem(ItemData item);
    // Removes the first entry of the item's id, its whole count; false when there is none.
    bool RemoveItem(const ItemData& item);
    // Empties the chosen list without giving anything back (the pieces were used).
    void Clear();

    const std::vector<ItemData>& SelectedItems() const { return selectedItems; }
    int32_t NormalExp() const;
    // The bonus of the entries whose rarity is not below the weapon's; 0 without a weapon.
    int32_t RarityBonusExp(const WeaponData& weapon) const;
    int32_t TotalGetExp(const WeaponData& weapon) const;
    // The point value times the count of the entries whose point type is Cost.
    int32_t TotalCost() const;

    WeaponFusionItemSelectPanel* ParentPanel() const;

protected:
    // Rows of a player who is not premium show no count.
    engine::GameObject* createCell() override;
    void OnEnable() override;

private:
    std::vector<ItemData> selectedItems;
};

} // namespace kingdom
