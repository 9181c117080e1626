// AnimalData: the three abilities (experience, levels, the rival catch-up), their enchant boosts,
// the enchant record of citizens and imus, and the shown (wrap) values.
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "battle/WeaponAttributeExt.h"
#include "core/resources/SystemText.h"
#include "core/util/EngineUtility.h"
#include "core/util/EnumUtility.h"
#include "economy/EnchantData.h"
#include "economy/ItemData.h"
#include "master/Master.h"
#include "master/MasterExp.h"
#include "core/resources/SystemTextExt.h"
#include "people/being/AnimalData.h"
#include "people/citizen/HumanData.h"
#include "society/CompanyData.h"
#include "society/RivalData.h"
#include "world/AchievementData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using ParamCode = AnimalData::ParamCode;
using Condition = AchievementData::Condition;

// Turns gained experience into levels for three abilities and reads boosts from an enchantment
// record the animal holds. The bulk methods split a total and feed AddParamExp, which passes the
// raw amount on to the active human, applies the human's own boost, and lets Param::AddExp do the
// level arithmetic. Level gains then trigger an effect and, for the player, achievement counts.
// Codes are range-checked before they index the parallel arrays, because the cast here checks
// nothing. Changes to experience, day flags or the record are flagged through MarkChanged.
size_t index(ParamCode code) { return static_cast<size_t>(code); }

bool validCode(ParamCode code) { return static_cast<int32_t>(code) >= 0 && static_cast<int32_t>(code) <= 2; }

// These four tables share one index, the numeric ParamCode, so their entries must stay in the same
// order as the enum.
constexpr std::array<ItemType, 3> boostTypes{ItemType::BoostAgility, ItemType::BoostStrength, ItemType::BoostSpirit};
constexpr std::array<const char*, 3> levelupEffects{"upagi", "upstr", "upspr"};
constexpr std::array<SystemText, 3> paramTexts{SystemText::Agility, SystemText::Strength, SystemText::Spirit};
constexpr std::array<Condition, 3> paramConditions{Condition::Speed, Condition::Stamina, Condition::Spirit};

// The boost item's effect of a set, cut toward zero; 0 without a set or for an unknown code.
int32_t boostOf(const EnchantData* set, ParamCode code)
{
    if (!set || !validCode(code)) {
        return 0;
    }
    return static_cast<int32_t>(set->GetEffectValue(boostTypes[index(code)]));
}

} // namespace

// ---- One ability ----

int32_t AnimalData::Param::getNextExp(int32_t level) const
{
    if (level > 254) {
        return limitOverExp;
    }
    if (level < 0) {
        return 0;
    }
    const MasterExp* row = Master::GetExpRecord(MasterExp::ParamId, level);
    if (!row) {
        return 0;
    }
    return level >= Max ? row->NextExp() * 2 : row->NextExp();
}

