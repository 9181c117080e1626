// SkillData: the master row's values, experience and level, the sort orders and the record's saved, JSON and serialized forms.
#include "battle/SkillData.h"

#include <algorithm>
#include <array>
#include <limits>

#include "core/resources/SystemTextExt.h"
#include "core/storage/SaveManager.h"
#include "core/util/IntegerText.h"
#include "master/Master.h"
#include "master/MasterExp.h"
#include "master/MasterSkill.h"
#include "master/MasterWeapon.h"
#include "platform/codec/Json.h"
#include "platform/codec/ObjectSerializer.h"
#include "world/AchievementData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Holds a skill as three stored values, its id, slot and experience, and derives everything else
// from the master row on demand. Level, effect and the forwarded properties look the row up at
// each call and fall back to zero or an empty value when there is none. The comparison functions
// turn those derived values into keys and pass them to chain, where a negative result puts x
// before y. The JSON, serialized and binary forms carry only the three stored values, so an edited
// master row changes existing skills without touching their records.
constexpr std::string_view keySkillId = "skill_id";
// The key names serve both the JSON and the serialized form, in writing and in reading, so
// renaming one makes existing data unreadable.
constexpr std::string_view keySlot = "slot";
constexpr std::string_view keyExp = "exp";

// Priorities of the sort orders by skill type (index 0 is None) and by range.
constexpr std::array<int32_t, 14> priorityTypeA{0, 3, 1, 1, 1, 2, 0, 0, 0, 0, 0, 0, 1, 0};
// The tables are indexed by the numeric value of the enum and compared with desc, so the larger
// number goes first. Inserting an enum value in the middle shifts the meaning of the entries
// behind it.
constexpr std::array<int32_t, 14> priorityTypeB{0, 1, 4, 4, 4, 2, 0, 0, 0, 0, 4, 0, 3, 0};
constexpr std::array<int32_t, 14> priorityTypeC{0, 5, 2, 2, 2, 3, 1, 4, 4, 4, 2, 4, 2, 4};
constexpr std::array<int32_t, 14> priorityTypeD{0, 4, 1, 1, 1, 3, 1, 4, 7, 4, 1, 5, 2, 6};
// Differs from table D in two places: index 9 rises from 4 to 7, past the 6 of index 13, and index
// 8 rises from 7 to 8 so that it stays in front.
constexpr std::array<int32_t, 14> priorityTypeE{0, 4, 1, 1, 1, 3, 1, 4, 8, 7, 1, 5, 2, 6};
// Index 0 is a real range here and has a priority of its own, unlike None in the type tables.
constexpr std::array<int32_t, 6> priorityRangeA{1, 2, 3, 4, 5, 6};
// Only two groups: ranges 0 to 2 tie with each other and go ahead of 3 to 5, leaving the order
// inside a group to later keys.
constexpr std::array<int32_t, 6> priorityRangeB{2, 2, 2, 1, 1, 1};
// Gives the order 0, 1, 2, 5, 4, 3.
constexpr std::array<int32_t, 6> priorityRangeC{6, 5, 4, 1, 2, 3};
constexpr std::array<int32_t, 6> priorityRangeD{1, 3, 4, 2, 5, 6};

template <size_t N>
int32_t lookup(const std::array<int32_t, N>& table, int32_t index)
{
    // A value outside the table gets 0, which no range entry uses, so an unknown range sorts
    // behind the known ones.
    return index >= 0 && static_cast<size_t>(index) < N ? table[static_cast<size_t>(index)] : 0;
}

template <class T>
int32_t desc(T x, T y)
{
    // Compares instead of subtracting, so the result cannot overflow or wrap for unsigned ids and
    // also holds for fractions: 0.5 against 0.2 gives -1, where a difference cast to int would
    // give 0.
    return x > y ? -1 : (x < y ? 1 : 0);
}

template <class T>
int32_t asc(T x, T y)
{
    return x < y ? -1 : (x > y ? 1 : 0);
}

