// CostumeChangePanel: the wearing rule for costumes and accessories.
#include "ui/screens/characters/CostumeChangePanel.h"

#include "master/MasterCostume.h"
#include "master/MasterItem.h"
#include "people/CostumeData.h"
#include "people/HumanData.h"

namespace kingdom {

bool CostumeChangePanel::IsCanEquip(const AnimalData* animal, const ItemData& item)
{
    const MasterItem* row = item.Item();
    if (!animal || !row) {
        return false;
    }
    const HumanData* man = animal->GetHuman();
    const bool imu = animal->Tribe() == AnimalData::TribeCode::Imu;
    if (row->IsCostume()) {
        if (man) {
            if (!man->IsCanEquipCostume(item.id)) {
                return false;
            }
            if (man->IsPlayer()) {
                return true;
            }
            const MasterCostume* costume = CostumeData::GetItemCostume(row, man->Sex());
            return costume && !costume->IsLicence();
        }
        return imu && animal->TestItemFlag(item.id);
    }
    if (row->IsAccessory()) {
        if (man) {
            return man->IsCanEquipAccessory(item.id, false);
        }
        const bool imuSlot = row->IsGlass() || row->IsShoulder() || (row->IsHead() && !row->IsCharges());
        return imu && imuSlot && animal->TestItemFlag(item.id);
    }
    return false;
}

} // namespace kingdom
