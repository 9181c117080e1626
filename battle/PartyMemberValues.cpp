// PartyManager: a party member's run values: parameters with their boosts, hit and skill points, and the gathered experience.
#include <algorithm>
#include <cstdint>

#include "battle/DungeonData.h"
#include "core/system/GameSystem.h"
#include "events/ScheduleSystem.h"
#include "battle/PartyManager.h"
#include "field/Animal.h"
#include "master/Master.h"
#include "master/MasterDungeon.h"
#include "master/MasterItem.h"
#include "people/being/AnimalData.h"
#include "people/family/BloodData.h"
#include "people/citizen/HumanData.h"
#include "people/profile/PersonalityData.h"
#include "platform/engine/Random.h"
#include "society/FriendInfo.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

using PartyMember = PartyManager::PartyData::PartyMember;
using Code = AnimalData::ParamCode;

namespace {

// Upper bound of a parameter once all boosts are added; GetParamValue clamps to it.
constexpr int32_t LimitParam = 384;

// Picks the pet enchantment that raises a parameter. Codes other than Agility and Strength fall to
// Spirit, so the caller checks the code first, as GetParamValue does.
ItemType petBoostType(Code code)
{
    switch (code) {
    case Code::Agility: return ItemType::BoostPCAgility;
    case Code::Strength: return ItemType::BoostPCStrength;
    default: return ItemType::BoostPCSpirit;
    }
}

// The dungeon category's experience factor of a parameter.
float categoryFactor(MasterDungeon::Categories category, Code code)
{
    using Cat = MasterDungeon::Categories;
    // Each listed category favours one parameter with 1.2, leaves one at 1.0 and cuts one to 0.8.
    // Other categories, and None for a member without a run, change nothing.
    switch (category) {
    case Cat::NorthForest: return code == Code::Agility ? 1.2f : code == Code::Strength ? 1.0f : 0.8f;
    case Cat::Mountain: return code == Code::Agility ? 0.8f : code == Code::Strength ? 1.2f : 1.0f;
    case Cat::OldCity: return code == Code::Agility ? 1.0f : code == Code::Strength ? 0.8f : 1.2f;
    default: return 1.0f;
    }
}

// Guards the places where a plain index becomes a ParamCode. A value that passes lies below
// RewardExpCount and can index rewardExps.
bool isParamCode(Code code)
{
    const auto value = static_cast<int32_t>(code);
    return value >= 0 && value < static_cast<int32_t>(PartyMember::RewardExpCount);
}

} // namespace

// Adds up the creature's own boosted value, the run's status boost if asked for, and the pet's
// enchantment if this is the player. The result lies in 0 to LimitParam; a bad index or a missing
// creature gives 0.
int32_t PartyMember::GetParamValue(int32_t index, bool isStatusBoost) const
{
    const auto code = static_cast<Code>(index);
    const std::shared_ptr<AnimalData> ad = GetAnimal();
    if (!ad || !isParamCode(code)) {
        return 0;
    }
    int64_t value = 0;
    switch (code) {
    case Code::Agility: value = ad->WrapAgilityBoost(); break;
    case Code::Strength: value = ad->WrapStrengthBoost(); break;
    default: value = ad->WrapSpiritBoost(); break;
    }
    const DungeonData* run = party ? party->Data() : nullptr;
    if (isStatusBoost && run && run->IsStatusBoost()) {
        // The effect value is cut to a whole number before it is added: 250 with a boost of 20.7
        // gives 270.
        value += static_cast<int32_t>(run->GetBoostValue(ItemType::StatusBoost));
    }
    // The pet's enchantment counts for the player alone, and applies whether or not the status
    // boost was asked for.
    if (party && ad->IsPlayer()) {
        if (const PartyMember* pet = party->FindImu()) {
            if (const std::shared_ptr<AnimalData> imu = pet->GetAnimal()) {
                value += static_cast<int32_t>(imu->GetEnchantEffectValue(petBoostType(code), false));
            }
        }
    }
    return static_cast<int32_t>(std::clamp<int64_t>(value, 0, LimitParam));
}

