// AnimalData: the per-step entry of a being's action, the owner wait, the stopped time, the in-view steps and the walk toward the next area.
#include "people/being/AnimalData.h"

#include "battle/PartyManager.h"
#include "core/util/EngineUtility.h"
#include "field/AbstractController.h"
#include "field/Animal.h"
#include "platform/engine/Transform.h"
#include "people/citizen/HumanData.h"
#include "world/calendar/GameDate.h"
#include "world/GamePoint.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Runs a being's step: updates from the view feed the position and goal state, and the action step
// decides whether the being acts at all. UpdateViewMove copies the view's transform into nowPoint,
// lets a running goal continue, and calls UpdateActionNPC only once there is no goal left, it is
// reached or its timer reports it frozen. UpdateActionNPC first asks TestOwnerWaiting, which has a
// side effect: as soon as the stored owner stops working, leaves the view or changes area, the
// weak reference is dropped and the wait ends. GoJumpArea handles the way to another area
// separately, by jumping or by setting out for an exit object.
bool AnimalData::TestOwnerWaiting()
{
    const std::shared_ptr<HumanData> owner = ctrlOwner.lock();
    if (owner && owner->IsWorkingMotion() && owner->IsView() && owner->NowArea() == NowArea()) {
        return true;
    }
    ctrlOwner.reset();
    return false;
}

void AnimalData::SetWaitOwner(HumanData* owner)
{
    if (owner != nullptr && owner->IsView()) {
        ctrlOwner = std::static_pointer_cast<HumanData>(owner->weak_from_this().lock());
        return;
    }
    ctrlOwner.reset();
}

int32_t AnimalData::StoppedTime(const GameDate* now) const
{
    // Zero also stands for a missing date on either side, so a caller cannot tell it from no time
    // passed.
    if (now == nullptr || !lastActionDate) {
        return 0;
    }
    return now->Value() - lastActionDate->Value();
}

bool AnimalData::UpdateActionNPC(bool hide)
{
    if (TestOwnerWaiting()) {
        return false;
    }
    // Runs before the living, manual and event tests, so it happens even for a being that then
    // takes no action.
    rescueStopWalk();
    if (!IsLiving() || IsManual() || IsEvent()) {
        return false;
    }
    if (!WorldData::IsSkipping() && IsView() && IsStoppedWalk() && viewObject->IsCalled()) {
        return false;
    }
    // In a dungeon the party logic replaces the ordinary action choice, so hide has no effect
    // there.
    if (IsDungeon()) {
        thinkDungeonParty();
        return false;
    }
    return hide ? ActionData::HideMoverArea(this) : ActionData::UpdateNPC(this);
}

std::shared_ptr<PartyManager::PartyData> AnimalData::findDungeonParty()
{
    const std::shared_ptr<PartyManager>& partys = WorldData::DungeonPartys();
    std::shared_ptr<PartyManager::PartyData> party = partys ? partys->Find(AnimalId()) : nullptr;
    // The flag is cleared only if no party is found and the id is not waiting to return; a missing
    // manager counts as neither.
    if (!party && !(partys && partys->IsWaitReturns(AnimalId()))) {
        SetDungeonFlag(false);
    }
    return party;
}

void AnimalData::SetPauseTimer(int32_t second)
{
    if (actionData) {
        actionData->SetPauseTimer(second);
    }
}

bool AnimalData::IsPauseTimer() const { return actionData && actionData->IsPauseTimer(); }

void AnimalData::UpdateViewPC()
{
    // The view is the source here: the stored point follows the transform, not the other way
    // round.
    if (IsView() && nowPoint) {
        const engine::Transform& transform = viewObject->GetTransform();
        nowPoint->SetPoint(transform.Position());
        nowPoint->SetAngle(transform.EulerAngles());
    }
    if (HumanData* man = GetHuman()) {
        if (man->IsDate()) {
            UpdateViewMove();
        } else {
            man->TestOutLicence();
        }
    }
}

bool AnimalData::UpdateViewMove()
{
    if (!IsView() || IsMonster()) {
        return false;
    }
    if (HumanData* man = GetHuman()) {
        man->TestOutLicence();
        if (IsDungeon()) {
            return false;
        }
    }
    Animal* actor = viewObject.Get();
    if (!actor->AgentEnabled()) {
        return false;
    }
    if (nowPoint) {
        nowPoint->SetPoint(actor->GetTransform().Position());
        nowPoint->SetAngle(actor->GetTransform().EulerAngles());
    }
    // A goal still under way normally ends the step with a talk check. Falling out of this block
    // means the timer froze the goal, and a new action is then chosen below.
    if (!actor->IsArrivedGoal() && remainGoal.IsExist()) {
        if (HumanData* man = GetHuman(); man && man->IsDate()) {
            ActionData::CheckNearTalk(this);
            return false;
        }
        remainGoal.UpdateTimer(*actor);
        if (!remainGoal.IsFrozen()) {
            ActionData::CheckNearTalk(this);
            return false;
        }
        // Only a random stroll without a talk partner is reset; other actions reach
        // UpdateActionNPC with their state kept.
        if (actionData && actionData->Action() == ActionData::ActionCode::FreeRandom && actionData->TalkWho() == 0) {
            ResetAction();
        }
    }
    UpdateActionNPC(false);
    return false;
}

bool AnimalData::GoJumpArea(AreaName next)
{
    // Out of view there is nothing to walk, so the leftover goal is dropped and the move counts as
    // done at once.
    if (!IsView()) {
        if (remainGoal.IsExist()) {
            ClearRemainGoal();
        }
        return true;
    }
    Animal* actor = viewObject.Get();
    const WorldData::Tag exitTag = WorldData::ExitAreaToTag(NowArea(), next);
    // An area that is no neighbour has no exit or entrance toward it; untagged objects are no way.
    if (exitTag == WorldData::Tag::Untagged) {
        return false;
    }
    // Already standing in the exit zone, the being jumps now instead of seeking an object to walk
    // to.
    if (actor->IsStayZoneTag(exitTag)) {
        actor->JumpNextArea(next);
        return true;
    }
    const AbstractController* controller = AbstractController::GetInstance();
    const auto pick = [this](const std::vector<engine::GameObject*>& objects) {
        // Indexes the list directly, so it must not be empty; both uses check that first.
        return GotoObject(objects[static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(objects.size())))]);
    };
    const WorldData::Tag entranceTag = WorldData::EntranceAreaToTag(NowArea(), next);
    // Entrance objects are tried first, unless the being already stands in that zone; with none to
    // be found, the exit objects serve as the goal.
    if (!actor->IsStayZoneTag(entranceTag) && controller) {
        const auto entrances = controller->GetFieldObjects(entranceTag);
        if (entrances && !entrances->empty()) {
            return pick(*entrances);
        }
    }
    const auto exits = controller ? controller->GetFieldObjects(exitTag) : std::nullopt;
    if (!exits || exits->empty()) {
        return false;
    }
    return pick(*exits);
}

} // namespace kingdom
