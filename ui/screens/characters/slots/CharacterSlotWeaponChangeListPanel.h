// CharacterSlotWeaponChangeListPanel: the weapon list on which the weapon carried by a stored character's citizen is chosen among the player's weapons and the character's default weapon.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/screens/items_shops/weapons/WeaponChangeListPanel.h"

namespace kingdom {

class SlotPC;

class CharacterSlotWeaponChangeListPanel : public WeaponChangeListPanel {
public:
    std::string_view TypeName() const override { return "CharacterSlotWeaponChangeListPanel"; }

    // The record and its slot number, then the base list titled "WeaponChange".
    void Initialize(std::shared_ptr<SlotPC> slotPC, int32_t slotNo, const WeaponData& equipWeapon,
                    DecisionDelegate decisionDelegate, CloseDelegate closeDelegate);

    int32_t charaSlotNo() const override { return slotNo; }
    // Every stored slot but the own one hides its citizen's weapons.
    bool testCharaSlot(int32_t i) const override { return i != 0 && i != slotNo; }
    // The base list without the player's own weapon, then the record's default weapon (a blank
    // row when it is not offered on this tab).
    std::vector<WeaponData> getWeaponList() override;
    // The record's default weapon, marked, when it may be offered on the current tab; else the
    // empty weapon.
    WeaponData defaultWeaponEntry() const;

    int32_t SlotNo() const { return slotNo; }

private:
    std::shared_ptr<SlotPC> slotRecord;
    int32_t slotNo = 0;
};

} // namespace kingdom
