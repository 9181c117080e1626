// AnimalData: the current action of a being, its posture, its working motions and manual control.
#include "people/being/AnimalData.h"

#include <array>

#include "field/Animal.h"
#include "field/actors/Human.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Time.h"
#include "world/areas/AreaData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using Code = ActionData::ActionCode;

// Head count (without reservations) from which a shown field worker gives up its field.
constexpr int32_t CrowdedAreaTraffic = 11;

// Indexed by the number of the WorkingMotions value, so the order must match that enum and a new
// motion needs its clip at the same position. The first entry only holds the place of None.
constexpr std::array<std::string_view, 19> workMotionName{
    "",           "work_top",   "work_middle", "work_bottom",     "mining",         "fishing_start",
    "fishing_Success", "fishing_great_Success", "kegari", "kegari_monster", "sitdown", "sleep",
    "item_put",   "stand_eat",  "sitdown_eat", "hug_baby",        "item_pickup",    "sitdown_work",
    "prayer_fast"};

// Without a save or a date the answer is Morning, an hour at which setActionData does not turn
// field work into fishing.
GameDate::Hour currentHour()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    return info && info->Today() ? info->Today()->ValueHour() : GameDate::Hour::Morning;
}

} // namespace

void AnimalData::SetidleCondition(IdleCode value)
{
    idle = value;
    changeFlag = true;
}

// Like the three methods below, this asks the present record for its successor, so the old one
// takes part in the handover, and builds a new record only when there is none. The result is
// stored before it is returned.
std::shared_ptr<ActionData> AnimalData::remakeDefaultAction(ActionData::ActionCode act, AnimalData* mob, AreaName def)
{
    actionData = actionData ? actionData->RemakeDefault(act, mob, def) : std::make_shared<ActionData>(act, mob, def);
    return actionData;
}

std::shared_ptr<ActionData> AnimalData::remakeTalkAction(AnimalData* partner)
{
    actionData = actionData ? actionData->RemakeTalk(partner) : std::make_shared<ActionData>(partner);
    return actionData;
}

std::shared_ptr<ActionData> AnimalData::remakeMoveAction(AreaName goal)
{
    actionData = actionData ? actionData->RemakeMove(goal) : std::make_shared<ActionData>(goal);
    return actionData;
}

std::shared_ptr<ActionData> AnimalData::remakeDateAction(ActionData::ActionCode act, AreaName goal)
{
    actionData = actionData ? actionData->RemakeDate(act, goal) : std::make_shared<ActionData>(act, goal);
    return actionData;
}

bool AnimalData::setActionData(ActionData::ActionCode act, AnimalData* mob, AreaName def)
{
    const bool fieldWork = act == Code::Wheat || act == Code::Vegetable;
    // The traveller test looks at mob, not at this being. It comes first so that the changed
    // action also skips the farm work count below.
    if (fieldWork && mob != nullptr && mob->GetHuman() != nullptr && mob->GetHuman()->IsTraveler()) {
        act = Code::Fishing;
    }
    changeFlag = true;
    // Must run before the record is replaced: ending a motion marks the current action as
    // finished, and that would otherwise hit the new action.
    CancelWorkingMotion();
    if (act == Code::Talk) {
        remakeTalkAction(mob);
        return true;
    }
    remakeDefaultAction(act, mob, def);

    HumanData* citizen = GetHuman();
    if (citizen == nullptr || IsPlayer() || (act != Code::Wheat && act != Code::Vegetable)) {
        return true;
    }
    if (citizen->IsAdult() && NowArea() == GoalArea()) {
        // Reservations are left out, so only beings already in the area count. With 11 present, a
        // shown, positive citizen switches to fishing in the evening and the work is not counted.
        // With 10 present and no fatigue he stays and the count rises by one.
        const bool crowded = IsView() && WorldData::GetAreaTraffic(NowArea(), false) >= CrowdedAreaTraffic;
        if (IsFatigueNPC() || crowded) {
            const GameDate::Hour hour = currentHour();
            if ((hour == GameDate::Hour::Afternoon && citizen->IsDiligence()) ||
                (hour == GameDate::Hour::Evening && citizen->IsPositive())) {
                remakeDefaultAction(Code::Fishing, mob, def);
                return true;
            }
        }
    }
    citizen->IncCountFarmWork();
    return true;
}

bool AnimalData::setActionData(AreaName goal)
{
    // A refused goal returns before anything is touched, so the present action and motion go on.
    // The player is not tested.
    if (!IsPlayer() && !AreaData::TestDungeonLicense(this, goal, true, false)) {
        return false;
    }
    // A citizen walking home leaves a leader's official home that is not its family's.
    if (HumanData* citizen = GetHuman(); citizen && !IsPlayer() && TestHome(goal) && !citizen->IsDate() && !IsDungeon()) {
        citizen->ChangeLeadersHouseByGoHome();
    }
    changeFlag = true;
    CancelWorkingMotion();
    remakeMoveAction(goal);
    return true;
}

bool AnimalData::setActionData(ActionData::ActionCode act, AreaName goal)
{
    changeFlag = true;
    CancelWorkingMotion();
    remakeDateAction(act, goal);
    return true;
}

void AnimalData::ResetAction()
{
    const HumanData* citizen = GetHuman();
    if (citizen != nullptr && citizen->IsDate()) {
        return;
    }
    setActionData(Code::None, this, AreaName::unknown);
    if (IsView()) {
        ViewObject()->CancelDestination();
    }
}