// Puts the skill with the property first: true against false gives -1, and two equal flags tie.
int32_t first(bool x, bool y) { return desc(x ? 1 : 0, y ? 1 : 0); }

// The first key that is not a tie decides; the larger skill id goes first after all of them.
int32_t chain(std::initializer_list<int32_t> keys, const SkillData& x, const SkillData& y)
{
    // All keys are already computed when the loop starts, so a later key costs its lookups even if
    // an earlier one decides. With type keys of 4 and 4 and rarities of 3 and 5, the first key is
    // 0 and the second is 1, so y goes first. The result is 0 only when the ids are equal too.
    for (int32_t key : keys) {
        if (key != 0) {
            return key;
        }
    }
    return desc(x.SkillId(), y.SkillId());
}

int32_t rarity(const SkillData& s) { return s.Rarity(); }

float evPerCost(const SkillData& s)
{
    const float ev = s.EffectValue();
    const int32_t cost = s.Cost();
    // A cost of 0 yields 0 instead of a division by zero, which places free skills behind any with
    // a positive ratio. An effect of 120 at cost 4 gives 30.
    return ev == 0.0f || cost == 0 ? 0.0f : ev / static_cast<float>(cost);
}

std::optional<std::string> nonEmpty(const std::string& text)
{
    return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

} // namespace

// Id 0 stands for no skill and is never looked up. The result can also be null for an id without a
// row, so each caller tests the pointer.
const MasterSkill* SkillData::row() const { return skillId != 0 ? Master::GetSkillRecord(skillId) : nullptr; }

SkillData SkillData::Clone(const SkillData& skill)
{
    // The copy is built through the constructor, so the source's changed flag is not carried over.
    // An empty skill yields a default one, whatever slot or experience it held.
    return skill.skillId == 0 ? SkillData() : SkillData(skill.skillId, skill.slot, skill.exp);
}

std::optional<SkillData> SkillData::FromJson(const nlohmann::ordered_json& row)
{
    const std::optional<uint64_t> id = IntegerText::Unsigned(engine::Json::GetString(row, keySkillId), 4);
    const std::optional<uint64_t> slotValue = IntegerText::Unsigned(engine::Json::GetString(row, keySlot), 1);
    const std::optional<int64_t> experience = IntegerText::Signed(engine::Json::GetString(row, keyExp), 4);
    // One missing or unreadable value rejects the whole row; there are no defaults for single
    // fields.
    if (!id || !slotValue || !experience) {
        return std::nullopt;
    }
    SkillData skill(static_cast<uint32_t>(*id), static_cast<SkillSlot>(*slotValue), static_cast<int32_t>(*experience));
    // A record that was just read has nothing new to save, so the flag is cleared after
    // construction.
    skill.changed = false;
    return skill;
}

nlohmann::ordered_json SkillData::JsonValue() const
{
    // Numbers are written as text because FromJson fetches each value as a string and parses it.
    return {{std::string(keySkillId), std::to_string(skillId)},
            {std::string(keySlot), std::to_string(static_cast<uint32_t>(slot))},
            {std::string(keyExp), std::to_string(exp)}};
}

engine::SerialObject SkillData::GetObjectData() const
{
    engine::SerialObject object{std::string(SerialTypeName), {}};
    object.members.insert_or_assign(std::string(keySkillId), engine::SerialValue(skillId));
    object.members.insert_or_assign(std::string(keySlot), engine::SerialValue(static_cast<uint32_t>(slot)));
    // A negative experience survives the unsigned form: -1 is stored as 4294967295 and cast back
    // to -1 by FromSerial.
    object.members.insert_or_assign(std::string(keyExp), engine::SerialValue(static_cast<uint32_t>(exp)));
    return object;
}

