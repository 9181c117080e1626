// ActionData: the move routines of talks and dates: walking up to a talk partner (or meeting it out of view), the chaser following its leader, and the leader strolling between date spots.
#include "behaviour/ActionData.h"

#include "field/Animal.h"
#include "people/being/AnimalData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "talk/TalkData.h"
#include "world/areas/AreaData.h"
#include "world/GamePoint.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Advances talks and dates one step per call, where true means the step was handled and false that
// the move cannot go on. Characters out of view are relocated by changing their data alone, while
// active ones are given a goal object and a destination to walk to. A talk first brings both into
// one area and only then ends, silently or face to face. A chase takes the leader's goal area at
// its start, then reads the leader's present area again on each step, so it relies on the leader's
// date still naming this chaser.
bool ActionData::moveActionTalk(AnimalData* mob)
{
    // This copy keeps the partner alive after SetTalkWho(0) clears the record's target, so
    // SilentMode still gets a valid pointer.
    const std::shared_ptr<AnimalData> partner = TalkTarget();
    if (mob == nullptr || !partner) {
        return false;
    }
    if (!partner->IsEnableTalk()) {
        mob->ResetAction();
        return false;
    }
    const AreaName there = partner->NowArea();
    if (mob->NowArea() != there) {
        if (mob->IsActive() || partner->IsActive()) {
            return true;
        }
        // Out of view nobody has to walk: the mover is simply there.
        if (there != AreaData::YomiArea()) {
            // The move uses up this step; the talk itself waits for the next call, which finds
            // both in the same area.
            mob->ChangeCurrentArea(there, false);
        }
        return true;
    }
    if (!mob->IsActive() || WorldData::IsSkipping()) {
        SetTalkWho(0);
        const HumanData* a = mob->GetHuman();
        const HumanData* b = partner->GetHuman();
        // If either one is on a date, the talk ends with no conversation and impressions stay as
        // they were.
        if (!(a && a->IsDate()) && !(b && b->IsDate())) {
            TalkData::SilentMode(mob, partner.get());
        }
        return true;
    }
    if (mob->IsView() && partner->IsView()) {
        engine::GameObject* target = &partner->ViewObject()->GetGameObject();
        // The goal is replaced only when its object changes, because a new RemainTimer starts its
        // total at 0. Replacing it on every step would keep the time-out below from being reached.
        if (mob->RemainGoal().goal.Get() != target) {
            AnimalData::RemainTimer goal;
            goal.goal = target;
            mob->SetRemainGoal(goal);
        }
        // A total equal to the time-out already gives up, while one second less walks on.
        if (mob->RemainGoal().total >= mob->TalkMoveTimeoutTime()) {
            return false;
        }
        mob->ViewObject()->SetDestination(partner->ViewObject()->GetTransform().Position());
        CheckNearTalk(mob);
        return true;
    }
    // One of the two is not drawn yet: the citizen waited for is drawn soon.
    if (mob->IsView()) {
        if (HumanData* you = partner->GetHuman()) {
            you->SetIsFastViewTalk(true);
        }
    } else if (partner->IsView()) {
        if (HumanData* me = mob->GetHuman()) {
            me->SetIsFastViewTalk(true);
        }
    }
    return true;
}

bool ActionData::activeChase(AnimalData* man, AnimalData* you)
{
    if (man == nullptr || !man->IsActive() || !man->IsView()) {
        return false;
    }
    const bool shown = you && you->IsView();
    AnimalData::RemainTimer goal;
    if (shown) {
        goal.goal = &you->ViewObject()->GetGameObject();
    }
    man->SetRemainGoal(goal);
    // With no actor to follow, a leader for whom WakeUpDelays holds is approached at its stored
    // point. A null leader fails both halves, so it is not dereferenced.
    if ((shown && you->ViewObject()->Agent() != nullptr) || (you && WorldData::WakeUpDelays(you))) {
        const Animal* actor = you->ViewObject();
        man->ViewObject()->SetDestination(actor ? actor->GetTransform().Position() : you->PointV3());
        return true;
    }
    return false;
}

void ActionData::initActionDateChase(AnimalData* mob)
{
    HumanData* chaser = mob ? mob->GetHuman() : nullptr;
    const std::shared_ptr<HumanData> partner = chaser ? chaser->GetActiveCouple() : nullptr;
    if (!partner) {
        return;
    }
    if (mob->IsActive()) {
        activeChase(mob, partner.get());
    }
    setTargetArea(partner->GoalArea(), mob->NowArea());
}

bool ActionData::moveActionDateChase(AnimalData* mob)
{
    HumanData* chaser = mob ? mob->GetHuman() : nullptr;
    if (chaser == nullptr || !chaser->IsDateChaser()) {
        return false;
    }
    const std::shared_ptr<HumanData> partner = chaser->GetActiveCouple();
    // All three must hold: a leader whose date now names another citizen fails the last test, and
    // the chaser loses its mark.
    if (partner && partner->IsDateLeader() && partner->TodayDateWho() == chaser->ManId()) {
        const AreaName there = partner->NowArea();
        if (there == chaser->NowArea()) {
            activeChase(chaser, partner.get());
        } else if (!AreaData::IsDungeon(there)) {
            // A leader in a dungeon is not followed; the chaser stays where it is and keeps
            // chasing.
            chaser->ChangeCurrentArea(there, true);
        }
        return true;
    }
    chaser->EndDateMarkChaser(0);
    return false;
}

bool ActionData::moveActionDateLead(AnimalData* mob)
{
    if (mob == nullptr) {
        return false;
    }
    if (mob->IsActive()) {
        // A date spot is preferred, and a random object is tried only when that fails.
        if (goPurposeObj(mob, WorldData::Tag::DateSpot)) {
            return true;
        }
        return goRandomPurposeObj(mob);
    }
    if (mob->NowPoint()) {
        mob->NowPoint()->Random();
    }
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    mob->UpdateTimer(info ? info->Today().get() : nullptr);
    return true;
}

} // namespace kingdom
