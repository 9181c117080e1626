// WeaponData: one owned weapon (master id, experience, status bits), its values from the master row, its power and defence in battle, and its saved, JSON and serialized forms.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "core/util/EnumTable.h"

namespace engine {
class SerialInfo;
struct SerialObject;
}

namespace kingdom {

class EnchantData;
class MasterWeapon;
enum class SkillAttribute : int32_t;
enum class WeaponStance : int32_t;

// The attribute of a weapon, which also decides the ability it trains.
#define KINGDOM_WEAPON_ATTRIBUTE(X) X(Unknown, -1) X(None, 0) X(Slash, 1) X(Blow, 2) X(Shoot, 3)
KINGDOM_ENUM(WeaponAttribute, int32_t, KINGDOM_WEAPON_ATTRIBUTE)
#undef KINGDOM_WEAPON_ATTRIBUTE

// A value record, copied on assignment. The figures of the weapon come from its master row,
// looked up by the current id on each question; without a row every question answers 0, false
// or nullopt.
class WeaponData {
public:
#define KINGDOM_WEAPON_STATUS_FLAG(X) X(None, 0) X(Equip, 1) X(Favorite, 2)
    KINGDOM_ENUM_IN_CLASS(StatusFlag, uint8_t, KINGDOM_WEAPON_STATUS_FLAG)
#undef KINGDOM_WEAPON_STATUS_FLAG

    static constexpr std::string_view SerialTypeName = "WeaponData";
    static constexpr uint32_t DefaultSlash = 101;
    static constexpr uint32_t DefaultBlow = 301;
    static constexpr uint32_t DefaultShoot = 501;

    // The empty weapon (id 0), marked changed.
    WeaponData() = default;
    // Marked changed.
    WeaponData(uint32_t weaponId, int32_t exp, uint8_t status) : weaponId(weaponId), exp(exp), equipFlag(status) {}

    static WeaponData None() { return WeaponData(); }
    // The same id, experience and status, marked changed; the empty weapon for id 0.
    static WeaponData Clone(const WeaponData& weapon);
    // A row of the user weapon table: "weapon_id", "exp" and "equip_flag" required as decimal
    // text, and a "delete_flag" whose integer is not 0 marks it deleted; not marked changed.
    // nullopt when a required key is missing or a value does not read.
    static std::optional<WeaponData> FromJson(const nlohmann::ordered_json& row);
    // The row form; "delete_flag" "1" only when deleted.
    nlohmann::ordered_json JsonValue() const;
    // The serialized form: "weapon_id", "exp", "equip_flag" and, only when deleted, "delete_flag" 1.
    engine::SerialObject GetObjectData() const;
    static std::optional<WeaponData> FromSerial(engine::SerialInfo& info);

    bool IsExist() const { return weaponId != 0; }
    uint32_t WeaponId() const { return weaponId; }
    int32_t Exp() const { return exp; }
    uint8_t Status() const { return equipFlag; }

    bool IsChanged() const { return changed; }
    void ClearChanged() { changed = false; }
    // Marks the record changed again so that a failed write is repeated.
    void RetrySaveMark() { changed = true; }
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
    bool IsFavorite() const { return (equipFlag & static_cast<uint8_t>(StatusFlag::Favorite)) != 0; }
    // Never marks the record changed.
    void SetFavorite(bool favorite);

    // ---- Experience and level ----

    int32_t GetLevel(int32_t experience) const;
    int32_t Level() const { return GetLevel(exp); }
    int32_t LevelMax() const;
    bool IsLevelMax() const { return Level() >= LevelMax(); }
    int32_t ExpNow() const;
    int32_t ExpNext() const;
    uint32_t ExpId() const;
    // The experience of levels 1 to the top level together.
    int32_t ExpMax() const;
    // Adds the experience (the excess stays) and marks the record changed; true when the top level
    // is reached. False and nothing for value <= 0 or at the top level.
    bool AddExp(int32_t value);

    // ---- Power and defence ----

    // power below level 2, else power + risePower * (level - 1).
    static int32_t getPowerFromLevel(int32_t power, int32_t risePower, int32_t level);
    int32_t GetPowerFromLevel(int32_t level) const;
    int32_t GetDefenseFromLevel(int32_t level) const;
    // At the weapon's own level, without enchantments.
    int32_t Power() const { return GetPowerFromLevel(Level()); }
    int32_t Defense() const { return GetDefenseFromLevel(Level()); }
    // Scaled by the row's event factor: 0 power for a factor of 0; the plain defence then.
    int32_t EventPower() const;
    int32_t EventDefense() const;
    // What a battle uses: the level (or event) value plus the stance's specialisation or the
    // defence enchantment of the set. Power never falls below 0; defence may.
    static int32_t GetPower(const WeaponData& weapon, const EnchantData* enchant, bool isEvent);
    static int32_t GetDefense(const WeaponData& weapon, const EnchantData* enchant, bool isEvent);

    // ---- The row's values ----

    std::optional<std::string> Name() const;
    WeaponAttribute Attribute() const;
    ::kingdom::SkillAttribute SkillAttribute() const;
    int32_t Rarity() const;
    bool IsRarityNormal() const;
    bool IsRarityNormalPlus() const;
    bool IsRarityRare() const;
    bool IsRarityRarePlus() const;
    bool IsRarityLegend() const;
    bool IsRarityLegendPlus() const;
    WeaponStance Stance() const;
    int32_t Cp() const;
    int32_t Hit() const;
    int32_t Dodge() const;
    int32_t Critical() const;
    std::optional<std::string> RightModelName() const;
    std::optional<std::string> LeftModelName() const;
    std::optional<std::string> IconName() const;
    std::optional<std::string> Description() const;
    float EventMag() const;
    uint32_t Point() const;
    bool IsCanRecycle() const;
    // The event models, or the normal ones when the row has none.
    std::optional<std::string> EventRightModelName() const;
    std::optional<std::string> EventLeftModelName() const;

    // Always nine bytes: weaponId (uint32), exp (int32), the status byte. Loading marks it changed.
    void Save5792() const;
    static WeaponData Load5792();

    // Field by field, the changed and session marks included.
    bool operator==(const WeaponData&) const = default;

private:
    const MasterWeapon* row() const;

    bool changed = true;
    uint32_t weaponId = 0;
    int32_t exp = 0;
    uint8_t equipFlag = 0;
    bool defaultMark = false;
    bool isDelete = false;
};

} // namespace kingdom
