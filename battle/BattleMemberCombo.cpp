// BattleMember: the usable skills, the combo list with its costs and bonus, and the automatic combo builder.
#include <algorithm>

#include "battle/BattleMember.h"
#include "core/util/EngineUtility.h"
#include "field/Animal.h"
#include "master/MasterItem.h"
#include "master/MasterSkill.h"
#include "people/citizen/HumanData.h"
#include "people/profile/PersonalityData.h"

namespace kingdom {

namespace {

// A percentage draw: the engine's non-negative integer modulo 100 below t.
bool comboPercent(int32_t t)
{
    // A chance of 0 or less never succeeds and one of 100 or more always does, so callers may add
    // bonuses without clamping: 100 + 30 = 130 is simply certain.
    return EngineUtility::Random() % 100 < t;
}

// 100, 80, 50 or 30 for VeryHigh, High, Low and VeryLow.
int32_t rankChance(PersonalityData::Rank rank)
{
    switch (static_cast<int32_t>(rank)) {
    case 0: return 30;
    case 1: return 50;
    case 2: return 80;
    default: return 100;
    }
}

void sortBy(std::vector<SkillData>& list, int32_t (*func)(const SkillData&, const SkillData&))
{
    // The compare functions are three-way and a negative result puts x first. The sort is stable,
    // so skills that compare equal keep the order they had, which for lists built from Skills() is
    // slot order.
    std::stable_sort(list.begin(), list.end(), [func](const SkillData& x, const SkillData& y) { return func(x, y) < 0; });
}

const SkillData& randomElement(const std::vector<SkillData>& list)
{
    // The list must not be empty, and callers check that first. The index is valid only as long as
    // RangeRandom leaves out its upper bound.
    return list[static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(list.size())))];
}

void sortByHP(BattleMember::Targets& list)
{
    // Lowest share of HP first. Whole percents are compared, so members less than a percent apart
    // may tie and then keep their order.
    std::stable_sort(list.begin(), list.end(),
                     [](const BattleMember* x, const BattleMember* y) { return x->nowHPPersent() < y->nowHPPersent(); });
}

} // namespace

// ---- Skills ----

const std::vector<SkillData>& BattleMember::Skills()
{
    // The list is built on the first call and then reused. If Data() gives nothing, the empty list
    // is cached as well, so later calls do not look again while the cache is set.
    if (!cacheSkills) {
        std::vector<SkillData> list;
        if (const std::shared_ptr<AnimalData> ad = Data()) {
            for (int32_t slot = 0; slot < static_cast<int32_t>(SkillSlotCount); ++slot) {
                SkillData skill = ad->GetActiveSkill(static_cast<SkillSlot>(slot));
                if (skill.IsExist()) {
                    list.push_back(std::move(skill));
                }
            }
        }
        cacheSkills = std::move(list);
    }
    return *cacheSkills;
}

SkillData BattleMember::GetSkill(SkillSlot slot)
{
    for (const SkillData& skill : Skills()) {
        if (skill.Slot() == slot) {
            return skill;
        }
    }
    return SkillData::None();
}

bool BattleMember::IsAvailableSkill(const SkillData& skill)
{
    const std::shared_ptr<AnimalData> ad = Data();
    // Existence is tested before anything else is read from the skill. The slot must also still be
    // set in the animal data, because the skill passed in may be an older copy.
    if (!skill.IsExist() || skill.Type() == SkillType::None || !ad || !ad->IsSetSkill(skill.Slot())) {
        return false;
    }
    // A skill with no weapon attribute goes with any weapon; the others need a match, so an
    // unarmed fighter can use only the former.
    if (skill.WeaponAttribute() != WeaponAttribute::None && skill.WeaponAttribute() != weaponAttribute()) {
        return false;
    }
    // An enemy's own row limits its skills: the middle row loses short range, the back row loses
    // short and middle range. isInRange applies the same rule when an enemy attacks.
    if (IsEnemyMiddle() && skill.IsShortRange()) {
        return false;
    }
    if (IsEnemyBack() && (skill.IsShortRange() || skill.IsMiddleRange())) {
        return false;
    }
    if (skill.IsSpSkill()) {
        // A special skill needs an empty combo and a full SP gauge. The test on maxSP keeps a
        // fighter without a gauge from passing as 0 >= 0.
        return comboList.empty() && maxSP > 0 && nowSP >= maxSP;
    }
    // AddCombo takes CP as steps are added, so this compares against what the combo so far has
    // left over.
    return nowCP >= skill.Cost();
}

