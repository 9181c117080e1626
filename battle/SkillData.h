// SkillData: one owned skill (master id, equip slot, experience), its values from the master row, its sort orders and its saved, JSON and serialized forms.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "battle/WeaponData.h"
#include "core/util/EnumTable.h"

namespace engine {
class SerialInfo;
struct SerialObject;
}

namespace kingdom {

class MasterSkill;
enum class SkillType : int32_t;
enum class SkillAttribute : int32_t;
enum class SkillRange : int32_t;
enum class SkillCameraType : int32_t;
enum class WeaponStance : int32_t;
enum class SystemText : int32_t;

// The equip slots of a weapon attribute's skills.
#define KINGDOM_SKILL_SLOT(X) X(None, 0) X(Skill_1, 1) X(Skill_2, 2) X(Skill_3, 3) X(Skill_4, 4) X(Skill_5, 5) X(SpSkill, 6)
KINGDOM_ENUM(SkillSlot, uint8_t, KINGDOM_SKILL_SLOT)
#undef KINGDOM_SKILL_SLOT

// A value record, copied on assignment. What a skill does comes from its master row, looked up
// by the current id on each question; without a row every question answers 0, false or nullopt.
class SkillData {
public:
#define KINGDOM_SKILL_ATTRIBUTE_BONUS_TYPE(X) X(None, 0) X(Up, 1) X(Down, 2)
    KINGDOM_ENUM_IN_CLASS(AttributeBonusType, int32_t, KINGDOM_SKILL_ATTRIBUTE_BONUS_TYPE)
#undef KINGDOM_SKILL_ATTRIBUTE_BONUS_TYPE

    static constexpr std::string_view SerialTypeName = "SkillData";

    // The empty skill (id 0), marked changed.
    SkillData() = default;
    // Marked changed.
    SkillData(uint32_t skillId, SkillSlot slot, int32_t exp) : skillId(skillId), slot(slot), exp(exp) {}

    static SkillData None() { return SkillData(); }
    // The same id, slot and experience, marked changed; the empty skill for id 0.
    static SkillData Clone(const SkillData& skill);
    // A row of the user skill table: "skill_id", "slot" and "exp", each required as decimal text;
    // not marked changed. nullopt when a key is missing or does not read.
    static std::optional<SkillData> FromJson(const nlohmann::ordered_json& row);
    // The row form: exactly those three keys with decimal texts.
    nlohmann::ordered_json JsonValue() const;
    // The serialized form: "skill_id" (uint32), "slot", "exp" (written unsigned, read signed);
    // reading does not mark it changed, and a missing or unreadable entry gives nullopt.
    engine::SerialObject GetObjectData() const;
    static std::optional<SkillData> FromSerial(engine::SerialInfo& info);

    bool IsExist() const { return skillId != 0; }
    bool IsEquipped() const { return slot != SkillSlot::None; }
    uint32_t SkillId() const { return skillId; }
    SkillSlot Slot() const { return slot; }
    // Marks the record changed only when the slot changes.
    void SetSlot(SkillSlot value);
    int32_t Exp() const { return exp; }
    bool IsChanged() const { return changed; }
    void SetIsChanged(bool value) { changed = value; }
    // Equipped, and a skill of that weapon attribute.
    bool IsActiveSkill(::kingdom::WeaponAttribute attribute) const;

    // ---- Experience and level ----

    // The level the row's experience curve gives the experience; 0 without a row.
    int32_t Level() const { return GetLevel(); }
    int32_t GetLevel() const;
    int32_t LevelMax() const;
    bool IsLevelMax() const { return Level() >= LevelMax(); }
    // The experience gained inside the current level, and the experience the level needs.
    int32_t ExpNow() const;
    int32_t ExpNext() const;
    uint32_t ExpId() const;
    // Adds the experience (the excess over the top level stays) and marks the record changed;
    // nothing for value < 1 or at the top level. The player's skill reaching the top completes
    // the SkillLv_Max achievement.
    void AddExp(int32_t value, bool isPC);

    // ---- Effect values ----

    // effectValue below level 2, else effectValue + riseEffectValue * (level - 1), in single precision.
    static float getEffectValueFromLevel(float effectValue, float riseEffectValue, int32_t level);
    float EffectValue() const;
    float EffectValue2() const;
    // EffectValue times the row's event factor.
    float EventEffectValue() const;
    // The event icon, or the icon when the row has none.
    std::optional<std::string> EventIconName() const;
    // Hits of one use: the dual-wield count for DuelWield, else the count.
    int32_t Count(WeaponStance stance) const;

