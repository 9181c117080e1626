// ImuData: the imu's own thinking, its meals and droppings, its dungeon mark and its face.
#include "people/kinds/ImuData.h"

#include "behaviour/ActionData.h"
#include "core/util/EngineUtility.h"
#include "master/ItemType.h"
#include "master/Master.h"
#include "master/MasterItem.h"
#include "master/MasterItemLottery.h"
#include "people/citizen/HumanData.h"
#include "talk/TalkData.h"
#include "world/AchievementData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

bool ImuData::EatItem(uint32_t itemId)
{
    // An unknown item is refused before anything is counted. Any item with a row counts as a meal,
    // not only imu food.
    if (Master::GetItemRecord(itemId) == nullptr) {
        return false;
    }
    ++countFood;
    MarkChanged();
    if (const std::shared_ptr<ActionData>& action = GetActionData()) {
        action->SetFinish();
    }
    return true;
}

ItemData ImuData::EatImuFood(uint32_t foodId)
{
    const MasterItem* food = Master::GetItemRecord(foodId);
    if (food == nullptr || food->Type() != ItemType::ImuFood) {
        return ItemData::None();
    }
    // The food's effect value is used as the lottery id. A drawn row with a count of 0 means
    // nothing was won.
    const MasterItemLottery* row = Master::GetItemLotteryResult(food->EffectId(), false);
    if (row == nullptr || row->Num() == 0) {
        return ItemData::None();
    }
    return ItemData(row->ItemId(), row->Num());
}

bool ImuData::npcSystemThink()
{
    // Repeated on every think, so an imu that got its owner without SetOwner completes the
    // achievement too.
    if (IsOwner(WorldData::PlayerData())) {
        if (const std::shared_ptr<AchievementData>& achievement = WorldData::Achievement()) {
            achievement->SetComplete(AchievementData::Kind::FirstPet);
        }
    }
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const GameDate* now = info && info->Today() ? info->Today().get() : nullptr;
    if (now == nullptr) {
        return false;
    }
    if (now->IsNight()) {
        // Returning true keeps a sleeping imu from getting an ordinary action. One that is
        // elsewhere is sent to its bed area first and can fall asleep on a later think, once it is
        // there.
        if (IsSleeping()) {
            return true;
        }
        const AreaName bed = BedArea();
        return NowArea() == bed ? StartSleep() : setActionData(bed);
    }
    if (!now->IsAfternoon() && !now->IsEvening()) {
        return false;
    }
    const std::shared_ptr<HumanData> owner = GetOwner();
    // A talk already held today ends the search, which limits the visits to one a day.
    if (!owner || !owner->IsLiving() || IsAlreadyTalk(owner.get(), false)) {
        return false;
    }
    // The imu seeks its owner out far more readily when the owner stands beside it.
    const int32_t chance = owner->NowArea() == NowArea() ? 90 : 40;
    // With a chance of 40 a remainder of 39 still starts the walk and 40 does not; in the owner's
    // area, 89 is the last that does.
    if (EngineUtility::Random() % 100 < chance) {
        return StartTalkMove(owner.get());
    }
    return false;
}

void ImuData::SetDungeonFlag(bool on)
{
    if (on) {
        setBasicFlags(static_cast<uint32_t>(animalFlags::Dungeon) | static_cast<uint32_t>(animalFlags::NeedSaveBattle));
    } else {
        // Read before the flag is cleared, because afterwards IsDungeon() could no longer tell. An
        // imu that was not in a dungeon keeps its current action. NeedSaveBattle is not cleared
        // here.
        const bool was = IsDungeon();
        clrBasicFlags(static_cast<uint32_t>(animalFlags::Dungeon));
        if (was) {
            ResetAction();
        }
    }
    MarkChanged();
    setDisableSimleSavePC();
}

void ImuData::ChangeFace(int32_t face)
{
    TalkData::ChangeFaceParts(this, face);
}

} // namespace kingdom