std::optional<SkillData> SkillData::FromSerial(engine::SerialInfo& info)
{
    const uint32_t id = info.GetUInt32(keySkillId);
    const uint32_t slotValue = info.GetUInt32(keySlot);
    // The experience is written unsigned and read back as its signed bit pattern.
    const auto experience = static_cast<int32_t>(info.GetUInt32(keyExp));
    // The three reads are checked together here, before any of the values is used. A slot above
    // 255 is refused because Save5792 writes it as one byte, where 256 would turn into 0.
    if (info.Failed() || slotValue > std::numeric_limits<uint8_t>::max()) {
        return std::nullopt;
    }
    SkillData skill(id, static_cast<SkillSlot>(slotValue), experience);
    skill.changed = false;
    return skill;
}

void SkillData::SetSlot(SkillSlot value)
{
    // Setting the slot it already has leaves the changed flag alone.
    if (value != slot) {
        slot = value;
        changed = true;
    }
}

bool SkillData::IsActiveSkill(::kingdom::WeaponAttribute attribute) const
{
    const MasterSkill* r = row();
    // The skill must be equipped and its weapon attribute must equal the one asked for; without a
    // row the answer is false.
    return r && IsEquipped() && r->WeaponAttribute() == attribute;
}

int32_t SkillData::GetLevel() const
{
    const MasterSkill* r = row();
    // The level is not stored but found from the experience on the row's curve, with the row's
    // maximum level passed along. Level 0 therefore means that there is no row.
    return r ? Master::GetLevelFromExp(r->ExpId(), exp, r->LevelMax()) : 0;
}

int32_t SkillData::LevelMax() const
{
    const MasterSkill* r = row();
    return r ? r->LevelMax() : 0;
}

int32_t SkillData::ExpNow() const
{
    const MasterSkill* r = row();
    // Experience gained since the current level began. If that level starts at 100, a total of 130
    // gives 30.
    return r ? exp - Master::GetExpFromLevel(r->ExpId(), Level()) : 0;
}

int32_t SkillData::ExpNext() const
{
    const MasterSkill* r = row();
    // Two lookups can fail here, the skill row and the curve's entry for the current level; both
    // end in 0.
    const MasterExp* curve = r ? Master::GetExpRecord(r->ExpId(), Level()) : nullptr;
    return curve ? curve->NextExp() : 0;
}

uint32_t SkillData::ExpId() const
{
    const MasterSkill* r = row();
    return r ? r->ExpId() : 0;
}

void SkillData::AddExp(int32_t value, bool isPC)
{
    // Experience can only grow, and a skill at its highest level takes no more, so neither case
    // sets the changed flag.
    if (value < 1 || IsLevelMax()) {
        return;
    }
    // The sum is formed in 64 bits and then capped: 2147483000 + 1000 would exceed an int32_t and
    // becomes 2147483647 instead of a negative number.
    exp = static_cast<int32_t>(std::min<int64_t>(int64_t{exp} + value, std::numeric_limits<int32_t>::max()));
    changed = true;
    // A skill already at the maximum returned above, so being there now means that this gain
    // reached it. The achievement is therefore reported at that moment, only for isPC, and skipped
    // when no achievement data exists.
    if (isPC && IsLevelMax()) {
        if (const std::shared_ptr<AchievementData>& achievement = WorldData::Achievement()) {
            achievement->SetComplete(AchievementData::Kind::SkillLv_Max);
        }
    }
}

float SkillData::getEffectValueFromLevel(float effectValue, float riseEffectValue, int32_t level)
{
    // The rise counts from level 2 on. With a base of 100 and a rise of 5, level 4 gives 100 + 5 x
    // 3 = 115, while levels 1 and 0 both give 100.
    return level < 2 ? effectValue : effectValue + riseEffectValue * static_cast<float>(level - 1);
}

float SkillData::EffectValue() const
{
    const MasterSkill* r = row();
    return r ? getEffectValueFromLevel(r->EffectValue(), r->RiseEffectValue(), Level()) : 0.0f;
}

float SkillData::EffectValue2() const
{
    const MasterSkill* r = row();
    // Unlike the first effect value, this one does not grow with the level.
    return r ? r->EffectValue2() : 0.0f;
}

float SkillData::EventEffectValue() const { return EffectValue() * EventMag(); }

