// WeaponFusionBaseSelectPanel: the first step of weapon fusion: the user's weapons that can still gain a level, the chosen one in the drawer above the list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/screens/items_shops/weapons/WeaponListPanel.h"

namespace kingdom {

class WeaponFusionPanel;

class WeaponFusionBaseSelectPanel : public WeaponListPanel {
public:
    WeaponFusionBaseSelectPanel();

    std::string_view TypeName() const override { return "WeaponFusionBaseSelectPanel"; }
    // Fields: those of WeaponListPanel and "SelectedWeaponInfo", "DecisionButton" (paths from the
    // panel's object). The fusion panel is the nearest one above.
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    FilterType cacheFilterType() const override { return fusionFilterType; }
    void SetCacheFilterType(FilterType type) override { fusionFilterType = type; }
    SortType cacheSortType() const override { return fusionSortType; }
    void SetCacheSortType(SortType type) override { fusionSortType = type; }

    // No choice, the Slash tab, then the list's set-up.
    void initialize() override;
    // The sub-panel lives inside the fusion panel and puts no mask behind itself.
    void addMaskCollider() override {}
    // The weapons of the tab below their top level, without the chosen one.
    std::vector<WeaponData> getWeaponList() override;
    // Chooses the tapped weapon (a swap in place within one attribute); the materials go back.
    void SelectCell(const WeaponData& data) override;

    void DecisionButtonClick();
    void BackButtonClick();

    const WeaponData& Selected() const { return selected; }
    // Stores the choice and shows it in the drawer.
    void SetSelected(const WeaponData& weapon);
    uint32_t SelectedWeaponId() const { return selected.IsExist() ? selected.WeaponId() : 0; }
    // The drawer shows an existing weapon.
    bool isActiveDecisionButton() const;

    WeaponFusionPanel* ParentPanel() const;
    WeaponInfoDrawer* SelectedWeaponInfo() const;
    engine::UIButton* DecisionButton() const;

    static void ResetClassState();

protected:
    void OnEnable() override;
    void Update() override;

private:
    std::string selectedWeaponInfoPath, decisionButtonPath;
    WeaponData selected;
    bool setUp = false;

    static inline FilterType fusionFilterType = FilterType::All;
    static inline SortType fusionSortType = SortType::Weapon_AttackOrder;
};

} // namespace kingdom