bool BattleMember::IsAvailableSpSkill()
{
    const std::shared_ptr<AnimalData> ad = Data();
    return ad && IsAvailableSkill(ad->SpSkill());
}

bool BattleMember::IsAvailableSkills()
{
    const std::vector<SkillData> skills = Skills();
    return std::any_of(skills.begin(), skills.end(), [this](const SkillData& s) { return IsAvailableSkill(s); });
}

// ---- Combo list ----

SkillData BattleMember::CurrentCombo() const
{
    // An index past the end gives None, so the question may still be asked after the last step has
    // been played.
    if (comboIndex < 0 || comboIndex >= static_cast<int32_t>(comboList.size())) {
        return SkillData::None();
    }
    return comboList[static_cast<size_t>(comboIndex)];
}

SkillData BattleMember::prevCombo() const
{
    // The bounds are checked on the shifted index. With 3 steps and comboIndex 3, CurrentCombo
    // gives None while this still gives the last step.
    const int32_t i = comboIndex - 1;
    if (i < 0 || i >= static_cast<int32_t>(comboList.size())) {
        return SkillData::None();
    }
    return comboList[static_cast<size_t>(i)];
}

SkillType BattleMember::currentComboType() const
{
    const SkillData step = CurrentCombo();
    return step.IsExist() ? step.Type() : SkillType::None;
}

float BattleMember::currentComboValue() const
{
    const SkillData step = CurrentCombo();
    if (!step.IsExist()) {
        return 0.0f;
    }
    return isEvent() ? step.EventEffectValue() : step.EffectValue();
}

int32_t BattleMember::currentComboHitCount()
{
    const SkillData step = CurrentCombo();
    return step.IsExist() ? step.Count(weaponStance()) : 0;
}

int32_t BattleMember::comboCost() const
{
    int32_t sum = 0;
    for (const SkillData& s : comboList) {
        sum += s.Cost();
    }
    return sum;
}

bool BattleMember::AddCombo(const SkillData& skill)
{
    // Availability is judged before the push, since a special skill is refused once the list holds
    // anything.
    if (!skill.IsExist() || IsComboMax() || !IsAvailableSkill(skill)) {
        return false;
    }
    comboList.push_back(skill);
    if (skill.IsSpSkill()) {
        // A special skill empties the SP gauge, any other skill pays its cost in CP.
        AddSP(-nowSP);
    } else {
        SetNowCP(nowCP - skill.Cost());
    }
    return true;
}

void BattleMember::RemoveCombo(int32_t index)
{
    if (index < 0 || index >= static_cast<int32_t>(comboList.size())) {
        return;
    }
    // The cost is read before the erase, which destroys the element. The refund goes through
    // SetNowCP and so cannot exceed MaxCP().
    const int32_t cost = comboList[static_cast<size_t>(index)].Cost();
    comboList.erase(comboList.begin() + index);
    SetNowCP(nowCP + cost);
}

int32_t BattleMember::GetComboBonus(int32_t comboCount, bool decay) const
{
    // A count outside the table gives no bonus instead of reading past its end.
    if (comboCount < 0 || comboCount >= static_cast<int32_t>(comboBonusDefault.size())) {
        return 0;
    }
    int32_t bonus = comboBonusDefault[static_cast<size_t>(comboCount)];
    // The first step, count 0, gets the table value alone; the enchant adds only from the second
    // step on. It is made whole before the decay and again after it.
    if (comboCount > 0) {
        float value = static_cast<float>(EngineUtility::FloatToInt(enchantEffectValue(ItemType::ComboBonus)));
        if (decay) {
            value = MasterItem::CalcEnchantDecay(ItemType::ComboBonus, value);
        }
        bonus += EngineUtility::FloatToInt(value);
    }
    return bonus;
}

void BattleMember::SetIsGuard(bool value)
{
    isGuard = value;
    // The flag is set even when there is no actor on screen, so the battle rules do not depend on
    // the view.
    if (Animal* actor = ViewObject()) {
        actor->AnimatorSetBool("guard", value);
    }
}

void BattleMember::clearCombo()
{
    // The list is dropped without returning the CP its steps cost; RemoveCombo is the way to get a
    // refund.
    comboList.clear();
    comboIndex = 0;
    defenseResult = defenseResults::None;
    SetIsGuard(false);
    isAttackTimer = false;
}