std::optional<std::string> SkillData::EventIconName() const
{
    const MasterSkill* r = row();
    if (!r) {
        return std::nullopt;
    }
    // Falls back to the ordinary icon when the row names no event icon. That one can be missing as
    // well, so the result may still be empty.
    return r->EventIconName().empty() ? IconName() : std::optional<std::string>(r->EventIconName());
}

int32_t SkillData::Count(WeaponStance stance) const
{
    const MasterSkill* r = row();
    if (!r) {
        return 0;
    }
    // Only dual wielding uses the separate count; the other stances share the normal one.
    return stance == WeaponStance::DuelWield ? r->CountDual() : r->Count();
}

// The row's value, or the type's empty value without a row.
#define KINGDOM_SKILL_FORWARD(Result, Name, Expr)                                                    \
    Result SkillData::Name() const                                                                   \
    {                                                                                                \
        const MasterSkill* r = row();                                                                \
        return r ? Result(Expr) : Result{};                                                          \
    }
// In these lines the type WeaponAttribute is written with its namespace because the method of the
// same name hides it inside the class. Names passed through nonEmpty turn an empty text into no
// value; the others are handed on as the row returns them.
KINGDOM_SKILL_FORWARD(std::optional<std::string>, Name, r->Name())
KINGDOM_SKILL_FORWARD(SkillType, Type, r->Type())
KINGDOM_SKILL_FORWARD(SkillAttribute, Attribute, r->Attribute())
KINGDOM_SKILL_FORWARD(::kingdom::WeaponAttribute, WeaponAttribute, r->WeaponAttribute())
KINGDOM_SKILL_FORWARD(int32_t, Rarity, r->Rarity())
KINGDOM_SKILL_FORWARD(int32_t, Hit, r->Hit())
KINGDOM_SKILL_FORWARD(int32_t, Critical, r->Critical())
KINGDOM_SKILL_FORWARD(int32_t, Cost, r->Cost())
KINGDOM_SKILL_FORWARD(SkillRange, Range, r->Range())
KINGDOM_SKILL_FORWARD(std::optional<std::string>, AnimationName, nonEmpty(r->AnimationName()))
KINGDOM_SKILL_FORWARD(std::optional<std::string>, SelfEffectName, r->SelfEffectName())
KINGDOM_SKILL_FORWARD(std::optional<std::string>, TargetEffectName, r->TargetEffectName())
KINGDOM_SKILL_FORWARD(std::optional<std::string>, IconName, nonEmpty(r->IconName()))
KINGDOM_SKILL_FORWARD(float, EventMag, r->EventMag())
KINGDOM_SKILL_FORWARD(float, EndTime, r->EndTime())
KINGDOM_SKILL_FORWARD(SkillCameraType, CameraType, r->CameraType())
KINGDOM_SKILL_FORWARD(bool, IsAttack, r->IsAttack())
KINGDOM_SKILL_FORWARD(bool, IsGuard, r->IsGuard())
KINGDOM_SKILL_FORWARD(bool, IsHeal, r->IsHeal())
KINGDOM_SKILL_FORWARD(bool, IsCanCounter, r->IsCanCounter())
KINGDOM_SKILL_FORWARD(bool, IsEnableCritical, r->IsEnableCritical())
KINGDOM_SKILL_FORWARD(bool, IsAllRange, r->IsAllRange())
KINGDOM_SKILL_FORWARD(bool, IsSingleRange, r->IsSingleRange())
KINGDOM_SKILL_FORWARD(bool, IsShortRange, r->IsShortRange())
KINGDOM_SKILL_FORWARD(bool, IsMiddleRange, r->IsMiddleRange())
KINGDOM_SKILL_FORWARD(bool, IsLongRange, r->IsLongRange())
KINGDOM_SKILL_FORWARD(bool, IsSpSkill, r->IsSpSkill())
KINGDOM_SKILL_FORWARD(bool, IsSmallAttack, r->IsSmallAttack())
KINGDOM_SKILL_FORWARD(bool, IsMediumAttack, r->IsMediumAttack())
KINGDOM_SKILL_FORWARD(bool, IsLargeAttack, r->IsLargeAttack())
#undef KINGDOM_SKILL_FORWARD