    // ---- The row's values ----

    std::optional<std::string> Name() const;
    SkillType Type() const;
    SkillAttribute Attribute() const;
    ::kingdom::WeaponAttribute WeaponAttribute() const;
    int32_t Rarity() const;
    int32_t Hit() const;
    int32_t Critical() const;
    int32_t Cost() const;
    SkillRange Range() const;
    std::optional<std::string> AnimationName() const;
    std::optional<std::string> SelfEffectName() const;
    std::optional<std::string> TargetEffectName() const;
    std::optional<std::string> IconName() const;
    float EventMag() const;
    float EndTime() const;
    SkillCameraType CameraType() const;
    bool IsAttack() const;
    bool IsGuard() const;
    bool IsHeal() const;
    bool IsCanCounter() const;
    bool IsEnableCritical() const;
    bool IsAllRange() const;
    bool IsSingleRange() const;
    bool IsShortRange() const;
    bool IsMiddleRange() const;
    bool IsLongRange() const;
    bool IsSpSkill() const;
    bool IsSmallAttack() const;
    bool IsMediumAttack() const;
    bool IsLargeAttack() const;
    // Drain, Percentage, GuardBreak, Destruct and CounterBreak.
    bool IsSpecfic() const;

    // Up when the attack's attribute beats the defence's (Slash over Blow, Blow over Shoot, Shoot
    // over Slash), Down the other way round, None for equal attributes or None on either side.
    static AttributeBonusType GetAttributeBonusType(SkillAttribute attackAttribute, SkillAttribute defenseAttribute);

    // ---- Sort orders: negative when x goes first ----

    static int32_t Slot1SortFunc(const SkillData& x, const SkillData& y);
    static int32_t Slot2SortFunc(const SkillData& x, const SkillData& y);
    static int32_t Slot3SortFunc(const SkillData& x, const SkillData& y);
    static int32_t Slot4SortFunc(const SkillData& x, const SkillData& y);
    static int32_t Slot5SortFunc(const SkillData& x, const SkillData& y);
    static int32_t SPSlotSortFunc(const SkillData& x, const SkillData& y);
    static int32_t BattleSpreadSortFunc(const SkillData& x, const SkillData& y);
    static int32_t BattleHumanPowerSortFunc(const SkillData& x, const SkillData& y);
    static int32_t BattleMonsterPowerSortFunc(const SkillData& x, const SkillData& y);
    static int32_t BattleHumanComboSortFunc(const SkillData& x, const SkillData& y);
    static int32_t BattleHumanComboSortGuardBreakPriorityFunc(const SkillData& x, const SkillData& y);
    static int32_t BattleMonsterComboSortFunc(const SkillData& x, const SkillData& y);

    // The priority keys of the sort orders (0 without a row, or for a type or range outside a table).
    int32_t sortPriorityTypeA() const;
    int32_t sortPriorityTypeB() const;
    int32_t sortPriorityTypeC() const;
    int32_t sortPriorityTypeD() const;
    int32_t sortPriorityTypeE() const;
    int32_t sortPriorityRangeA() const;
    int32_t sortPriorityRangeB() const;
    int32_t sortPriorityRangeC() const;
    int32_t sortPriorityRangeD() const;
    int32_t sortPriorityLargeAttack() const { return IsLargeAttack() ? 1 : 0; }
    int32_t sortPriorityMediumAttack() const { return IsMediumAttack() ? 1 : 0; }
    int32_t sortPrioritySmallAttack() const { return IsSmallAttack() ? 1 : 0; }

    // skillId (uint32); when it is not 0, the slot (byte) and exp (int32). Loading marks it changed.
    void Save5792() const;
    static SkillData Load5792();

    bool operator==(const SkillData&) const = default;

private:
    const MasterSkill* row() const;

    bool changed = true;
    uint32_t skillId = 0;
    SkillSlot slot = SkillSlot::None;
    int32_t exp = 0;
};

// The label of a skill's effect value on the skill screens.
class SkillTypeExt {
public:
    static SystemText GetEffectValueTextId(SkillType type);
    static std::optional<std::string> GetEffectValueText(SkillType type);
};

} // namespace kingdom
