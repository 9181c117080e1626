// SkillData: one owned skill (master id, equip slot, experience) and its saved record.
#pragma once

#include <cstdint>

#include "battle/WeaponData.h"
#include "core/util/EnumTable.h"

namespace kingdom {

// The equip slots of a weapon attribute's skills.
#define KINGDOM_SKILL_SLOT(X) X(None, 0) X(Skill_1, 1) X(Skill_2, 2) X(Skill_3, 3) X(Skill_4, 4) X(Skill_5, 5) X(SpSkill, 6)
KINGDOM_ENUM(SkillSlot, uint8_t, KINGDOM_SKILL_SLOT)
#undef KINGDOM_SKILL_SLOT

// A value record, copied on assignment. What a skill does comes from its master row, which joins
// with the skill tables.
class SkillData {
public:
    // The empty skill (id 0), marked changed.
    SkillData() = default;
    SkillData(uint32_t skillId, SkillSlot slot, int32_t exp) : skillId(skillId), slot(slot), exp(exp) {}

    static SkillData None() { return SkillData(); }

    bool IsExist() const { return skillId != 0; }
    bool IsEquipped() const { return slot != SkillSlot::None; }
    uint32_t SkillId() const { return skillId; }
    SkillSlot Slot() const { return slot; }
    // Marks the record changed only when the slot changes.
    void SetSlot(SkillSlot value);
    int32_t Exp() const { return exp; }
    // Pass-throughs of the master row (0, None or false without a row).
    int32_t Rarity() const;
    int32_t Cost() const;
    bool IsSpSkill() const;
    ::kingdom::WeaponAttribute WeaponAttribute() const;
    // The level the row's experience curve gives the skill's experience, and the effect value at
    // that level (effectValue below level 2, else effectValue + riseEffectValue * (level - 1), in
    // single precision); 0 without a row.
    int32_t Level() const;
    float EffectValue() const;
    bool IsChanged() const { return changed; }
    void SetIsChanged(bool value) { changed = value; }

    // skillId (uint32); when it is not 0, the slot (byte) and exp (int32).
    void Save5792() const;
    static SkillData Load5792();

    bool operator==(const SkillData&) const = default;

private:
    bool changed = true;
    uint32_t skillId = 0;
    SkillSlot slot = SkillSlot::None;
    int32_t exp = 0;
};

} // namespace kingdom
