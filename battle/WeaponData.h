// WeaponData: one owned weapon (master id, experience, status bits) and its nine-byte saved record.
#pragma once

#include <cstdint>

#include "core/util/EnumTable.h"

namespace kingdom {

// The attribute of a weapon, which also decides the ability it trains.
#define KINGDOM_WEAPON_ATTRIBUTE(X) X(Unknown, -1) X(None, 0) X(Slash, 1) X(Blow, 2) X(Shoot, 3)
KINGDOM_ENUM(WeaponAttribute, int32_t, KINGDOM_WEAPON_ATTRIBUTE)
#undef KINGDOM_WEAPON_ATTRIBUTE

// A value record, copied on assignment. The figures of the weapon come from its master row, which
// joins with the weapon tables.
class WeaponData {
public:
#define KINGDOM_WEAPON_STATUS_FLAG(X) X(None, 0) X(Equip, 1) X(Favorite, 2)
    KINGDOM_ENUM_IN_CLASS(StatusFlag, uint8_t, KINGDOM_WEAPON_STATUS_FLAG)
#undef KINGDOM_WEAPON_STATUS_FLAG

    static constexpr uint32_t DefaultSlash = 101;
    static constexpr uint32_t DefaultBlow = 301;
    static constexpr uint32_t DefaultShoot = 501;

    // The empty weapon (id 0), marked changed.
    WeaponData() = default;
    WeaponData(uint32_t weaponId, int32_t exp, uint8_t status) : weaponId(weaponId), exp(exp), equipFlag(status) {}

    static WeaponData None() { return WeaponData(); }

    bool IsExist() const { return weaponId != 0; }
    uint32_t WeaponId() const { return weaponId; }
    // The attribute of the weapon's master row; None without a weapon or a row.
    WeaponAttribute Attribute() const;
    // The rarity of the master row, the level its experience curve gives the weapon's experience,
    // and the power at that level (power below level 2, else power + risePower * (level - 1));
    // 0 without a row.
    int32_t Rarity() const;
    int32_t Level() const;
    int32_t Power() const;
    int32_t Exp() const { return exp; }
    uint8_t Status() const { return equipFlag; }

    bool IsChanged() const { return changed; }
    void ClearChanged() { changed = false; }
    bool DefaultMark() const { return defaultMark; }
    void SetDefaultMark(bool value) { defaultMark = value; }
    bool IsDelete() const { return isDelete; }
    void SetDeleteMark()
    {
        isDelete = true;
        changed = true;
    }

    bool IsEquipped() const { return (equipFlag & static_cast<uint8_t>(StatusFlag::Equip)) != 0; }
    // Marks the record changed only when the status byte changes.
    void SetEquipped(bool isEquipped);

    // Always nine bytes: weaponId (uint32), exp (int32), the status byte.
    void Save5792() const;
    static WeaponData Load5792();

    // Field by field, the changed and session marks included.
    bool operator==(const WeaponData&) const = default;

private:
    bool changed = true;
    uint32_t weaponId = 0;
    int32_t exp = 0;
    uint8_t equipFlag = 0;
    bool defaultMark = false;
    bool isDelete = false;
};

} // namespace kingdom
