// BattleMember: the fighter's numbers: parameters, weapon and amulet, HP, CP and SP, attack and defence, damage, healing, judgements and experience.
#include <algorithm>
#include <cmath>

#include "battle/BattleMember.h"
#include "battle/WeaponAttributeExt.h"
#include "core/util/EngineUtility.h"
#include "field/Animal.h"
#include "master/MasterItem.h"
#include "master/MasterSkill.h"
#include "master/MasterWeapon.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Random.h"

namespace kingdom {

namespace {

int32_t trunc(float value)
{
    return EngineUtility::FloatToInt(value);
}

float decay(ItemType type, float value)
{
    return MasterItem::CalcEnchantDecay(type, value);
}

float bonusFactor(SkillData::AttributeBonusType bonus, float up, float down, float none)
{
    switch (bonus) {
    case SkillData::AttributeBonusType::Up: return up;
    case SkillData::AttributeBonusType::Down: return down;
    default: return none;
    }
}

} // namespace

// ---- Parameters ----

int32_t BattleMember::WeaponParamNow()
{
    // The average is the fallback for no weapon or any other attribute. The result is at least 1.
    int32_t value = AverageValue3S();
    switch (weaponAttribute()) {
    case WeaponAttribute::Shoot: value = spirit; break;
    case WeaponAttribute::Blow: value = strength; break;
    case WeaponAttribute::Slash: value = agility; break;
    default: break;
    }
    return std::max(1, value);
}

int32_t BattleMember::getSkillAttributeParam(SkillAttribute attribute) const
{
    // The stats are treated as already holding the full boost. It is taken out and its decayed
    // form put back: agility 200 with a boost of 40 that decays to 30 gives 200 - 40 + 30 = 190.
    const float eA = enchantEffectValue(ItemType::BoostAgility);
    const float eS = enchantEffectValue(ItemType::BoostStrength);
    const float eP = enchantEffectValue(ItemType::BoostSpirit);
    const int32_t rA = trunc(eA), rS = trunc(eS), rP = trunc(eP);
    const int32_t dA = trunc(decay(ItemType::BoostAgility, eA));
    const int32_t dS = trunc(decay(ItemType::BoostStrength, eS));
    const int32_t dP = trunc(decay(ItemType::BoostSpirit, eP));
    int32_t value = 1;
    switch (attribute) {
    case SkillAttribute::Slash: value = agility - rA + dA; break;
    case SkillAttribute::Blow: value = strength - rS + dS; break;
    case SkillAttribute::Shoot: value = spirit - rP + dP; break;
    // A skill without an attribute uses the average of the three stats, corrected by the average
    // of the three boost differences.
    case SkillAttribute::None: value = TotalValue3S() / 3 + (dA + dS + dP - rA - rS - rP) / 3; break;
    default: break;
    }
    // The upper limit of 384 is also the divisor in the power formulas, so a parameter's share
    // there never exceeds 1. An attribute not listed above ends up as 1.
    return std::clamp(value, 1, 384);
}

// ---- Weapon and amulet ----

const WeaponData& BattleMember::Weapon()
{
    // The weapon is read once and kept. A fighter without animal data caches None, which the
    // getters below turn into 0 or None.
    if (!cacheWeapon) {
        const std::shared_ptr<AnimalData> ad = Data();
        cacheWeapon = ad ? ad->Weapon() : WeaponData::None();
    }
    return *cacheWeapon;
}

WeaponAttribute BattleMember::weaponAttribute()
{
    return Weapon().IsExist() ? Weapon().Attribute() : WeaponAttribute::None;
}

WeaponStance BattleMember::weaponStance()
{
    return Weapon().IsExist() ? Weapon().Stance() : WeaponStance::None;
}

int32_t BattleMember::weaponHit()
{
    return Weapon().IsExist() ? Weapon().Hit() : 0;
}

int32_t BattleMember::weaponCritical()
{
    return Weapon().IsExist() ? Weapon().Critical() : 0;
}

int32_t BattleMember::weaponDodge()
{
    return Weapon().IsExist() ? Weapon().Dodge() : 0;
}

int32_t BattleMember::weaponRarity()
{
    return Weapon().IsExist() ? Weapon().Rarity() : 0;
}

int32_t BattleMember::weaponPower()
{
    // The enchant and the event flag both go into the power, so the result is computed anew on
    // each call, even though the weapon is cached.
    return WeaponData::GetPower(Weapon(), Enchant().get(), isEvent());
}

int32_t BattleMember::weaponDefense()
{
    return WeaponData::GetDefense(Weapon(), Enchant().get(), isEvent());
}

ItemData BattleMember::Amulet() const
{
    HumanData* hd = GetHuman();
    // An amulet counts only outside PvP, for a fighter with human data, and only with an effect
    // above 0. Callers can take an effect of 0 as no amulet.
    if (isPvp() || hd == nullptr) {
        return ItemData::None();
    }
    ItemData hand = hd->HandItem();
    if (hand.IsExist() && hand.IsAmulet() && hand.EffectValue() > 0) {
        return hand;
    }
    return ItemData::None();
}

float BattleMember::amuletEffect() const
{
    const ItemData amulet = Amulet();
    return amulet.IsExist() ? amulet.EffectValue() : 0.0f;
}

bool BattleMember::RemoveAmulet()
{
    HumanData* hd = GetHuman();
    if (isPvp() || hd == nullptr) {
        return false;
    }
    // The item is copied before the hand is emptied, because its id is still needed to take one
    // piece from the stock. Unlike Amulet(), this accepts an amulet whose effect is 0.
    const ItemData hand = hd->HandItem();
    if (!hand.IsExist() || !hand.IsAmulet()) {
        return false;
    }
    hd->RemoveHandItem(true);
    hd->AddItem(hand.Id(), -1);
    return true;
}

// ---- HP, CP, SP ----

int32_t BattleMember::MaxHP() const
{
    const float effect = amuletEffect();
    // The effect is a percentage: 20 turns a maxHP of 500 into 600. Since the amulet is read on
    // every call, the limit falls as soon as it is removed.
    if (effect > 0) {
        return trunc((1.0f + effect / 100.0f) * static_cast<float>(maxHP));
    }
    return maxHP;
}

void BattleMember::SetNowHP(int32_t value)
{
    // The inner max keeps the upper bound from dropping below 0, which std::clamp requires. The
    // change flag is raised only when the value really moves.
    const int32_t next = std::clamp(value, 0, std::max(0, MaxHP()));
    if (next != nowHP) {
        nowHP = next;
        BattleData::SetIsChanged(true);
    }
}

float BattleMember::nowHPPersentF() const
{
    const int32_t max = MaxHP();
    // No HP or no maximum gives 0, which also avoids a division by zero.
    if (nowHP < 1 || max < 1) {
        return 0.0f;
    }
    return std::clamp(static_cast<float>(nowHP) / static_cast<float>(max), 0.0f, 1.0f);
}

int32_t BattleMember::nowHPPersent() const
{
    return trunc(100.0f * nowHPPersentF());
}

int32_t BattleMember::MaxCP()
{
    // Humans have at least 24 CP. With all three stats at 200 the formula gives 1000 / 50 = 20, so
    // a human has 24 and a monster 20; a weapon with 5 CP makes it 25 for both.
    const int32_t base = IsHuman() ? 24 : 0;
    int32_t value = (strength + agility + 3 * spirit) / 50;
    if (Weapon().IsExist()) {
        value += Weapon().Cp();
    }
    return std::max(base, value);
}

void BattleMember::SetNowCP(int32_t value)
{
    const int32_t next = std::clamp(value, 0, std::max(0, MaxCP()));
    if (next != nowCP) {
        nowCP = next;
        BattleData::SetIsChanged(true);
    }
}

int32_t BattleMember::RecoveryCP()
{
    const int32_t max = MaxCP();
    if (nowCP >= max) {
        return 0;
    }
    const float g = decay(ItemType::RecoveryCp, enchantEffectValue(ItemType::RecoveryCp));
    // Three quarters of the maximum come back, plus the decayed enchant in percentage points.
    const int32_t amount = trunc((g + 75.0f) / 100.0f * static_cast<float>(max));
    SetNowCP(nowCP + amount);
    // This is the computed amount, not the gain after clamping: at 20 of 24 CP without an enchant
    // it returns 18, though only 4 fit.
    return amount;
}

void BattleMember::SetNowSP(int32_t value)
{
    const int32_t next = std::clamp(value, 0, std::max(0, maxSP));
    if (next != nowSP) {
        nowSP = next;
        BattleData::SetIsChanged(true);
    }
}

void BattleMember::AddSP(int32_t value)
{
    const std::shared_ptr<AnimalData> ad = Data();
    // SP moves only for a fighter with a special skill set. AddCombo empties the gauge through
    // here as well, with a negative value.
    if (ad && ad->IsSetSPSkill()) {
        SetNowSP(nowSP + value);
    }
}

// ---- Attack and defence ----

int32_t BattleMember::getAttackPower(const SkillData& skill, int32_t comboCount)
{
    if (!skill.IsExist()) {
        return 0;
    }
    // This attack grows with the HP already lost and ignores weapon, stats, combo and amulet: an
    // effect of 0.5 with 100 of 400 HP left gives 150. The condition looks at the current combo
    // step, not only at the skill passed in.
    if (skill.Type() == SkillType::Destruct && isEnableDestruct()) {
        return trunc(skill.EffectValue() * static_cast<float>(maxHP - nowHP));
    }
    float e = isEvent() ? skill.EventEffectValue() : skill.EffectValue();
    // A skill without a positive effect counts as 1, so the sum below never drops out through it.
    if (e <= 0) {
        e = 1.0f;
    }
    const auto p = static_cast<float>(getSkillAttributeParam(skill.Attribute()));
    auto w = static_cast<float>(std::max(1, weaponPower()));
    // The bonus is a percentage, so 20 makes the factor 1.2.
    const float c = 1.0f + static_cast<float>(GetComboBonus(comboCount, true)) / 100.0f;
    const auto r = static_cast<float>(randomPowerCorrect);
    float power = 0;
    if (!isPvp()) {
        float q = p / 384.0f;
        // High parameters count for less: above 270 each point is worth half, above 300 a tenth.
        // 280 counts as 275 and 320 as 287; the pieces meet at 270 and at 285, so there is no
        // jump.
        if (p > 300) {
            q = ((p - 300.0f) * 0.1f + 285.0f) / 384.0f;
        } else if (p > 270) {
            q = ((p - 270.0f) * 0.5f + 270.0f) / 384.0f;
        }
        // The share is squared, so half the maximum parameter gives a quarter of the power.
        power = c * q * q * (e + w + r);
    } else {
        // In PvP the parameter is added instead of multiplied, which flattens differences in
        // stats, and a special skill counts the weapon five times.
        if (skill.IsSpSkill()) {
            w *= 5.0f;
        }
        power = pvpBoostValue() * (c * (p / 5.0f + (e + w + 1.1f * r))) * 0.5f;
    }
    int32_t result = std::max(0, trunc(power));
    // The amulet is applied to the whole number already reached. It has no part in PvP, where
    // amuletEffect() is 0.
    if (const float effect = amuletEffect(); effect > 0) {
        result = trunc((1.0f + effect / 100.0f) * static_cast<float>(result));
    }
    return result;
}

int32_t BattleMember::getDefensePower(const SkillData& skill, int32_t defenseParam)
{
    const auto w = static_cast<float>(std::max(1, weaponDefense()));
    float e = 0;
    if (skill.IsExist()) {
        // Only guarding steps add their own value to the armour; for any other step e stays 0 and
        // the weapon's defence stands alone. AttackGuard keeps its defensive value in the second
        // effect.
        if (skill.Type() == SkillType::Guard || skill.Type() == SkillType::Scapegoat) {
            e = isEvent() ? skill.EventEffectValue() : skill.EffectValue();
        } else if (skill.Type() == SkillType::AttackGuard) {
            e = skill.EffectValue2();
        }
    }
    const auto d = static_cast<float>(defenseParam);
    // Outside PvP the parameter scales everything: 192 with an effect of 30 and a weapon defence
    // of 10 gives 0.5 * 40 = 20. In PvP it is a small addend and the effect counts double.
    const float power = !isPvp() ? d / 384.0f * (e + w) : (d / 20.0f + (2.0f * e + w)) * pvpBoostValue();
    int32_t result = std::max(0, trunc(power));
    if (const float effect = amuletEffect(); effect > 0) {
        result = trunc((1.0f + effect / 100.0f) * static_cast<float>(result));
    }
    return result;
}

int32_t BattleMember::Damage(int32_t attackPower, SkillAttribute attackAttribute, float criticalEnhance)
{
    const SkillData s = CurrentCombo();
    SkillAttribute defenseAttribute = WeaponAttributeExt::GetSkillAttribute(weaponAttribute());
    int32_t parameter = 0;
    // A guarding step defends with its own attribute and the matching stat. Otherwise the weapon
    // decides the attribute and the average of the stats is used.
    if (s.IsExist() && s.IsGuard()) {
        defenseAttribute = s.Attribute();
        parameter = getSkillAttributeParam(s.Attribute());
    } else {
        parameter = getSkillAttributeParam(SkillAttribute::None);
    }
    const int32_t d = getDefensePower(s, parameter);
    const SkillData::AttributeBonusType bonus = SkillData::GetAttributeBonusType(attackAttribute, defenseAttribute);
    const float m = bonusFactor(bonus, 1.2f, 0.8f, 1.0f);
    // The attribute factor acts on the attack before defence is subtracted: 100 with Up against a
    // defence of 50 gives 120 - 50 = 70. At least 1 remains however strong the defence.
    const int32_t base = std::max(1, trunc(m * static_cast<float>(attackPower) - static_cast<float>(d)));
    int32_t value = 0;
    bool halved = false;
    if (isPvp()) {
        // With a base of 70 and an attack of 100 this gives (70 + 10) / 2 = 40.
        value = (base + attackPower / 10) / 2;
    } else {
        const int32_t a = TotalValue3S() / 3;
        // A second part bypasses defence and shrinks as the defender's average grows: an attack of
        // 100 against an average of 125 adds 20 to the base. The test avoids dividing by zero.
        value = (a != 0 ? attackPower * 25 / a : 0) + base;
        // A human whose current step is a special skill takes half the damage outside PvP and
        // matches, with a shield effect to show it.
        if (!isMatch() && IsHuman() && s.IsExist() && s.IsSpSkill()) {
            createEffect(*this, "shield02", 0);
            halved = true;
        }
    }
    if (criticalEnhance > 0) {
        value = trunc(static_cast<float>(value) * criticalEnhance);
    }
    const double half = halved ? 0.5 : 0.0;
    // Rounding up keeps a halved hit from vanishing: 91 becomes 46 and 1 stays 1.
    const auto final = static_cast<int32_t>(std::ceil((1.0 - half) * static_cast<double>(value)));
    // The one-argument overload changes HP and SP; everything before it only computes the number.
    const int32_t dealt = Damage(final);
    if (bonus == SkillData::AttributeBonusType::Up) {
        showWeakness(attackAttribute);
    }
    return dealt;
}

int32_t BattleMember::Damage(int32_t damage)
{
    // Each hit costs at least 1 HP. The returned amount is not cut to the HP that was left, so it
    // can be larger than the real loss.
    const int32_t amount = std::max(1, damage);
    AddHP(-amount);
    // Only a survivor gains SP. The square root favours many small hits over one big one: 100
    // damage without an enchant gives 10 * 1.5 = 15 outside PvP, while 400 gives only 30.
    if (IsAlive()) {
        const float f = isPvp() ? 1.2f : 1.5f;
        const float g = decay(ItemType::BoostAddSp, enchantEffectValue(ItemType::BoostAddSp));
        AddSP(trunc(std::fabs(std::sqrt(static_cast<float>(amount)) * (f + g))));
    }
    return amount;
}

int32_t BattleMember::Heal(float skillValue)
{
    if (skillValue <= 0 || IsDead()) {
        return 0;
    }
    // Values up to 1 are a share of MaxHP(), larger ones are points: 0.5 restores half, 50
    // restores 50. The returned amount may exceed what was missing.
    const float value = skillValue <= 1.0f ? static_cast<float>(MaxHP()) * skillValue : skillValue;
    const int32_t amount = trunc(value);
    if (amount > 0) {
        AddHP(amount);
    }
    return amount;
}

// ---- Judgements ----

bool BattleMember::JudgeDodgeAttack(BattleMember& attacker)
{
    const SkillData own = CurrentCombo();
    const SkillData attack = attacker.CurrentCombo();
    // A counter step rules out dodging, which leaves the attack to JudgeCounterAttack, and only a
    // real attack step can be dodged.
    if ((own.IsExist() && own.Type() == SkillType::Counter) || !attack.IsExist() || !attack.IsAttack()) {
        return false;
    }
    const float dodgeValue = own.IsExist() && own.Type() == SkillType::Dodge ? currentComboValue() : 0.0f;
    const SkillAttribute ownAttribute = own.IsExist() ? own.Attribute() : SkillAttribute::None;
    const float factor =
        bonusFactor(SkillData::GetAttributeBonusType(ownAttribute, attack.Attribute()), 1.2f, 0.8f, 1.0f);
    const int32_t a = WeaponParamNow();
    const int32_t b = attacker.WeaponParamNow();
    // Equal weapon parameters give a 5% base chance. The curve is exponential, so a lead of 100
    // gives about 13.6% and a deficit of 100 about 1.8%.
    const auto curve = static_cast<float>(std::exp(static_cast<double>(a - b) * 0.01) * 0.05);
    // A dodge step of 0.5 with factor 1.2, weapon dodge 10 and equal parameters makes 0.6 + 0.1 +
    // 0.05 = 0.75; hit values of 20 and 10 bring it down to 0.45. The cap of 0.9 means no dodge is
    // certain.
    const float chance = std::clamp(dodgeValue * factor + static_cast<float>(weaponDodge()) / 100.0f + curve -
                                        (static_cast<float>(attack.Hit()) / 100.0f +
                                         static_cast<float>(attacker.weaponHit()) / 100.0f),
                                    0.0f, 0.9f);
    return chance >= engine::Random::Value();
}

bool BattleMember::JudgeCounterAttack(BattleMember& attacker)
{
    const SkillData own = CurrentCombo();
    const SkillData attack = attacker.CurrentCombo();
    // Both sides must reach each other, the defender must be in guard, and the attack itself must
    // allow a counter.
    if (!own.IsExist() || own.Type() != SkillType::Counter || !attack.IsExist() || !isGuard ||
        !isInRange(own.Range(), &attacker) || !attacker.isInRange(attack.Range(), this) || !attack.IsCanCounter()) {
        return false;
    }
    const float penalty =
        bonusFactor(SkillData::GetAttributeBonusType(own.Attribute(), attack.Attribute()), 0.4f, 0.0f, 0.2f);
    const int32_t dAvg = TotalValue3S() / 3;
    const int32_t aAvg = attacker.TotalValue3S() / 3;
    // Each point of difference between the averages is worth 0.2 percentage points, so a lead of
    // 50 adds 0.1 to the step's value.
    const float chance =
        std::clamp(0.002f * static_cast<float>(dAvg - aAvg) + currentComboValue() - penalty, 0.0f, 0.9f);
    return chance >= engine::Random::Value();
}

bool BattleMember::isEnableDestruct()
{
    const SkillData step = CurrentCombo();
    // Without chosen targets the skill counts as not ready, so it stays off after initCombo has
    // emptied attackTargets.
    if (!step.IsExist() || step.Type() != SkillType::Destruct || attackTargets.empty()) {
        return false;
    }
    // The second effect is the HP share below which the skill works. HP is cut to whole percents
    // first and the comparison is strict: with 0.5 it works at 49% but not at 50%.
    return step.EffectValue2() > static_cast<float>(trunc(100.0f * nowHPPersentF())) / 100.0f;
}

float BattleMember::attackAnimationSpeed()
{
    // A parameter of 255 gives 1.5 before the limits apply, and a weak fighter starts near 0.75.
    return std::clamp(static_cast<float>(WeaponParamNow()) / 255.0f * 0.75f + 0.75f, attackAnimationSpeedMin,
                      attackAnimationSpeedMax);
}

bool BattleMember::isInRange(SkillRange range, const BattleMember* target) const
{
    const auto r = static_cast<int32_t>(range);
    if (target == nullptr || r < 0 || r > 5) {
        return false;
    }
    const bool isShort = range == SkillRange::ShortSingle || range == SkillRange::ShortAll;
    const bool isMiddle = range == SkillRange::MiddleSingle || range == SkillRange::MiddleAll;
    // Only the enemy side has rows here. An ally's reach depends on the row of the target, an
    // enemy's on the row it stands in itself. Ranges that are neither short nor middle reach
    // everyone.
    if (IsAlly()) {
        if (isShort) {
            return target->IsEnemyFront();
        }
        if (isMiddle) {
            return target->IsEnemyFront() || target->IsEnemyMiddle();
        }
        return true;
    }
    if (isShort) {
        return IsEnemyFront();
    }
    if (isMiddle) {
        return IsEnemyFront() || IsEnemyMiddle();
    }
    return true;
}

void BattleMember::updateComboTarget()
{
    // The old list is cleared before the battle is looked up, so without a battle no stale
    // pointers remain. The entries are plain pointers that do not own the members.
    comboTargets.clear();
    const BattleData* battle = Battle();
    if (battle == nullptr) {
        return;
    }
    for (const auto& m : battle->Members()) {
        if (m.get() != this && m->IsAlive() && (IsAlly() ? m->IsEnemy() : m->IsAlly())) {
            comboTargets.push_back(m.get());
        }
    }
}

// ---- Experience and face ----

void BattleMember::SetParamExp(AnimalData::ParamCode code, int32_t value)
{
    // A negative code turns into a huge index, so the size check below rejects it too.
    const auto i = static_cast<size_t>(code);
    // Experience is kept only outside PvP and for humans; among those, a non-player for whom
    // IsWrapSlotPC() holds is left out.
    if (isPvp() || !IsHuman() || !(IsPlayer() || !IsWrapSlotPC()) || i >= paramExps.size()) {
        return;
    }
    paramExps[i] = value;
}

int32_t BattleMember::GetParamExp(AnimalData::ParamCode code) const
{
    const auto i = static_cast<size_t>(code);
    const int32_t v = i < paramExps.size() ? paramExps[i] : 0;
    if (v < 1) {
        return v;
    }
    const BattleData* battle = Battle();
    const int32_t enemies = battle ? battle->EnemyCount() : 0;
    const int32_t escaped = battle ? battle->EscapeEnemyCount() : 0;
    // This also covers a battle with no enemies, so the division below never has a zero divisor.
    if (escaped >= enemies) {
        return 0;
    }
    // Escaped enemies reduce the experience by their share: 100 with 1 of 4 escaped gives 75. The
    // stored value stays as it is, so the result follows later escapes.
    return trunc(static_cast<float>(v) / static_cast<float>(enemies) * static_cast<float>(enemies - escaped));
}

void BattleMember::addSkillExp(SkillSlot slot, int32_t value)
{
    const auto i = static_cast<size_t>(slot);
    if (isPvp() || !IsHuman() || !(IsPlayer() || !IsWrapSlotPC()) || i >= skillExps.size()) {
        return;
    }
    // Skill experience adds up over the calls, whereas SetParamExp replaces the value.
    skillExps[i] += value;
    BattleData::SetIsChanged(true);
}

int32_t BattleMember::GetSkillExp(SkillSlot slot) const
{
    const auto i = static_cast<size_t>(slot);
    return i < skillExps.size() ? skillExps[i] : 0;
}

bool BattleMember::changeFace(int32_t face)
{
    Animal* actor = ViewObject();
    // Face 0 means no change, and the result tells the caller whether a face was passed on to the
    // actor.
    if (actor == nullptr || !IsHuman() || face == 0) {
        return false;
    }
    actor->ChangeFace(face);
    return true;
}

} // namespace kingdom
