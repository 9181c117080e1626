// MasterSkill: the skill row's fields as the download and the cache carry them, and its derived tests.
#include "master/MasterSkill.h"

#include "battle/SkillData.h"
#include "core/util/EnumUtility.h"
#include "master/Master.h"
#include "master/MasterRowReader.h"

namespace kingdom {

// One static table, built on the first call, drives JSON reading, cache reading and cache writing.
// A field added here therefore joins all three, and a member left out is neither downloaded nor
// stored.
const MasterRowReader<MasterSkill>& MasterSkill::reader()
{
    using R = MasterRowReader<MasterSkill>;
    // The cache entry writes "type" before "category"; the JSON keys are read in the same order.
    static const R table{
        R::Field<&MasterSkill::id>("id"),
        R::Field<&MasterSkill::name>("name"),
        R::Field<&MasterSkill::type>("type"),
        R::Field<&MasterSkill::category>("category"),
        R::Field<&MasterSkill::attribute>("attribute"),
        R::Field<&MasterSkill::weaponAttribute>("weapon_attribute"),
        R::Field<&MasterSkill::rarity>("rarity"),
        R::Field<&MasterSkill::levelMax>("level_max"),
        R::Field<&MasterSkill::expId>("exp_id"),
        R::Field<&MasterSkill::effectValue>("effect_value"),
        R::Field<&MasterSkill::riseEffectValue>("rise_effect_value"),
        R::Field<&MasterSkill::effectValue2>("effect_value2"),
        R::Field<&MasterSkill::hit>("hit"),
        R::Field<&MasterSkill::critical>("critical"),
        R::Field<&MasterSkill::cost>("cost"),
        R::Field<&MasterSkill::range>("range"),
        R::Field<&MasterSkill::spFlag>("sp_flag"),
        R::Field<&MasterSkill::count>("count"),
        R::Field<&MasterSkill::countDual>("count_dual"),
        R::Field<&MasterSkill::animationName>("anime"),
        R::Field<&MasterSkill::selfEffectId>("self_effect_id"),
        R::Field<&MasterSkill::targetEffectId>("target_effect_id"),
        R::Field<&MasterSkill::iconName>("icon"),
        R::Field<&MasterSkill::description>("description"),
        R::Field<&MasterSkill::eventMag>("event_mag"),
        R::Field<&MasterSkill::eventIconName>("event_icon"),
        R::Field<&MasterSkill::endTime>("end_time"),
        R::Field<&MasterSkill::cameraType>("camera_type"),
        R::Field<&MasterSkill::date>("date"),
    };
    return table;
}

std::optional<MasterSkill> MasterSkill::FromJson(const engine::JsonValue& row)
{
    // Reading starts from a default row, so a member the reader leaves untouched keeps its
    // initializer, for example 1 for count and countDual and 1.0 for eventMag.
    MasterSkill skill;
    if (!reader().ReadJson(row, skill)) {
        // A refused row is dropped whole, including fields already read. MasterAddFromJson then
        // returns false before its add step, so the table stays as it was.
        return std::nullopt;
    }
    return skill;
}

// The row type has no FromCacheChecked, so MasterTable's load builds each row through here after
// checking only the entry's type name.
MasterSkill MasterSkill::FromCache(const engine::SerialInfo& entry)
{
    MasterSkill skill;
    reader().ReadCache(entry, skill);
    return skill;
}

engine::SerialObject MasterSkill::GetObjectData() const
{
    // The load compares each entry's type with this same constant and gives up the whole table on
    // a mismatch, so changing the constant makes stored caches unreadable.
    return reader().WriteCache(*this, SerialTypeName);
}

bool MasterSkill::IsAttack() const
{
    // AttackGuard counts as an attack and not as a guard. None and Heal fall to the default both
    // here and in IsGuard, as would a newly added type.
    switch (type) {
    case SkillType::Attack:
    case SkillType::Drain:
    case SkillType::Percentage:
    case SkillType::GuardBreak:
    case SkillType::Destruct:
    case SkillType::AttackGuard:
    case SkillType::CounterBreak:
        return true;
    default:
        return false;
    }
}

bool MasterSkill::IsGuard() const
{
    switch (type) {
    case SkillType::Guard:
    case SkillType::Dodge:
    case SkillType::Counter:
    case SkillType::Escape:
    case SkillType::Scapegoat:
        return true;
    default:
        return false;
    }
}

bool MasterSkill::IsCanCounter() const
{
    // This leaves Attack, Drain, Percentage, GuardBreak and AttackGuard.
    return IsAttack() && type != SkillType::Destruct && type != SkillType::CounterBreak;
}

bool MasterSkill::IsEnableCritical() const
{
    // Narrower than IsAttack: Drain, Percentage, Destruct and AttackGuard are attacks, yet return
    // false here.
    return type == SkillType::Attack || type == SkillType::GuardBreak || type == SkillType::CounterBreak;
}

SkillRange MasterSkill::Range() const
{
    // Through the ShortSingle fallback, a row with empty range text passes both IsSingleRange and
    // IsShortRange.
    return EnumUtility::Parse<SkillRange>(range);
}

bool MasterSkill::IsSingleRange() const
{
    // Kept in a local because every Range() call parses the text again.
    const SkillRange r = Range();
    return r == SkillRange::ShortSingle || r == SkillRange::MiddleSingle || r == SkillRange::LongSingle;
}

bool MasterSkill::IsAllRange() const
{
    const SkillRange r = Range();
    // Target count and distance are independent tests: MiddleAll passes this one and
    // IsMiddleRange.
    return r == SkillRange::ShortAll || r == SkillRange::MiddleAll || r == SkillRange::LongAll;
}

bool MasterSkill::IsShortRange() const
{
    const SkillRange r = Range();
    return r == SkillRange::ShortSingle || r == SkillRange::ShortAll;
}

bool MasterSkill::IsMiddleRange() const
{
    const SkillRange r = Range();
    return r == SkillRange::MiddleSingle || r == SkillRange::MiddleAll;
}

bool MasterSkill::IsLongRange() const
{
    const SkillRange r = Range();
    return r == SkillRange::LongSingle || r == SkillRange::LongAll;
}

std::optional<std::string> MasterSkill::SelfEffectName() const
{
    return Master::GetEffectName(selfEffectId);
}

std::optional<std::string> MasterSkill::TargetEffectName() const
{
    return Master::GetEffectName(targetEffectId);
}

float MasterSkill::EffectValueAt(int32_t level) const
{
    // With value 10 and rise 2, level 5 gives 10 + 2 * 4 = 18, and levels 0 and 1 give 10.
    // levelMax is not passed, so the caller must keep the level within the cap.
    return SkillData::getEffectValueFromLevel(effectValue, riseEffectValue, level);
}

int32_t MasterSkill::LevelFromExp(int32_t exp) const
{
    // The cap comes from this row, so skills sharing one expId curve can stop at different levels.
    return Master::GetLevelFromExp(expId, exp, levelMax);
}

} // namespace kingdom
