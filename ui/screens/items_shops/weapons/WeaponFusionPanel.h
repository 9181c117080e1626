// WeaponFusionPanel: the smith's weapon fusion: the weapon choice, the material choice and the confirmation shown in turn, the before-and-after values they show, each fusion, and the settling of the visit on closing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/WeaponData.h"
#include "core/util/EnumTable.h"
#include "economy/ItemData.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/WorldPauseHold.h"

namespace kingdom {

class WeaponFusionBaseSelectPanel;
class WeaponFusionConfirmPanel;
class WeaponFusionItemSelectPanel;

class WeaponFusionPanel : public AbstractPanel {
public:
#define KINGDOM_WEAPON_FUSION_STATE(X) X(BaseSelect, 0) X(ItemSelect, 1) X(Confirm, 2)
    KINGDOM_ENUM_IN_CLASS(State, int32_t, KINGDOM_WEAPON_FUSION_STATE)
#undef KINGDOM_WEAPON_FUSION_STATE

    std::string_view TypeName() const override { return "WeaponFusionPanel"; }
    // Fields: those of AbstractPanel and "BaseSelectPanel", "ItemSelectPanel", "ConfirmPanel" (paths
    // from the panel's object to the three sub-panels, each kept inactive in the template).
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Pauses the world (Equip) until Close, shows the weapon choice and takes the visit's copy of
    // the player's money.
    void Initialize();

    // Shows the sub-panels of the state; false for a value outside the states.
    bool changeState(State nextState);
    // One state back; from the weapon choice the panel closes.
    void ChangePrevState();
    void ChangeNextState();
    // Gives every chosen material back to the material list.
    void ClearSelectedList();
    // Starts one fusion: the sound and the effect, then fusion() when the effect closes.
    void Fusion();
    // The fusion itself. Nothing when the money is short, no weapon is chosen or the chosen weapon
    // is no longer the user's.
    void fusion();
    // Runs once: resumes the world and, after a fusion, settles money, materials, weapons and saves.
    void Close() override;

    // ---- The values the sub-panels show (weapon values 0 without a chosen weapon) ----
    WeaponData SelectedWeapon() const;
    void SetSelectedWeapon(const WeaponData& weapon);
    std::vector<ItemData> SelectedItems() const;
    int32_t TotalGetExp() const;
    int32_t RarityBonusExp() const;
    int32_t TotalCost() const;
    int32_t BeforeExp() const;
    int32_t AfterExp() const;
    int32_t BeforeLevel() const;
    int32_t AfterLevel() const;
    bool IsAfterLevelMax() const;
    int32_t BeforePower() const;
    int32_t AfterPower() const;
    int32_t BeforeDefense() const;
    int32_t AfterDefense() const;
    int32_t BeforeMoney() const { return money; }
    int32_t AfterMoney() const;
    bool IsPossibleFusion() const { return AfterMoney() >= 0; }
    bool IsLevelUp() const { return BeforeLevel() < AfterLevel(); }
    // The experience still missing to the top level after the chosen materials.
    int32_t RamainLevelMaxExp() const;
    bool isFusion() const { return !usedItems.empty(); }

    State CurrentState() const { return currentState; }
    int32_t Money() const { return money; }
    const std::vector<ItemData>& UsedItems() const { return usedItems; }
    WeaponFusionBaseSelectPanel* BaseSelectPanel() const;
    WeaponFusionItemSelectPanel* ItemSelectPanel() const;
    WeaponFusionConfirmPanel* ConfirmPanel() const;

private:
    template <class T>
    T* part(const std::string& path) const;
    void effectFinished();
    void saveFusion();

    std::string baseSelectPath, itemSelectPath, confirmPath;
    State currentState = State::BaseSelect;
    std::vector<ItemData> usedItems;
    int32_t money = 0;
    // What the fusions of the visit cost; taken from the player's money on closing.
    int64_t spent = 0;
    WorldPauseHold pause;
};

} // namespace kingdom