// Rebuilds the lifetime sum from the level costs plus the current remainder. The costs depend on
// the present Max, so changing Max also changes this total.
int32_t AnimalData::Param::TotalExp() const
{
    // Summed in 64 bits so that many large costs cannot overflow before the final clamp.
    int64_t sum = Exp;
    for (int32_t level = 0; level < Now; ++level) {
        sum += getNextExp(level);
    }
    return static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Returns the number of levels gained. With Exp 5, amount 20 and costs 10 then 12, Exp goes 25,
// 15, 3 and the result is 2.
int32_t AnimalData::Param::AddExp(int32_t amount)
{
    if (amount <= 0 || Now > 254) {
        return 0;
    }
    Exp = static_cast<int32_t>(std::min<int64_t>(int64_t{Exp} + amount, std::numeric_limits<int32_t>::max()));
    int32_t levels = 0;
    while (Exp >= 1) {
        const int32_t cost = getNextExp(Now);
        // A cost below 1 must end the loop, since subtracting it would never use up Exp.
        if (cost < 1 || Exp < cost) {
            break;
        }
        Exp -= cost;
        ++Now;
        ++levels;
        if (Now >= LimitLevel) {
            // Experience left over on reaching LimitLevel is dropped.
            Exp = 0;
            break;
        }
    }
    MarkChanged();
    return levels;
}

void AnimalData::Param::InheritParents(const Param& mother, const Param& father)
{
    const int32_t r = EngineUtility::RangeRandom(0, 1000);
    const int32_t higher = std::max(mother.Now, father.Now);
    // The bonus comes from the higher current level, while the base below is one parent's Max. A
    // level of 109 gives 0, 110 gives 1 and 137 gives 3.
    const int32_t bonus = higher > 109 ? (higher - 100) / 10 : 0;
    const int32_t base = r < 500 ? mother.Max : father.Max;
    Max = static_cast<uint16_t>(std::clamp(std::min(base + bonus, limitPrivate), 0, 255));
}

// ---- Reading the abilities ----

AnimalData::ParamCode AnimalData::Best3S() const
{
    ParamCode best = ParamCode::Agility;
    for (ParamCode code : ParamCodes) {
        // The strict comparison lets the earlier ability win a tie.
        if (param[index(code)].Now > param[index(best)].Now) {
            best = code;
        }
    }
    return best;
}

int32_t AnimalData::MinValue3S() const
{
    int32_t value = 0;
    for (const Param& p : param) {
        if (value < 1 || value > p.Now) {
            value = p.Now;
        }
    }
    return value;
}

std::optional<std::string> AnimalData::GetParamText(ParamCode code)
{
    return validCode(code) ? SystemTextExt::GetText(paramTexts[index(code)]) : std::nullopt;
}

// ---- Experience and levels ----

void AnimalData::AddParamExp(ParamCode code, int32_t amount)
{
    if (!validCode(code)) {
        return;
    }
    if (IsPlayer()) {
        const std::shared_ptr<HumanData> other = WorldData::PeekActiveHuman();
        // The recipient is never the player, so its own call does not forward again. It gets the
        // amount before this animal's boost is applied.
        if (other && !other->IsPlayer()) {
            other->AddParamExp(code, amount);
        }
    }
    const HumanData* man = GetHuman();
    if (man) {
        amount = man->GetExpBoost3S(code, amount);
    }
    if (param[index(code)].AddExp(amount) > 0) {
        levelupEffect(code);
        updateAchivement3S(code);
        return;
    }
    if (!man || IsPlayer()) {
        return;
    }
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    if (!companys || !companys->Rivals || !companys->Rivals->IsFightRival(man)) {
        return;
    }
    const HumanData* player = WorldData::PlayerData();
    // isRivalHourEnd() marks the part of the day as used, so it has to stay last: the cheaper
    // tests must pass before that one chance is spent.
    if (!player || TotalValue3S() >= player->TotalValue3S() || isRivalHourEnd()) {
        return;
    }
    const ParamCode drawn = EnumUtility::Random<ParamCode>();
    Param& ability = param[index(drawn)];
    // Adds just the missing experience: with 30 of 100 collected, 70 is added.
    if (ability.Now < ability.Max && ability.AddExp(ability.NextExp() - ability.Exp) > 0) {
        levelupEffect(drawn);
    }
}

void AnimalData::AddParamLevel(ParamCode code, int32_t levels)
{
    if (!validCode(code)) {
        return;
    }
    while (levels > 0) {
        const Param& ability = param[index(code)];
        const int32_t missing = ability.NextExp() - ability.Exp;
        if (missing < 1) {
            break;
        }
        const uint16_t before = ability.Now;
        // Going through AddParamExp keeps sharing, boosts and effects in play, so the amount that
        // arrives may differ from the gap. The comparison of Now below stops the loop when a round
        // brings no level.
        AddParamExp(code, missing);
        --levels;
        if (param[index(code)].Now == before) {
            break;
        }
    }
    updateAchivement3S(code);
}

void AnimalData::AddAllParamExp(int32_t total)
{
    if (total < 3) {
        return;
    }
    for (ParamCode code : ParamCodes) {
        // Integer division drops the remainder: 100 gives 33 to each ability.
        AddParamExp(code, total / 3);
    }
}

void AnimalData::AddAllParamExpFromWeapon(int32_t total)
{
    if (total < 1) {
        return;
    }
    for (ParamCode code : ParamCodes) {
        if (const int32_t exp = GetParamExpFromWeapon(code, total); exp > 0) {
            AddParamExp(code, exp);
        }
    }
}

int32_t AnimalData::GetParamExpFromWeapon(ParamCode code, int32_t total) const
{
    if (total < 1) {
        return 0;
    }
    // A total of 100 gives 50 to the ability matching the weapon and 25 to each other one. A total
    // of 3 gives 1 and 0, and the caller skips the zero.
    return WeaponAttributeExt::GetParamCode(WeaponAttribute()) == code ? total / 2 : total / 4;
}

void AnimalData::levelupEffect(ParamCode code)
{
    if (validCode(code)) {
        AddEffectToTop(levelupEffects[index(code)]);
    }
}

void AnimalData::updateAchivement3S(ParamCode code)
{
    if (!IsPlayer() || !validCode(code)) {
        return;
    }
    if (const std::shared_ptr<AchievementData>& achievement = WorldData::Achievement()) {
        achievement->UpdateCount(paramConditions[index(code)], 1);
        achievement->UpdateCount(Condition::All3S, 1);
    }
}

// Tests and claims in one step: the first call in a part of the day sets its flag and returns
// false, later ones return true until the flag is cleared.
bool AnimalData::isRivalHourEnd()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    if (!info || !info->Today()) {
        return true; // without a date there is no part of the day to use
    }
    const auto hour = static_cast<uint32_t>(info->Today()->ValueHour());
    // Relies on the four flags being neighbouring bits in the order of the hour value.
    const uint32_t flag = static_cast<uint32_t>(animalFlags::RivalMorning) << hour;
    if (chkBasicFlags(flag)) {
        return true;
    }
    setBasicFlags(flag);
    MarkChanged();
    return false;
}

