// FishingData: the bite draw of an attempt and the outcome of a non-player citizen's catch.
#include "economy/FishingData.h"

#include "core/util/EngineUtility.h"
#include "master/Master.h"
#include "master/MasterFish.h"
#include "master/MasterFishLottery.h"
#include "people/citizen/HumanData.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"
#include "world/areas/ZoneData.h"

namespace kingdom {

const MasterFish* FishingData::LotteryFish()
{
    // The flag is tested and not the pointer, so an attempt that drew no fish is not drawn again.
    if (drawn) {
        return lotteryFish;
    }
    // Set before the checks, so an attempt that fails them stays without a fish even if bait turns
    // up later.
    drawn = true;
    const std::shared_ptr<class HumanData> humanData = HumanData();
    if (!humanData) {
        return nullptr;
    }
    const ItemData bait = humanData->FishingBaitItem();
    const auto& info = WorldData::SaveData();
    if (!bait.IsExist() || !info || !info->Today()) {
        return nullptr;
    }
    // Place and date set the chance of a hit, and the hit or miss picks which rows of the bait's
    // lottery apply.
    const int32_t hitValue = ZoneData::GetFishingHitValue(humanData->NowArea(), *info->Today());
    const bool hit = humanData->HitOrMiss(hitValue);
    const auto lotteryId = static_cast<uint32_t>(EngineUtility::FloatToInt(bait.EffectValue()));
    const MasterFishLottery* row = Master::GetFishLotteryResult(
        lotteryId, hit ? MasterFishLottery::LotteryAttribute::Hit : MasterFishLottery::LotteryAttribute::Miss);
    lotteryFish = row ? Master::GetFishRecord(row->FishId()) : nullptr;
    return lotteryFish;
}

FishingData::Result FishingData::GetResult()
{
    // This overrides even a stored result, and neither draws a fish nor stores the failure.
    if (WorldData::IsDailyAngel()) {
        return Result::Failed;
    }
    if (result != Result::None) {
        return result;
    }
    const MasterFish* fish = LotteryFish();
    if (!fish) {
        return Result::None;
    }
    if (fish->Hp() == 0) {
        return Result::Success;
    }
    const std::shared_ptr<class HumanData> humanData = HumanData();
    // No outcome is worked out for the player; he gets None unless SetResult stored one.
    if (!humanData || humanData->IsPlayer()) {
        return Result::None;
    }
    const int32_t tensionMax = humanData->FishingTensionMax();
    // Keeps the division below from a zero or negative divisor.
    if (tensionMax <= 0) {
        return Result::None;
    }
    // The line holds when the fish, less three times its pull, is at most the line tension.
    const int64_t strength = int64_t{fish->Hp()} - 3 * int64_t{fish->Tension()};
    // With 100 Hp, pull 20 and line tension 50, the ratio is (100 - 60) / 50 = 0.8 and the fish is
    // landed; with pull 10 it is 1.4 and the fish is lost.
    const float ratio = static_cast<float>(strength) / static_cast<float>(tensionMax);
    result = ratio <= 1.0f ? Result::Success : Result::Failed;
    return result;
}

} // namespace kingdom