int32_t PartyMember::GetTotalValue3S(bool isStatusBoost) const
{
    return GetParamValue(0, isStatusBoost) + GetParamValue(1, isStatusBoost) + GetParamValue(2, isStatusBoost);
}

// Strength weighs three times as much as the other two. The status boost is left out, so using
// such an item in a run does not move the maximum.
int32_t PartyMember::MaxHP() const
{
    if (!GetAnimal()) {
        return 0;
    }
    return (GetParamValue(0, false) + GetParamValue(2, false) + 3 * GetParamValue(1, false)) * 4 / 5;
}

void PartyMember::SetNowHP(int32_t value)
{
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires.
    const int32_t clamped = std::clamp(value, 0, std::max(MaxHP(), 0));
    // An unchanged value returns without touching prevHP, so prevHP holds the value before the
    // last real change.
    if (clamped != nowHP) {
        prevHP = nowHP;
        nowHP = clamped;
        if (const std::shared_ptr<AnimalData> ad = GetAnimal()) {
            if (Animal* actor = ad->ViewObject()) {
                // Comes after nowHP is set, because NowHPPersentF reads it.
                actor->SetWoundedAnimation(NowHPPersentF());
            }
        }
    }
}

void PartyMember::AddHP(int32_t value)
{
    if (value != 0) {
        // The sum is made in 64 bits so that a large change cannot overflow; SetNowHP then cuts it
        // to the range 0 to MaxHP.
        SetNowHP(static_cast<int32_t>(std::clamp<int64_t>(int64_t{nowHP} + value, INT32_MIN, INT32_MAX)));
    }
}

// Works like SetNowHP, with its own previous value, but leaves the actor's animation alone.
void PartyMember::SetNowSP(int32_t value)
{
    const int32_t clamped = std::clamp(value, 0, std::max(MaxSP(), 0));
    if (clamped != nowSP) {
        prevSP = nowSP;
        nowSP = clamped;
    }
}

void PartyMember::AddSP(int32_t value)
{
    if (value != 0) {
        SetNowSP(static_cast<int32_t>(std::clamp<int64_t>(int64_t{nowSP} + value, INT32_MIN, INT32_MAX)));
    }
}

float PartyMember::NowHPPersentF() const
{
    const int32_t max = MaxHP();
    if (nowHP < 1 || max < 1) {
        return 0.0f;
    }
    return std::clamp(static_cast<float>(nowHP) / static_cast<float>(max), 0.0f, 1.0f);
}

// Rounds down: 84 of 256 is 32.8 and gives 32. A living member with 1 of 256 therefore shows 0, so
// 0 percent does not prove that no hit points are left.
int32_t PartyMember::NowHPPersent() const
{
    const int32_t max = MaxHP();
    if (nowHP < 1 || max < 1) {
        return 0;
    }
    return std::clamp(static_cast<int32_t>(static_cast<float>(nowHP) / static_cast<float>(max) * 100.0f), 0, 100);
}

int32_t PartyMember::NowSPPersent() const
{
    const int32_t max = MaxSP();
    if (nowSP < 1 || max < 1) {
        return 0;
    }
    return std::clamp(static_cast<int32_t>(static_cast<float>(nowSP) / static_cast<float>(max) * 100.0f), 0, 100);
}

bool PartyMember::IsVergeOfDeath() const
{
    // The limit is a third rounded down, and reaching it counts: for a maximum of 256 it is 84, so
    // 84 is true and 85 is false.
    return int64_t{MaxHP()} * 33 / 100 >= nowHP;
}