// Only false has an effect: it clears all four flags, making every part of the day available
// again.
void AnimalData::SetisRivalHourEnd(bool value)
{
    if (value) {
        return;
    }
    clrBasicFlags(static_cast<uint32_t>(animalFlags::RivalMorning) | static_cast<uint32_t>(animalFlags::RivalAfternoon) |
                  static_cast<uint32_t>(animalFlags::RivalEvening) | static_cast<uint32_t>(animalFlags::RivalNight));
    MarkChanged();
}

// ---- Boosts and enchantments ----

int32_t AnimalData::ParamBoost(ParamCode code) const
{
    return IsEquipEnchant() ? boostOf(enchantData.get(), code) : 0;
}

bool AnimalData::IsEquipEnchant() const
{
    return enchantData && enchantData->IsEquipEnchantOrSphere();
}

int32_t AnimalData::LimitEquipEnchant() const
{
    return enchantData ? enchantData->LimitEquip() : defaultLimitEquipEnchant();
}

// Only ever raises the limit: 2 with a default of 5 gains 3, while 7 stays 7.
void AnimalData::CorrectLimitEquipEnchant()
{
    if (!enchantData) {
        return;
    }
    const int32_t wanted = defaultLimitEquipEnchant();
    if (enchantData->LimitEquip() < wanted) {
        enchantData->AddLimitEquip(wanted - enchantData->LimitEquip());
    }
}

// Stores its own copy, so the caller keeps ownership of the argument. Null is refused rather than
// clearing the record, and an equal record returns false without marking a change.
bool AnimalData::SetEnchant(const EnchantData* record)
{
    if (!record || !(IsHuman() || tribe == TribeCode::Imu) || EnchantData::IsEqual(enchantData.get(), record)) {
        return false;
    }
    enchantData = std::make_shared<EnchantData>(*record);
    MarkChanged();
    return true;
}

ItemData AnimalData::GetEquipEnchant(int32_t slot) const
{
    if (enchantData) {
        if (const EnchantData::EquipData* eq = enchantData->GetEquip(slot); eq && EnchantData::ItemExist(eq->Item)) {
            return eq->Item;
        }
    }
    return ItemData::None();
}

// The player's record is left alone. For others, LimitEquipEnchant falls back to the default
// afterwards.
void AnimalData::RemoveEnchantAll()
{
    if (!IsPlayer() && enchantData) {
        enchantData.reset();
        MarkChanged();
    }
}

// Unlike ParamBoost, this does not ask IsEquipEnchant first.
int32_t AnimalData::WrapParamBoost(ParamCode code) const
{
    return boostOf(WrapEnchant().get(), code);
}

} // namespace kingdom