bool SkillData::IsSpecfic() const
{
    const MasterSkill* r = row();
    if (!r) {
        return false;
    }
    // Plain attacks are not among these types, and neither are guards, heals or an unlisted type;
    // they fall to the default.
    switch (r->Type()) {
    case SkillType::Drain:
    case SkillType::Percentage:
    case SkillType::GuardBreak:
    case SkillType::Destruct:
    case SkillType::CounterBreak:
        return true;
    default:
        return false;
    }
}

SkillData::AttributeBonusType SkillData::GetAttributeBonusType(SkillAttribute attackAttribute,
                                                               SkillAttribute defenseAttribute)
{
    using A = SkillAttribute;
    // Equal attributes and a missing one on either side are neutral, which leaves only unequal
    // pairs for the cycle below.
    if (attackAttribute == defenseAttribute || attackAttribute == A::None || defenseAttribute == A::None) {
        return AttributeBonusType::None;
    }
    // A cycle of three: Slash beats Blow, Blow beats Shoot and Shoot beats Slash. The down list
    // holds the same pairs with the sides swapped, so a change to one needs the matching change in
    // the other.
    const bool up = (attackAttribute == A::Slash && defenseAttribute == A::Blow) ||
                    (attackAttribute == A::Blow && defenseAttribute == A::Shoot) ||
                    (attackAttribute == A::Shoot && defenseAttribute == A::Slash);
    const bool down = (attackAttribute == A::Blow && defenseAttribute == A::Slash) ||
                      (attackAttribute == A::Shoot && defenseAttribute == A::Blow) ||
                      (attackAttribute == A::Slash && defenseAttribute == A::Shoot);
    // A pair in neither list, such as one with an attribute outside the cycle, stays neutral.
    return up ? AttributeBonusType::Up : (down ? AttributeBonusType::Down : AttributeBonusType::None);
}

// The row is tested here because a skill without one reports enum value 0. For the range tables
// below that would be a real entry: table C would give a missing skill the top priority of 6
// instead of 0.
#define KINGDOM_SKILL_TYPE_PRIORITY(Name, table)                                                     \
    int32_t SkillData::Name() const { return row() ? lookup(table, static_cast<int32_t>(Type())) : 0; }
KINGDOM_SKILL_TYPE_PRIORITY(sortPriorityTypeA, priorityTypeA)
KINGDOM_SKILL_TYPE_PRIORITY(sortPriorityTypeB, priorityTypeB)
KINGDOM_SKILL_TYPE_PRIORITY(sortPriorityTypeC, priorityTypeC)
KINGDOM_SKILL_TYPE_PRIORITY(sortPriorityTypeD, priorityTypeD)
KINGDOM_SKILL_TYPE_PRIORITY(sortPriorityTypeE, priorityTypeE)
#undef KINGDOM_SKILL_TYPE_PRIORITY
#define KINGDOM_SKILL_RANGE_PRIORITY(Name, table)                                                    \
    int32_t SkillData::Name() const { return row() ? lookup(table, static_cast<int32_t>(Range())) : 0; }
KINGDOM_SKILL_RANGE_PRIORITY(sortPriorityRangeA, priorityRangeA)
KINGDOM_SKILL_RANGE_PRIORITY(sortPriorityRangeB, priorityRangeB)
KINGDOM_SKILL_RANGE_PRIORITY(sortPriorityRangeC, priorityRangeC)
KINGDOM_SKILL_RANGE_PRIORITY(sortPriorityRangeD, priorityRangeD)
#undef KINGDOM_SKILL_RANGE_PRIORITY

int32_t SkillData::Slot1SortFunc(const SkillData& x, const SkillData& y)
{
    // Type decides first, then rarity, then the stronger effect, and cost only separates skills
    // that are equal so far.
    return chain({desc(x.sortPriorityTypeB(), y.sortPriorityTypeB()), desc(rarity(x), rarity(y)),
                  desc(x.EffectValue(), y.EffectValue()), asc(x.Cost(), y.Cost())},
                 x, y);
}