void BattleMember::initCombo()
{
    clearCombo();
    updateComboTarget();
    attackTargets.clear();
}

void BattleMember::PrepareCombo(bool isAuto)
{
    if (Animal* actor = ViewObject()) {
        actor->BattleStandAnimation();
    }
    // This must come before makeCombo, which appends to the list and can take a special skill only
    // while it is empty. Without isAuto the list stays empty.
    initCombo();
    if (isAuto) {
        makeCombo();
    }
}

bool BattleMember::makeCombo()
{
    if (!IsAvailableSkills()) {
        return false;
    }
    // 2. The usable skills split before anything is paid.
    std::optional<SkillData> special;
    std::vector<SkillData> guards;
    std::vector<SkillData> attacks;
    bool hasAllRange = false;
    // Every skill is tested against the full CP here, so being in a list does not mean it can
    // still be paid later; AddCombo checks again.
    for (const SkillData& s : std::vector<SkillData>(Skills())) {
        if (!IsAvailableSkill(s)) {
            continue;
        }
        if (s.IsSpSkill()) {
            special = s;
        } else if (s.IsGuard()) {
            guards.push_back(s);
        } else {
            attacks.push_back(s);
            hasAllRange = hasAllRange || s.IsAllRange();
        }
    }
    // 3. A special skill stands alone.
    if (special) {
        AddCombo(*special);
        return true;
    }
    // 4. The wishes.
    const bool aboveHalf = nowHP > MaxHP() / 2;
    HumanData* hd = GetHuman();
    const std::shared_ptr<PersonalityData> personality = hd ? hd->WrapPersonality() : nullptr;
    bool guardFirst = false;
    bool spread = false;
    if (personality) {
        // At half HP or below, the wish to guard rises by 30 points: VeryLow goes from 30 to 60,
        // High from 80 to 110, which is certain.
        const int32_t t = rankChance(personality->diligence()) + (aboveHalf ? 0 : 30);
        guardFirst = !guards.empty() && comboPercent(t);
        spread = hasAllRange && comboTargetCount() >= 2 && comboPercent(rankChance(personality->positive()));
        // Only one opening is possible. The spread attack wins when HP is above half and diligence
        // does not exceed positivity; in all other cases the guard wins.
        if (guardFirst && spread) {
            if (aboveHalf && personality->DiligenceValue() <= personality->PositiveValue()) {
                guardFirst = false;
            } else {
                spread = false;
            }
        }
    } else {
        guardFirst = !guards.empty() && comboPercent(30);
        // With guards at hand the spread needs the guard draw to fail, which makes about 0.7 * 0.2
        // = 14%; without guards it is 20%.
        spread = hasAllRange && comboPercent(20) && !guardFirst;
    }
    // With nothing to attack with, a guard is the only possible step. Setting the flag also keeps
    // step 9 from adding another.
    if (attacks.empty()) {
        guardFirst = true;
    }
    // 5. The opening step.
    if (guardFirst) {
        if (!guards.empty()) {
            AddCombo(randomElement(guards));
        }
    } else if (spread) {
        std::vector<SkillData> order = attacks;
        sortBy(order, SkillData::Slot2SortFunc);
        const auto it = std::find_if(order.begin(), order.end(), [](const SkillData& s) { return s.IsAllRange(); });
        if (it != order.end()) {
            AddCombo(*it);
        }
    }
    // 6. A special attack against what the opponents do.
    bool guardBreakPriority = false;
    std::vector<SkillData> specifics;
    std::copy_if(attacks.begin(), attacks.end(), std::back_inserter(specifics),
                 [](const SkillData& s) { return s.IsSpecfic(); });
    if (!specifics.empty()) {
        // The targets are collected again so that the choice below rests on opponents who are
        // alive now.
        updateComboTarget();
        Targets candidates = comboTargets;
        Targets ordered;
        if (IsAlly()) {
            // The locked target is looked at first, but only if it is among the living opponents.
            // It leaves the candidates so it is not visited twice.
            if (BattleMember* lock = battlePanel ? battlePanel->LockOnTarget() : nullptr) {
                if (const auto it = std::find(candidates.begin(), candidates.end(), lock); it != candidates.end()) {
                    ordered.push_back(lock);
                    candidates.erase(it);
                }
            }
            Targets wounded;
            std::copy_if(candidates.begin(), candidates.end(), std::back_inserter(wounded),
                         [](const BattleMember* m) { return !m->IsFullHP(); });
            // The wounded move ahead of the rest, whatever their row; reach is tested later. Those
            // left are at full HP, and only the front row of them is added.
            std::erase_if(candidates, [](const BattleMember* m) { return !m->IsFullHP(); });
            sortByHP(wounded);
            ordered.insert(ordered.end(), wounded.begin(), wounded.end());
        }
        Targets front;
        std::copy_if(candidates.begin(), candidates.end(), std::back_inserter(front),
                     [](const BattleMember* m) { return m->IsEnemyFront(); });
        sortByHP(front);
        ordered.insert(ordered.end(), front.begin(), front.end());

        std::vector<SkillData> choice;
        for (BattleMember* c : ordered) {
            if (!c->IsGuard()) {
                continue;
            }
            const SkillType step = c->currentComboType();
            const auto reaching = [this, c, &specifics](SkillType type) {
                std::vector<SkillData> list;
                std::copy_if(specifics.begin(), specifics.end(), std::back_inserter(list),
                             [this, c, type](const SkillData& s) { return s.Type() == type && isInRange(s.Range(), c); });
                return list;
            };
            // A guarding opponent is met with a guard break and a countering one with a counter
            // break. The search ends at the first opponent that a fitting skill can reach.
            if (step == SkillType::Guard || step == SkillType::AttackGuard) {
                choice = reaching(SkillType::GuardBreak);
                if (!choice.empty()) {
                    guardBreakPriority = true;
                    break;
                }
            } else if (step == SkillType::Counter) {
                choice = reaching(SkillType::CounterBreak);
                if (!choice.empty()) {
                    break;
                }
            }
        }
        // With no fitting answer, any special attack may be drawn.
        if (choice.empty()) {
            choice = specifics;
        }
        if (comboPercent(50)) {
            AddCombo(randomElement(choice));
        }
    }
    // 7. Fill with the first skill of the spread order.
    if (!attacks.empty()) {
        std::vector<SkillData> order = attacks;
        sortBy(order, SkillData::BattleSpreadSortFunc);
        const SkillData x = order.front();
        // AddCombo both pays and adds, so the loop needs no body. With 24 CP and a cost of 5 it
        // adds 4 steps and leaves 4 CP, if there is room; a free skill is stopped by ComboMax.
        while (ComboCount() < ComboMax && nowCP >= x.Cost() && AddCombo(x)) {
        }
        // 8. Upgrade the fill steps, from the last one back.
        std::vector<SkillData> power = attacks;
        sortBy(power, IsHuman() ? SkillData::BattleHumanPowerSortFunc : SkillData::BattleMonsterPowerSortFunc);
        // Going backwards is needed because RemoveCombo shifts later steps and AddCombo appends at
        // the end; the steps below i keep their places.
        for (int32_t i = ComboCount() - 1; i >= 0; --i) {
            if (comboList[static_cast<size_t>(i)].SkillId() != x.SkillId()) {
                continue;
            }
            // The refund for x is counted in. With 2 CP left, x at 3 and y at 5, 2 >= 5 - 3 holds,
            // and the swap leaves 0.
            const auto y = std::find_if(power.begin(), power.end(),
                                        [this, &x](const SkillData& s) { return nowCP >= s.Cost() - x.Cost(); });
            if (y == power.end()) {
                break;
            }
            // Removing first frees both the CP and the place in a full list; in the other order
            // AddCombo could refuse.
            RemoveCombo(i);
            AddCombo(*y);
        }
    }
    // 9. A guard after the attacks.
    if (IsHuman() && !guardFirst && ComboCount() < ComboMax && !guards.empty()) {
        std::vector<SkillData> payable;
        // The attacks have used up CP by now, so the guards are filtered again by what is left.
        std::copy_if(guards.begin(), guards.end(), std::back_inserter(payable),
                     [this](const SkillData& s) { return s.Cost() <= nowCP; });
        if (!payable.empty()) {
            AddCombo(randomElement(payable));
        }
    }
    // 10. Guards go last.
    if (ComboCount() > 1) {
        if (IsHuman()) {
            sortBy(comboList, guardBreakPriority ? SkillData::BattleHumanComboSortGuardBreakPriorityFunc
                                                 : SkillData::BattleHumanComboSortFunc);
        } else {
            sortBy(comboList, SkillData::BattleMonsterComboSortFunc);
        }
    }
    return true;
}

} // namespace kingdom
