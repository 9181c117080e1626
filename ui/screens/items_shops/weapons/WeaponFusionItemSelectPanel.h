// WeaponFusionItemSelectPanel: the second step of weapon fusion: the power-up items of the bag with the pieces still free, the chosen ones below, and the cost, experience and level they give.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/WeaponData.h"
#include "ui/screens/items_shops/items/ItemListPanel.h"

namespace engine {
class UIButton;
} // namespace engine

namespace kingdom {

class WeaponFusionPanel;
class WeaponFusionSelectedItemPanel;
class WeaponInfoDrawer;

class WeaponFusionItemSelectPanel : public ItemListPanel {
public:
    static constexpr std::string_view costFormat = "{0}→{1}";
    static constexpr std::string_view levelFormat = "{0}→{1}";

    std::string_view TypeName() const override { return "WeaponFusionItemSelectPanel"; }
    // Fields: those of ItemListPanel and "SelectedWeaponInfo", "SelectedItemListPanel",
    // "DecisionButton", "CostLabel", "ExpLabel", "LevelLabel" (paths from the panel's object; the
    // labels may be absent). The fusion panel is the nearest one above.
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // The list's set-up and the visit's free pieces: the bag's power-up items at this moment.
    void initialize() override;
    // The sub-panel lives inside the fusion panel and puts no mask behind itself.
    void addMaskCollider() override {}
    // The free pieces, by item id.
    std::optional<std::vector<ItemData>> getItemList() override;

    // The add button of a row: one piece, or for a premium member holding several the number input.
    void AddButtonClick(ItemListCell* selectCell);
    void inputFinished(int32_t num);
    // Moves the pieces of the entry from the free pieces to the chosen list.
    void addSelectItem(const ItemData& selectItem);
    // Gives a chosen entry back to the free pieces.
    void RemoveSelectItem(const ItemData& removeItem);
    void ClearSelectedList();
    void updateLabel();

    void BackButtonClick();
    void DecisionButtonClick();

    // ---- The chosen entries' values ----
    std::vector<ItemData> SelectedItems() const;
    WeaponData SelectedWeapon() const;
    int32_t TotalGetExp() const;
    int32_t RarityBonusExp() const;
    int32_t TotalCost() const;

    const std::vector<ItemData>& Items() const { return items; }
    WeaponFusionPanel* ParentPanel() const;
    WeaponFusionSelectedItemPanel* SelectedItemListPanel() const;
    WeaponInfoDrawer* SelectedWeaponInfo() const;
    engine::UIButton* DecisionButton() const;

protected:
    void createCellList() override;
    void OnEnable() override;
    void Update() override;

private:
    template <class T>
    T* part(const std::string& path) const;

    std::string selectedWeaponInfoPath, selectedItemListPath, decisionButtonPath, costLabelPath, expLabelPath,
        levelLabelPath;
    std::vector<ItemData> items;
    bool setUp = false;
};

} // namespace kingdom