void AnimalData::SetWorkingMotion(WorkingMotions motion, std::any value, ActionData::ActionCode action)
{
    if (motion == WorkingMotions::None || !IsView()) {
        if (actionData) {
            actionData->SetFinish();
        }
        return;
    }
    // Ends the former motion with its own saved values before they are overwritten. This can
    // finish or replace the action, so the action code is read only afterwards, and the record is
    // put back into its working state at the end.
    EndWorkingMotion();
    StopWalk();
    safeMotionBegTime = static_cast<float>(engine::Time::RealtimeSinceStartup());
    saveActionCode = action != Code::None ? action : (actionData ? actionData->Action() : Code::None);
    currentMotion = motion;
    endWorkingMotionParam = std::move(value);
    if (Animal* actor = ViewObject()) {
        if (const std::optional<std::string_view> clip = GetWorkMotionName(motion)) {
            actor->AnimatorPlayWorkingMotion(*clip);
        }
    }
    if (actionData) {
        actionData->SetWorkingMotion();
    }
}

void AnimalData::ResumeWalk()
{
    EndWorkingMotion();
    if (IsView()) {
        ViewObject()->ResumeWalk();
    }
}

std::optional<std::string_view> AnimalData::GetWorkMotionName(WorkingMotions motion)
{
    const auto index = static_cast<size_t>(motion);
    if (index == 0 || index >= workMotionName.size()) {
        return std::nullopt;
    }
    return workMotionName[index];
}

// More than a query: once the allowed time is over it ends the motion, with all the effects of
// EndWorkingMotion. With a wait of 3 seconds it is true at 2.5 and false at 3.
bool AnimalData::IsWorkingMotion()
{
    if (!IsView() || NowArea() != WorldData::LoadCurrentAreaName() || !actionData || !actionData->IsWorkingMotion()) {
        return false;
    }
    const Animal* actor = ViewObject();
    const double allowed = actor ? actor->AnimationWait() : workingMotionTimeoutLimit;
    if (engine::Time::RealtimeSinceStartup() - static_cast<double>(safeMotionBegTime) < allowed) {
        return true;
    }
    if (currentMotion != WorkingMotions::None) {
        EndWorkingMotion();
    }
    return false;
}

void AnimalData::EndWorkingMotion()
{
    if (currentMotion == WorkingMotions::None) {
        return;
    }
    // The fields clear before anything reacts to the end.
    std::any param = std::move(endWorkingMotionParam);
    endWorkingMotionParam.reset();
    const std::shared_ptr<ActionData> action = actionData;
    const Code saved = saveActionCode;
    const WorkingMotions motion = currentMotion;
    // The setActionData call below leads back here through CancelWorkingMotion. With None already
    // set, that inner call returns at once instead of ending the motion twice.
    currentMotion = WorkingMotions::None;
    saveActionCode = Code::None;

    // Leading or following on a date goes on after a motion, so those actions are not finished
    // here.
    if (action && action->Action() != Code::DateChase && action->Action() != Code::DateLead) {
        // A being whose bathing motion ends after it took up another action keeps that action.
        if (IsPlayer() || action->Action() == Code::Bathing || saved != Code::Bathing) {
            action->SetFinish();
        }
    }
    HumanData* citizen = GetHuman();
    if (citizen == nullptr || !IsView()) {
        return;
    }
    if (!IsPlayer() && motion == WorkingMotions::SitDownEat) {
        citizen->GoHome();
    } else if (motion == WorkingMotions::SitDown && actionData &&
               (actionData->Action() == Code::PutFoodHome || actionData->Action() == Code::PutFoodTavern)) {
        // Sitting down with food turns the errand into eating at the table. The actor is still
        // told the code saved when the motion began, not this new one.
        setActionData(Code::EatFoodTable, this, AreaName::unknown);
        ViewObject()->ZoneAction(WorldData::Tag::Table);
    }
    if (Human* actor = citizen->HumanObject()) {
        actor->EndWorkingMotion(saved, param);
    }
}

void AnimalData::CancelWorkingMotion()
{
    // IsWorkingMotion ends an overdue motion itself and then answers false, so the standing pose
    // is played only when a running motion is cut short.
    if (actionData && IsView() && IsWorkingMotion()) {
        EndWorkingMotion();
        currentMotion = WorkingMotions::None;
        ViewObject()->AnimatorPlay("stand");
    }
}

void AnimalData::CancelFoodEventCollision()
{
    // Clearing the saved code keeps a motion that ends later from reporting a food errand to the
    // actor. EatFoodTable is dropped only here: as the current action it stays.
    if (saveActionCode == Code::PutFoodHome || saveActionCode == Code::PutFoodTavern || saveActionCode == Code::EatFoodTable) {
        saveActionCode = Code::None;
    }
    if (actionData && (actionData->Action() == Code::PutFoodHome || actionData->Action() == Code::PutFoodTavern)) {
        actionData->SetAction(Code::None);
        actionData->ClrOldAction();
    }
}

bool AnimalData::isManualNormal() const
{
    if (!IsPlayer()) {
        return false;
    }
    const HumanData* citizen = GetHuman();
    if (citizen == nullptr) {
        return false;
    }
    if (citizen->IsHomeRestraint() && !TestHome(NowArea())) {
        return false;
    }
    return !citizen->IsDateLeader() && !citizen->IsDateChaser() && !citizen->IsDeadViewPC();
}

// The player has control only while no action is under way, so a missing, finished or unknown one
// counts as free.
bool AnimalData::IsManual() const
{
    return isManualNormal() && (!actionData || actionData->IsFinished() || actionData->IsUnknown());
}

} // namespace kingdom
