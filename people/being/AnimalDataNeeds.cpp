// AnimalData: the needs of a being (fullness, happiness, fatigue) and its daily reset.
#include "people/being/AnimalData.h"

#include <algorithm>

#include "core/util/EngineUtility.h"
#include "people/citizen/HumanData.h"
#include "talk/TalkData.h"
#include "world/areas/AreaData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Holds fullness, happiness and fatigue inside their ranges and raises the shared changeFlag when
// they are written. Changes of happiness also refresh the two mood flags, which therefore follow
// the number. The fatigue ceiling is not stored but worked out from the current abilities on each
// call, so every fatigue test moves with them. ToZeroImpression is the daily step: it sets
// fullness first, because the fading of happiness reads it, and then handles relations and the
// day's flags.
constexpr int32_t TirednessEmotion = 6;

// m * percent / 100, toward zero.
int32_t percentOf(int32_t max, int32_t percent)
{
    // Widened before multiplying so that a large maximum cannot overflow. 50 percent of 99 is 49
    // and 25 percent is 24.
    return static_cast<int32_t>(int64_t{max} * percent / 100);
}

} // namespace

void AnimalData::SetHungry(int32_t value)
{
    // Clamped before narrowing, since -3 would otherwise wrap to 253 in the unsigned byte.
    hungry = static_cast<uint8_t>(std::clamp(value, 0, limitHungry));
    changeFlag = true;
}

void AnimalData::SetHappy(int32_t value)
{
    happy = static_cast<int8_t>(std::clamp(value, MinHappyValue, MaxHappyValue));
    changeFlag = true;
    updateHappyFlags();
}

int32_t AnimalData::AddHappy(int32_t add)
{
    // The 64-bit sum keeps an extreme amount from overflowing before the clamp. Callers get the
    // resulting total, not the amount added.
    const int64_t sum = int64_t{happy} + add;
    happy = static_cast<int8_t>(std::clamp<int64_t>(sum, MinHappyValue, MaxHappyValue));
    updateHappyFlags();
    changeFlag = true;
    return happy;
}

int32_t AnimalData::AddHappy(HappyData::Type type)
{
    return AddHappy(HappyData::Value(type));
}

// Must run after happy is written. Between the two limits both flags are cleared.
void AnimalData::updateHappyFlags()
{
    if (happy >= HappyRange) {
        setBasicFlags(static_cast<uint32_t>(animalFlags::MaxHappy));
    } else {
        clrBasicFlags(static_cast<uint32_t>(animalFlags::MaxHappy));
    }
    if (happy <= -HappyRange) {
        setBasicFlags(static_cast<uint32_t>(animalFlags::MinHappy));
    } else {
        clrBasicFlags(static_cast<uint32_t>(animalFlags::MinHappy));
    }
    updatePermanencyEffect();
}

// With all three abilities at 30 the sum is 7.5 + 30 + 22.5 = 60, and 60 * 100 / 512 = 11.7 gives
// 11.
int32_t AnimalData::MaxFatigue() const
{
    const float agility = static_cast<float>(AgilityNow());
    const float strength = static_cast<float>(StrengthNow());
    const float spirit = static_cast<float>(SpiritNow());
    const float sum = agility * 0.25f + strength + spirit * 0.75f;
    const float value = sum * 100.0f * (1.0f / 512.0f);
    return static_cast<int32_t>(value);
}

void AnimalData::AddFatigue(int32_t value, bool halvePC)
{
    if (value == 0) {
        return;
    }
    // Only gains are dropped here; negative values still bring fatigue down.
    if (value > 0 && AreaData::IsFomosArea(NowArea())) {
        return;
    }
    // The player's 5 becomes 2, but a gain of 1 is left alone because halving would make it 0.
    if (halvePC && value > 1 && IsPlayer()) {
        value /= 2;
    }
    const int32_t next = static_cast<int32_t>(std::clamp<int64_t>(int64_t{fatiguePoint} + value, 0, MaxFatigue()));
    if (next != fatiguePoint) {
        fatiguePoint = next;
        changeFlag = true;
    }
    // Runs for a gain even when fatigue was already at the maximum and nothing was stored.
    if (value > 0) {
        TalkData::AddEmotionEffect(this, TirednessEmotion, WorldData::IsTalk());
    }
}

void AnimalData::ClearFatigue()
{
    if (IsPlayer() && fatiguePoint != 0) {
        fatiguePoint = 0;
        changeFlag = true;
    }
}

bool AnimalData::IsFatigueHalf() const
{
    return fatiguePoint >= percentOf(MaxFatigue(), 50);
}

bool AnimalData::IsFatigue80Per() const
{
    return fatiguePoint >= percentOf(MaxFatigue(), 50);
}

bool AnimalData::IsFatigueMax() const
{
    return fatiguePoint >= MaxFatigue();
}

// In view, a being below half is never tired; out of view that limit is a quarter. From 90 percent
// on the answer is certain, and in between the chance grows with fatigue.
bool AnimalData::IsFatigueNPC() const
{
    const int32_t max = MaxFatigue();
    if (IsView() && fatiguePoint < percentOf(max, 50)) {
        return false;
    }
    if (fatiguePoint < percentOf(max, 25)) {
        return false;
    }
    if (fatiguePoint >= percentOf(max, 90)) {
        return true;
    }
    return fatiguePoint >= EngineUtility::RangeRandom(0, max);
}

// With a maximum of 99, fatigue 79 to 88 uses the limit 50, 89 to 98 uses 75, and 99 uses 100.
// Below 79 no draw is made.
bool AnimalData::TestFatigueByGather() const
{
    const int32_t max = MaxFatigue();
    if (fatiguePoint < percentOf(max, 80)) {
        return false;
    }
    int32_t limit = 100;
    if (fatiguePoint < percentOf(max, 90)) {
        limit = 50;
    } else if (fatiguePoint < max) {
        limit = 75;
    }
    return EngineUtility::RangeRandom(0, 100) <= limit;
}

// A hungry citizen at zero or below keeps its mood. Otherwise the cast cuts toward zero, so -50
// becomes -47 and 1 becomes 0.
void AnimalData::updateZeroHappy()
{
    if (GetHuman() != nullptr && IsHungry() && happy <= 0) {
        return;
    }
    SetHappy(static_cast<int32_t>(static_cast<float>(happy) * 0.95f));
}

void AnimalData::ToZeroImpression()
{
    if (WorldData::IsMakingInitialData()) {
        SetHungry(limitHungry);
    } else {
        // Sixteen is one more than full, so even 15 ends at -1 and is clamped to 0.
        SetHungry(hungry - 16);
    }
    updateZeroHappy();
    if (friendInfos) {
        changeFlag = true;
        for (FriendInfo& info : *friendInfos) {
            info.ToZero();
        }
        // Sorted once after the loop, because reordering the list inside it would disturb the
        // iteration.
        sortFriends(0);
    }
    SetisRivalHourEnd(false);
    clrBasicFlags(static_cast<uint32_t>(animalFlags::StopWalk));
}

} // namespace kingdom