// Scales the amount by the dungeon's category, then adds the run's experience boost on top of the
// scaled amount. Amounts below 1 and bad indexes are ignored.
void PartyMember::AddRewardExp(int32_t index, int32_t value)
{
    const auto code = static_cast<Code>(index);
    if (value < 1 || !isParamCode(code)) {
        return;
    }
    const DungeonData* run = party ? party->Data() : nullptr;
    const MasterDungeon::Categories category = run ? run->Category() : MasterDungeon::Categories::None;
    // The fraction is dropped here, before the boost: 10 strength in a Mountain dungeon becomes
    // 12, and a boost of 50 then adds 6 for 18. An amount of 1 at factor 0.8 becomes 0.
    value = static_cast<int32_t>(static_cast<float>(value) * categoryFactor(category, code));
    int64_t bonus = 0;
    if (run && run->IsExpBoost()) {
        const auto p = static_cast<int32_t>(run->GetBoostValue(ItemType::ExpBoost));
        if (p >= 1) {
            bonus = int64_t{value} * p / 100;
        }
    }
    // The list is created on the first gain; until then GetRewardExp answers 0.
    if (!rewardExps) {
        rewardExps.emplace(RewardExpCount, 0);
    }
    int32_t& gathered = (*rewardExps)[static_cast<size_t>(code)];
    gathered = static_cast<int32_t>(std::clamp<int64_t>(int64_t{gathered} + value + bonus, INT32_MIN, INT32_MAX));
}

int32_t PartyMember::GetRewardExp(int32_t index) const
{
    const auto code = static_cast<Code>(index);
    const auto at = static_cast<size_t>(index);
    return rewardExps && isParamCode(code) && at < rewardExps->size() ? (*rewardExps)[at] : 0;
}

int32_t PartyMember::GetDungeonAbortValue() const
{
    const HumanData* man = GetHuman();
    return man && man->Personality() ? man->Personality()->GetRetireRateDungeon() : 0;
}

// Trap checks include the status boost, unlike MaxHP. All uses the mean of the three rounded down:
// 220 / 3 = 73.
int32_t PartyMember::getTrapParam(TrapParamator paramator) const
{
    switch (paramator) {
    case TrapParamator::Agility: return GetParamValue(0, true);
    case TrapParamator::Strength: return GetParamValue(1, true);
    case TrapParamator::Spirit: return GetParamValue(2, true);
    case TrapParamator::All: return GetTotalValue3S(true) / 3;
    default: return 0;
    }
}

// Returns the trap's effect, or 0 if it was avoided or does nothing. With test set, the effect is
// worked out but not applied; the avoidance roll is still drawn, so a later real call may end
// differently.
int32_t PartyMember::Trap(const MasterTrap& trap, bool test)
{
    const HumanData* man = GetHuman();
    if (!man) {
        return 0;
    }
    if (trap.Paramator() != TrapParamator::Unavoidable) {
        if (trap.Difficulty() == 0) {
            return 0;
        }
        const int32_t p = getTrapParam(trap.Paramator());
        // Equal parameter and difficulty give 50 percent, and luck adds 25. Agility 100 against
        // difficulty 20 gives 130, clamped to 100, which surely avoids the trap.
        const int32_t chance = std::clamp(p + (man->IsLucky() ? 25 : 0) - int32_t{trap.Difficulty()} + 50, 0, 100);
        if (engine::Random::Range(1, 100) <= chance) {
            return 0;
        }
    }
    const DungeonData* run = party ? party->Data() : nullptr;
    const int32_t defense = man->WeaponDefense(run && run->IsEventDungeon());
    const auto truncated = [](float v) {
        // INT32_MAX as a float rounds up to 2^31, which does not fit an int32_t; 128 less is the
        // largest float that does.
        return static_cast<int32_t>(std::clamp(v, static_cast<float>(INT32_MIN), static_cast<float>(INT32_MAX) - 128.0f));
    };
    int32_t result = 0;
    switch (trap.Type()) {
    case TrapType::AddHPVal:
    case TrapType::AddHPPer: {
        const int32_t e = trap.Type() == TrapType::AddHPVal ? truncated(trap.Value())
                                                            : truncated(trap.Value() * static_cast<float>(MaxHP()));
        // Defence takes two thirds of its value off the damage, never more than half of it.
        result = e < 0 ? static_cast<int32_t>(std::min(int64_t{e} / 2, int64_t{e} + 2 * int64_t{defense} / 3)) : e;
        break;
    }
    case TrapType::AddSPVal: result = truncated(trap.Value()); break;
    case TrapType::AddSPPer: result = truncated(trap.Value() * static_cast<float>(GetTotalValue3S(false) / 6 + 75)); break;
    // Here and for a boost item, -1 is a mark that the trap took effect, not an amount; it leaves
    // both kinds of points alone.
    case TrapType::Encounter: result = -1; break;
    case TrapType::BoostItem: {
        const ItemData item(static_cast<uint32_t>(truncated(trap.Value())), 1);
        const MasterItem* row = item.Item();
        if (!row || !row->IsDungeonBoost()) {
            result = 0;
        } else {
            const ItemData carried = run ? run->GetBoostItem(row->Type()) : ItemData();
            result = carried.IsExist() && carried.IsCharges() ? 0 : -1;
        }
        break;
    }
    default: break;
    }
    if (!test && result != 0) {
        if (trap.IsAddHP()) {
            AddHP(result);
        } else if (trap.IsAddSP()) {
            AddSP(result);
        }
    }
    return result;
}