int32_t SkillData::Slot2SortFunc(const SkillData& x, const SkillData& y)
{
    // Table D for the range puts index 5 first and index 0 last, nearly the reverse of the other
    // slots, which use table C.
    return chain({desc(x.sortPriorityTypeA(), y.sortPriorityTypeA()), desc(x.sortPriorityRangeD(), y.sortPriorityRangeD()),
                  desc(rarity(x), rarity(y)), desc(x.EffectValue(), y.EffectValue()), asc(x.Cost(), y.Cost())},
                 x, y);
}

int32_t SkillData::Slot3SortFunc(const SkillData& x, const SkillData& y)
{
    // Large attacks come ahead within the same type and range, before rarity is considered.
    return chain({desc(x.sortPriorityTypeA(), y.sortPriorityTypeA()), desc(x.sortPriorityRangeC(), y.sortPriorityRangeC()),
                  first(x.IsLargeAttack(), y.IsLargeAttack()), desc(rarity(x), rarity(y)),
                  desc(x.EffectValue(), y.EffectValue()), asc(x.Cost(), y.Cost())},
                 x, y);
}

int32_t SkillData::Slot4SortFunc(const SkillData& x, const SkillData& y)
{
    // The last key is effect per cost instead of two separate keys: 120 at cost 4 gives 30 and
    // goes before 150 at cost 6, which gives 25.
    return chain({desc(x.sortPriorityTypeA(), y.sortPriorityTypeA()), desc(x.sortPriorityRangeC(), y.sortPriorityRangeC()),
                  first(x.IsSmallAttack(), y.IsSmallAttack()), desc(rarity(x), rarity(y)), desc(evPerCost(x), evPerCost(y))},
                 x, y);
}

int32_t SkillData::Slot5SortFunc(const SkillData& x, const SkillData& y)
{
    // Cost is compared before effect here, so with the other keys equal a skill of cost 3 and
    // effect 80 goes before one of cost 4 and effect 120.
    return chain({desc(x.sortPriorityTypeA(), y.sortPriorityTypeA()), desc(x.sortPriorityRangeC(), y.sortPriorityRangeC()),
                  first(x.IsMediumAttack(), y.IsMediumAttack()), desc(rarity(x), rarity(y)), asc(x.Cost(), y.Cost()),
                  desc(x.EffectValue(), y.EffectValue())},
                 x, y);
}

int32_t SkillData::SPSlotSortFunc(const SkillData& x, const SkillData& y)
{
    // Rarity leads and the skill type is not compared at all. Range table A rises with the index,
    // so the highest range value goes first.
    return chain({desc(rarity(x), rarity(y)), desc(x.sortPriorityRangeA(), y.sortPriorityRangeA()),
                  desc(x.EffectValue(), y.EffectValue())},
                 x, y);
}

int32_t SkillData::BattleSpreadSortFunc(const SkillData& x, const SkillData& y)
{
    // Cheap skills go first once type and range group tie; rarity and effect matter only at equal
    // cost.
    return chain({desc(x.sortPriorityTypeC(), y.sortPriorityTypeC()), desc(x.sortPriorityRangeB(), y.sortPriorityRangeB()),
                  asc(x.Cost(), y.Cost()), desc(rarity(x), rarity(y)), desc(x.EffectValue(), y.EffectValue())},
                 x, y);
}

int32_t SkillData::BattleHumanPowerSortFunc(const SkillData& x, const SkillData& y)
{
    // The same five keys as the spread order, but effect moves ahead of cost, so a strong skill
    // wins even when it is expensive.
    return chain({desc(x.sortPriorityTypeC(), y.sortPriorityTypeC()), desc(x.sortPriorityRangeB(), y.sortPriorityRangeB()),
                  desc(x.EffectValue(), y.EffectValue()), asc(x.Cost(), y.Cost()), desc(rarity(x), rarity(y))},
                 x, y);
}

