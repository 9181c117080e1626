// MasterSkill: one row of the skill table: a skill's kind, level cap, curve, effect values and presentation names.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "battle/WeaponData.h"
#include "core/util/EnumTable.h"
#include "master/ArticleCategory.h"
#include "master/MasterJson.h"

namespace kingdom {

template <class Row>
class MasterRowReader;

// What a skill does in battle.
#define KINGDOM_SKILL_TYPE(X)                                                                           \
    X(None, 0) X(Attack, 1) X(Guard, 2) X(Dodge, 3) X(Counter, 4) X(Heal, 5) X(Escape, 6) X(Drain, 7) \
    X(Percentage, 8) X(GuardBreak, 9) X(Scapegoat, 10) X(Destruct, 11) X(AttackGuard, 12) X(CounterBreak, 13)
KINGDOM_ENUM(SkillType, int32_t, KINGDOM_SKILL_TYPE)
#undef KINGDOM_SKILL_TYPE

// The attack attribute of a skill.
#define KINGDOM_SKILL_ATTRIBUTE(X) X(None, 0) X(Slash, 1) X(Blow, 2) X(Shoot, 3)
KINGDOM_ENUM(SkillAttribute, int32_t, KINGDOM_SKILL_ATTRIBUTE)
#undef KINGDOM_SKILL_ATTRIBUTE

// The reach of a skill: one target or all, at short, middle or long distance.
#define KINGDOM_SKILL_RANGE(X) \
    X(ShortSingle, 0) X(MiddleSingle, 1) X(LongSingle, 2) X(ShortAll, 3) X(MiddleAll, 4) X(LongAll, 5)
KINGDOM_ENUM(SkillRange, int32_t, KINGDOM_SKILL_RANGE)
#undef KINGDOM_SKILL_RANGE

// The camera work of a skill's cut-in.
#define KINGDOM_SKILL_CAMERA_TYPE(X) X(None, 0) X(Normal, 1)
KINGDOM_ENUM(SkillCameraType, int32_t, KINGDOM_SKILL_CAMERA_TYPE)
#undef KINGDOM_SKILL_CAMERA_TYPE

class MasterSkill {
public:
    static constexpr std::string_view SerialTypeName = "MasterSkill";

    MasterSkill() = default;
    // Every key is optional; nullopt when a whole number does not read or fit, or a value is no JSON
    // string.
    static std::optional<MasterSkill> FromJson(const engine::JsonValue& row);
    static MasterSkill FromCache(const engine::SerialInfo& entry);
    engine::SerialObject GetObjectData() const;

    uint32_t Id() const { return id; }
    const std::string& Name() const { return name; }
    ArticleCategory Category() const { return category; }
    SkillType Type() const { return type; }
    SkillAttribute Attribute() const { return attribute; }
    ::kingdom::WeaponAttribute WeaponAttribute() const { return weaponAttribute; }
    int32_t Rarity() const { return rarity; }
    int32_t LevelMax() const { return levelMax; }
    uint32_t ExpId() const { return expId; }
    float EffectValue() const { return effectValue; }
    float RiseEffectValue() const { return riseEffectValue; }
    float EffectValue2() const { return effectValue2; }
    int32_t Hit() const { return hit; }
    int32_t Critical() const { return critical; }
    int32_t Cost() const { return cost; }
    int32_t Count() const { return count; }
    int32_t CountDual() const { return countDual; }
    uint32_t SpFlag() const { return spFlag; }
    const std::string& AnimationName() const { return animationName; }
    uint32_t SelfEffectId() const { return selfEffectId; }
    uint32_t TargetEffectId() const { return targetEffectId; }
    const std::string& IconName() const { return iconName; }
    const std::string& Description() const { return description; }
    float EventMag() const { return eventMag; }
    const std::string& EventIconName() const { return eventIconName; }
    float EndTime() const { return endTime; }
    SkillCameraType CameraType() const { return cameraType; }
    const std::string& Date() const { return date; }
    // The range text as the row holds it.
    const std::string& RangeName() const { return range; }

    bool IsRightToUse() const { return category == ArticleCategory::RightToUse; }
    bool IsAttack() const;
    bool IsGuard() const;
    bool IsHeal() const { return type == SkillType::Heal; }
    // An attack that a counter can answer.
    bool IsCanCounter() const;
    bool IsEnableCritical() const;
    // The range text parsed by member name on each read (an unknown or empty name reads
    // ShortSingle and leaves the enumeration error set).
    SkillRange Range() const;
    bool IsSingleRange() const;
    bool IsAllRange() const;
    bool IsShortRange() const;
    bool IsMiddleRange() const;
    bool IsLongRange() const;
    bool IsSpSkill() const { return (spFlag & 1) != 0; }
    bool IsSmallAttack() const { return (spFlag & 6) == 2; }
    bool IsMediumAttack() const { return (spFlag & 6) == 4; }
    bool IsLargeAttack() const { return (spFlag & 6) == 6; }
    // The names of the effect rows shown on the user and on the target; nullopt without one.
    std::optional<std::string> SelfEffectName() const;
    std::optional<std::string> TargetEffectName() const;

    // The effect value at a level: the level-1 value below level 2, plus the rise per level above 1.
    float EffectValueAt(int32_t level) const;
    // The level that the experience reaches on the skill's curve, capped at the level cap.
    int32_t LevelFromExp(int32_t exp) const;

private:
    static const MasterRowReader<MasterSkill>& reader();

    uint32_t id = 0;
    std::string name;
    ArticleCategory category = ArticleCategory::None;
    SkillType type = SkillType::None;
    SkillAttribute attribute = SkillAttribute::None;
    ::kingdom::WeaponAttribute weaponAttribute = ::kingdom::WeaponAttribute::None;
    uint8_t rarity = 0;
    int32_t levelMax = 0;
    uint32_t expId = 0;
    float effectValue = 0;
    float riseEffectValue = 0;
    float effectValue2 = 0;
    int8_t hit = 0;
    int8_t critical = 0;
    uint8_t cost = 0;
    std::string range;
    uint8_t spFlag = 0;
    uint8_t count = 1;
    uint8_t countDual = 1;
    std::string animationName;
    uint32_t selfEffectId = 0;
    uint32_t targetEffectId = 0;
    std::string iconName;
    std::string description;
    float eventMag = 1.0f;
    std::string eventIconName;
    float endTime = 0;
    SkillCameraType cameraType = SkillCameraType::None;
    std::string date;
};

} // namespace kingdom