void PartyMember::UpdateRetireRate(bool isKeep)
{
    const std::shared_ptr<AnimalData> ad = GetAnimal();
    if (!ad || ad->IsPlayer()) {
        retireRate = 0;
        return;
    }
    const GameDate* today = WorldData::SaveData() ? WorldData::SaveData()->Today().get() : nullptr;
    // Tested before isKeep, so midnight gives 100 even to a member who is kept on.
    if (today && today->IsMidNight()) {
        retireRate = 100;
        return;
    }
    retireRate = 0;
    if (isKeep) {
        return;
    }
    int32_t s = GetTotalValue3S(false) / 3;
    int32_t c = 0;
    if (const HumanData* man = GetHuman()) {
        const PartyMember* player = party ? party->GetPlayer() : nullptr;
        if (const HumanData* pc = player ? player->GetHuman() : nullptr) {
            if (BloodData::TestSpeakRelation3(man, pc)) {
                c = -30;
            } else if (pc->TestOverFriend(ad.get(), FriendRank::BestFriend)) {
                c = -20;
            }
        }
        const int32_t percent = NowHPPersent();
        if (percent <= 49) {
            const int32_t abort = GetDungeonAbortValue();
            // Grows from 0 at 50 percent to 100 at the member's abort value. With 30 percent left
            // and an abort value of 10 it is 20 / 40 x 100 = 50.
            const float share = static_cast<float>(50 - percent) / static_cast<float>(50 - abort) * 100.0f;
            retireRate = std::clamp(static_cast<int32_t>(std::clamp(share, -1000.0f, 1000.0f)) + c, 0, 100);
        }
    } else if (ad->IsImu()) {
        // Stands in for the parameter mean, from 140 up to 170 as Hungry reaches 2, and pushes the
        // exit rate's part down.
        s = 140 + 15 * std::min<int32_t>(ad->Hungry(), 2);
    }
    const int32_t exitRate = party && party->Data() ? party->Data()->ExitRate() : 0;
    // The stage's exit rate works against the member's mean: 60 against 40 leaves 20, less the
    // draw. A bond with the player, the negative c, lowers this part too.
    const int32_t e = std::clamp(c + exitRate - s - engine::Random::Range(0, 10), 0, 100);
    retireRate = std::max(retireRate, e);
}

// Not a plain getter: a reservation found in the schedule writes 101 into retireRate, above
// anything UpdateRetireRate sets, and it stays until the next update.
int32_t PartyMember::RetireRate() const
{
    const std::shared_ptr<AnimalData> ad = GetAnimal();
    HumanData* man = GetHuman();
    if (ad && man && !ad->IsPlayer()) {
        GameSystem* gs = GameSystem::Instance();
        ScheduleSystem* schedule = gs ? gs->ScheduleManager() : nullptr;
        if (schedule && schedule->TestReserve(man, static_cast<AreaName>(0))) {
            retireRate = 101;
        }
    }
    return retireRate;
}

} // namespace kingdom
