// WeaponData: the master row's attribute, the equip bit and the saved record.
#include "battle/WeaponData.h"

#include "core/storage/SaveManager.h"
#include "master/Master.h"
#include "master/MasterWeapon.h"

namespace kingdom {

WeaponAttribute WeaponData::Attribute() const
{
    const MasterWeapon* row = weaponId != 0 ? Master::GetWeaponRecord(weaponId) : nullptr;
    return row ? row->Attribute() : WeaponAttribute::None;
}

int32_t WeaponData::Rarity() const
{
    const MasterWeapon* row = weaponId != 0 ? Master::GetWeaponRecord(weaponId) : nullptr;
    return row ? row->Rarity() : 0;
}

int32_t WeaponData::Level() const
{
    const MasterWeapon* row = weaponId != 0 ? Master::GetWeaponRecord(weaponId) : nullptr;
    return row ? Master::GetLevelFromExp(row->ExpId(), exp, row->LevelMax()) : 0;
}

int32_t WeaponData::Power() const
{
    const MasterWeapon* row = weaponId != 0 ? Master::GetWeaponRecord(weaponId) : nullptr;
    if (!row) {
        return 0;
    }
    const int32_t level = Level();
    return level < 2 ? row->Power() : row->Power() + row->RisePower() * (level - 1);
}

void WeaponData::SetEquipped(bool isEquipped)
{
    const uint8_t bit = static_cast<uint8_t>(StatusFlag::Equip);
    const uint8_t next = isEquipped ? static_cast<uint8_t>(equipFlag | bit) : static_cast<uint8_t>(equipFlag & ~bit);
    if (next != equipFlag) {
        equipFlag = next;
        changed = true;
    }
}

void WeaponData::Save5792() const
{
    SaveManager::Write(weaponId);
    SaveManager::Write(exp);
    SaveManager::Write(equipFlag);
}

WeaponData WeaponData::Load5792()
{
    const uint32_t id = SaveManager::ReadUInt();
    const int32_t experience = SaveManager::ReadInt();
    const uint8_t status = SaveManager::ReadByte();
    return WeaponData(id, experience, status);
}

} // namespace kingdom
