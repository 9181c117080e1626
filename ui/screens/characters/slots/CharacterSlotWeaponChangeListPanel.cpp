// CharacterSlotWeaponChangeListPanel: the slot's set-up, the weapons left out and the default weapon entry; the root's opener.
#include "ui/screens/characters/slots/CharacterSlotWeaponChangeListPanel.h"

#include "core/resources/SystemTextExt.h"
#include "master/Master.h"
#include "people/citizen/HumanData.h"
#include "ui/framework/root/AbstractRoot.h"
#include "world/save/SlotPC.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Builds the weapon choices for a stored character by editing the base panel's list: the weapon
// the player carries is dropped and one row for the record's default weapon is put at the end. The
// root's opener passes its arguments straight on to the panel. Initialize keeps the record and the
// slot number before it runs the base set-up, so both are in place should that set-up already ask
// for the list.
void CharacterSlotWeaponChangeListPanel::Initialize(std::shared_ptr<SlotPC> slot, int32_t number, const WeaponData& equipWeapon,
                                                    DecisionDelegate decisionDelegate, CloseDelegate closeDelegate)
{
    slotRecord = std::move(slot);
    // The pointer comes from the member because the parameter is empty after the move; the member
    // also keeps the record alive while the panel uses the raw pointer.
    SetSlotPC(slotRecord.get());
    slotNo = number;
    WeaponChangeListPanel::Initialize(equipWeapon, SystemTextExt::Text(SystemText::WeaponChange), std::move(decisionDelegate),
                                      std::move(closeDelegate));
}

std::vector<WeaponData> CharacterSlotWeaponChangeListPanel::getWeaponList()
{
    std::vector<WeaponData> weapons = WeaponChangeListPanel::getWeaponList();
    if (const HumanData* player = WorldData::PlayerData()) {
        const uint32_t own = player->WeaponId();
        // Rows are matched by weapon id, so every copy of the player's weapon goes, not just one.
        std::erase_if(weapons, [own](const WeaponData& w) { return w.WeaponId() == own; });
    }
    // A row is added in either case, so the list is never empty.
    weapons.push_back(defaultWeaponEntry());
    return weapons;
}

WeaponData CharacterSlotWeaponChangeListPanel::defaultWeaponEntry() const
{
    const uint32_t id = slotRecord ? slotRecord->DefaultWeaponId() : 0;
    // With default weapon 101, a marked selection of 101 counts as already selected, and so does a
    // marked selection that does not exist; an unmarked 101 does not.
    const bool alreadySelected = selected.DefaultMark() && (!selected.IsExist() || selected.WeaponId() == id);
    if (id == 0 || alreadySelected) {
        return WeaponData::None();
    }
    WeaponData weapon(id, 0, 0);
    // The master row is looked up first, so the attribute is compared only for a known weapon.
    if (!Master::GetWeaponRecord(id) || weapon.Attribute() != currentAttribute) {
        return WeaponData::None();
    }
    weapon.SetDefaultMark(true);
    return weapon;
}

engine::GameObject* AbstractRoot::AddCharacterSlotWeaponChangeListPanel(std::shared_ptr<SlotPC> slotPC, int32_t slotNo,
                                                                        const WeaponData& equipWeapon,
                                                                        std::function<void(uint32_t)> decisionDelegate,
                                                                        AbstractPanel::CloseDelegate closeDelegate)
{
    return AddPlainPanel<CharacterSlotWeaponChangeListPanel>("CharacterSlotWeaponChangeListPanel", std::move(slotPC),
                                                             slotNo, equipWeapon, std::move(decisionDelegate),
                                                             std::move(closeDelegate));
}

} // namespace kingdom