int32_t SkillData::BattleMonsterPowerSortFunc(const SkillData& x, const SkillData& y)
{
    // The costliest skill goes first, the opposite of the human orders, and the effect value is
    // not compared.
    return chain({desc(x.sortPriorityTypeC(), y.sortPriorityTypeC()), desc(x.sortPriorityRangeB(), y.sortPriorityRangeB()),
                  desc(x.Cost(), y.Cost()), desc(rarity(x), rarity(y))},
                 x, y);
}

int32_t SkillData::BattleHumanComboSortFunc(const SkillData& x, const SkillData& y)
{
    // The weaker effect goes first here, in contrast to the power order: 80 comes before 120.
    return chain({desc(x.sortPriorityTypeD(), y.sortPriorityTypeD()), desc(x.sortPriorityRangeC(), y.sortPriorityRangeC()),
                  asc(x.EffectValue(), y.EffectValue()), desc(rarity(x), rarity(y))},
                 x, y);
}

int32_t SkillData::BattleHumanComboSortGuardBreakPriorityFunc(const SkillData& x, const SkillData& y)
{
    // The same keys as the order above with type table E in place of D, which only changes how
    // type indexes 8 and 9 rank.
    return chain({desc(x.sortPriorityTypeE(), y.sortPriorityTypeE()), desc(x.sortPriorityRangeC(), y.sortPriorityRangeC()),
                  asc(x.EffectValue(), y.EffectValue()), desc(rarity(x), rarity(y))},
                 x, y);
}

int32_t SkillData::BattleMonsterComboSortFunc(const SkillData& x, const SkillData& y)
{
    // Uses the two-group range table and then the lowest cost, and the larger effect settles what
    // rarity leaves open.
    return chain({desc(x.sortPriorityTypeD(), y.sortPriorityTypeD()), desc(x.sortPriorityRangeB(), y.sortPriorityRangeB()),
                  asc(x.Cost(), y.Cost()), desc(rarity(x), rarity(y)), desc(x.EffectValue(), y.EffectValue())},
                 x, y);
}

void SkillData::Save5792() const
{
    // An empty skill is just its id of 0, 4 bytes; any other takes 4 + 1 + 4 = 9. Load5792 has to
    // read the same fields in the same order and widths.
    SaveManager::Write(skillId);
    if (skillId != 0) {
        SaveManager::Write(static_cast<uint8_t>(slot));
        SaveManager::Write(exp);
    }
}

SkillData SkillData::Load5792()
{
    const uint32_t id = SaveManager::ReadUInt();
    // Nothing follows an id of 0, so reading on would take the bytes of whatever was saved next.
    if (id == 0) {
        return SkillData();
    }
    // Slot and experience are read into variables first because the order in which call arguments
    // are evaluated is not fixed, and the two reads must follow the order of writing.
    const auto slot = static_cast<SkillSlot>(SaveManager::ReadByte());
    const int32_t experience = SaveManager::ReadInt();
    return SkillData(id, slot, experience);
}

SystemText SkillTypeExt::GetEffectValueTextId(SkillType type)
{
    switch (type) {
    case SkillType::Attack:
    case SkillType::Drain:
    case SkillType::GuardBreak:
    case SkillType::Destruct:
    case SkillType::AttackGuard:
    case SkillType::CounterBreak:
        return SystemText::SkillEffectValueAttack;
    case SkillType::Guard:
    case SkillType::Scapegoat:
        return SystemText::SkillEffectValueGuard;
    case SkillType::Dodge:
        return SystemText::SkillEffectValueDodge;
    case SkillType::Counter:
        return SystemText::SkillEffectValueCounter;
    case SkillType::Heal:
        return SystemText::SkillEffectValueHeal;
    // Types without a wording of their own, Percentage among them, get the general label.
    default:
        return SystemText::EffectValue;
    }
}

std::optional<std::string> SkillTypeExt::GetEffectValueText(SkillType type)
{
    return SystemTextExt::GetText(GetEffectValueTextId(type));
}

} // namespace kingdom
