// AutoCollectionManager: the action test, the switch, the wait counter and the automatic starts of the player's gathering.
#include "behaviour/AutoCollectionManager.h"

#include "battle/BattleData.h"
#include "field/Animal.h"
#include "platform/engine/Transform.h"
#include "people/citizen/HumanData.h"
#include "server/features/PremiumData.h"
#include "world/areas/AreaData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using Code = ActionData::ActionCode;
using Tag = WorldData::Tag;

// The zone tag each gathering action works at.
bool tagOfAction(Code code, Tag tag)
{
    // Each code matches exactly one tag, so mining in a zone tagged Plant gives false, and a code
    // outside these four starts nothing in any zone.
    switch (code) {
    case Code::PickFree:
        return tag == Tag::Plant;
    case Code::Mine:
        return tag == Tag::Mine;
    case Code::Herb:
        return tag == Tag::Herb;
    case Code::RiverCollect:
        return tag == Tag::RiverCollect;
    default:
        return false;
    }
}

} // namespace

bool AutoCollectionManager::TestAction(const HumanData* citizen)
{
    // The null check lets callers pass WorldData::PlayerData() without testing it first.
    if (citizen == nullptr || !citizen->IsPlayer()) {
        return false;
    }
    switch (citizen->ViewAction()) {
    case Code::PickFree:
    case Code::Mine:
    case Code::Herb:
    case Code::RiverCollect:
        return true;
    default:
        return false;
    }
}

bool AutoCollectionManager::IsEnableAutoCollection()
{
    // Only the flag is stored. Membership and action are read anew on each call, so losing either
    // one pauses the feature without clearing the flag.
    return isEnableFlag && PremiumData::IsPremium() && TestAction(WorldData::PlayerData());
}

void AutoCollectionManager::SetEnable(const HumanData* citizen)
{
    if (citizen != nullptr && citizen->IsPlayer()) {
        isEnableFlag = true;
        waitAutoCollecting = 0;
    }
}

void AutoCollectionManager::Cancel(const HumanData* citizen)
{
    if (citizen != nullptr && citizen->IsPlayer()) {
        isEnableFlag = false;
        waitAutoCollecting = 0;
    }
}

bool AutoCollectionManager::testWaitCounter()
{
    const HumanData* player = WorldData::PlayerData();
    if (player == nullptr) {
        return false;
    }
    const Animal* actor = player->ViewObject();
    const engine::Vector3 now = actor ? actor->GetTransform().Position() : player->PointV3();
    // The limit applies to the squared distance, so a shift under about 0.00001 units still counts
    // as standing.
    if ((now - oldPoint).SqrMagnitude() < 1e-10f) {
        // The comparison uses the value before the increment: starting at 0, sixty calls see 0 to
        // 59 and return false, and the next sees 60 and fires.
        if (waitAutoCollecting++ < limitTimer) {
            return false;
        }
        waitAutoCollecting = 0;
        return true;
    }
    oldPoint = now;
    // Presetting the counter to the limit makes the next still call compare 60 < 60 and fire at
    // once.
    waitAutoCollecting = limitTimer;
    return false;
}

bool AutoCollectionManager::IsAutoStartCollection(Animal* actor, WorldData::Tag tag)
{
    HumanData* player = actor && actor->IsPlayer() && actor->Data() ? actor->Data()->GetHuman() : nullptr;
    if (player == nullptr || !IsEnableAutoCollection() || player->IsWorkingMotion() || player->IsDate() ||
        !actor->IsArrivedGoal() || !player->IsManual() || !tagOfAction(player->ViewAction(), tag)) {
        return false;
    }
    // This comes last because it changes the counter and oldPoint; a call refused above leaves
    // both untouched. IsAutoCollecting advances the same counter.
    return testWaitCounter();
}

bool AutoCollectionManager::IsAutoCollecting(bool isAutoMove)
{
    HumanData* player = WorldData::PlayerData();
    Animal* actor = player ? player->ViewObject() : nullptr;
    if (actor == nullptr || !IsEnableAutoCollection() || isAutoMove || !player->IsManual8142()) {
        return false;
    }
    // The counter must stay the last condition, so that time spent working or walking adds no
    // counts.
    if (!AreaData::IsFomosArea(player->NowArea()) && !player->IsWorkingMotion() && actor->IsArrivedGoal() &&
        testWaitCounter()) {
        const AreaName here = player->NowArea();
        // The counter is already back at 0 here, so if a start returns false, a player who stays
        // put waits another 61 counts for the next try.
        switch (player->ViewAction()) {
        case Code::PickFree:
            return player->StartPickupFree(here);
        case Code::Mine:
            return player->StartGetMine(here);
        case Code::Herb:
            return player->StartGetHerb(here);
        case Code::RiverCollect:
            return player->StartRiverCollect(here);
        default:
            break;
        }
    }
    // Reached while no start is due.
    return TestAction(player);
}

bool AutoCollectionManager::IsAutoBattle(const BattleData* battle)
{
    return battle && battle->IsPlayerBattle() && !battle->IsDungeon() && IsEnableAutoCollection();
}

} // namespace kingdom
