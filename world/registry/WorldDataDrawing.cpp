// WorldData: the step of the drawing queue that makes the actors of the player's area one at a time, by how crowded the scene is.
#include "world/registry/WorldData.h"

#include <algorithm>

#include "behaviour/ActionData.h"
#include "core/system/GameSystem.h"
#include "field/AreaController.h"
#include "people/being/AnimalData.h"
#include "people/citizen/HumanData.h"
#include "world/areas/AreaData.h"
#include "world/areas/AreaNameExt.h"
#include "world/areas/LinkAreaData.h"

namespace kingdom {

namespace {

// The wait between two timed draws grows with the actors already in the scene.
float drawWait(int32_t actors)
{
    if (actors < 20) {
        return 0.1f;
    }
    if (actors < 40) {
        return 0.25f;
    }
    if (actors < 60) {
        return 0.5f;
    }
    return 1.0f;
}

// Where a fast-talk citizen drawn with priority in a busy scene is really heading; its current
// area when it stays.
AreaName fastTalkTarget(HumanData& man)
{
    const AreaName current = man.NowArea();
    const AreaName goal = man.GoalArea();
    if (goal != current) {
        return goal;
    }
    if (man.TalkWho() == 0) {
        return man.IsArrivedHome() ? current : man.HomeArea();
    }
    const std::shared_ptr<AnimalData> partner = man.TalkYou();
    if (!partner || !partner->IsHuman()) {
        return current;
    }
    if (partner->GoalArea() != current) {
        return partner->GoalArea();
    }
    if (man.TodayDateWho() == partner->AnimalId() || man.IsArrivedHome()) {
        return current;
    }
    if (man.TodayDateWho() != 0) {
        man.ResetAction();
    }
    return man.HomeArea();
}

} // namespace

Animal* WorldData::addCharacter(AnimalData* mob)
{
    AreaController* controller = AreaController::Instance();
    return controller ? controller->AddCharacter(mob) : nullptr;
}

int32_t WorldData::getCharactersCount()
{
    const AreaController* controller = AreaController::Instance();
    return controller ? controller->CharactersCount() : 0;
}

bool WorldData::WakeUpDelays(AnimalData* mob)
{
    if (mob == nullptr || mob->IsPlayer() || !IsDelayDrawing(mob)) {
        return false;
    }
    addCharacter(mob);
    CancelWaitDraw(mob);
    delayLoadTimer = 0;
    return true;
}

bool WorldData::TestFinishedDrawPC()
{
    const HumanData* player = PlayerData();
    if (player == nullptr || AreaData::IsDungeon(player->NowArea())) {
        return true;
    }
    if (!player->IsView()) {
        return false;
    }
    if (AreaController::Instance()) {
        delayLoadTimer = 0;
    }
    return true;
}

bool WorldData::loadDelayAnimals(bool schedule)
{
    if (!listWaitDraw || listWaitDraw->empty()) {
        return false;
    }
    // The battle batch is drawn in full before anything else.
    bool drewBattle = false;
    if (listBattleFast) {
        const AnimalList batch = std::move(*listBattleFast);
        listBattleFast.reset();
        for (const std::shared_ptr<AnimalData>& mob : batch) {
            if (mob && mob->IsLiving() && IsDelayDrawing(mob.get())) {
                addCharacter(mob.get());
                CancelWaitDraw(mob.get());
                drewBattle = true;
            }
        }
        if (listWaitDraw->empty()) {
            return drewBattle;
        }
    }

    // A priority being is taken on the next call, whatever the timer says.
    const auto priority = std::find_if(listWaitDraw->begin(), listWaitDraw->end(), [](const std::shared_ptr<AnimalData>& mob) {
        return mob && ActionData::TestPreference(mob.get(), false);
    });
    if (priority != listWaitDraw->end()) {
        const std::shared_ptr<AnimalData> mob = *priority;
        CancelWaitDraw(mob.get());
        HumanData* man = mob->GetHuman();
        const HumanData* player = PlayerData();
        if (man && man->IsDateChaser()) {
            const bool here = player && man->NowArea() == player->NowArea();
            if (!(here && (IsBattlePause() || man->IsEvent()))) {
                const std::shared_ptr<HumanData> leader = man->GetActiveCouple();
                if (leader && IsDelayDrawing(leader.get())) {
                    addCharacter(leader.get());
                    CancelWaitDraw(leader.get());
                } else if (leader && leader->NowArea() != man->NowArea()) {
                    return true;
                }
            }
        } else if (man && !man->IsPlayer()) {
            const AreaController* controller = AreaController::Instance();
            if (controller && !controller->IsEvent() && getCharactersCount() >= 5 && man->IsFastViewTalk()) {
                const AreaName target = fastTalkTarget(*man);
                if (AreaNameExt::IsEnable(target) && target != man->NowArea()) {
                    man->ChangeCurrentArea(target, false);
                    return true;
                }
            }
        }
        delayLoadTimer = 0;
        addCharacter(mob.get());
        return true;
    }

    delayLoadTimer += frameTime;
    const GameSystem* gs = GameSystem::Instance();
    if (schedule && gs && gs->IsPause()) {
        return false;
    }
    const int32_t actors = getCharactersCount();
    const float wait = drawWait(actors);
    if (!schedule || delayLoadTimer >= wait) {
        const auto settled = std::find_if(listWaitDraw->begin(), listWaitDraw->end(),
                                          [](const std::shared_ptr<AnimalData>& mob) { return mob && mob->IsAlreadyPos(); });
        if (settled != listWaitDraw->end()) {
            const std::shared_ptr<AnimalData> mob = *settled;
            addCharacter(mob.get());
            CancelWaitDraw(mob.get());
            delayLoadTimer = 0;
            return true;
        }
    }

    const std::shared_ptr<AnimalData> head = listWaitDraw->front();
    HumanData* man = head ? head->GetHuman() : nullptr;
    const std::shared_ptr<AnimalData> partner = man && !man->IsPlayer() ? man->TalkYou() : nullptr;
    // A citizen that was on its way to talk with someone in a dungeon gives up and goes home.
    if (man && partner && !man->IsDate() &&
        (partner->IsDungeon() || AreaData::IsDungeon(partner->NowArea()) || AreaData::IsDungeon(partner->GoalArea()))) {
        man->ResetAction();
        if (!man->IsArrivedHome() && AreaNameExt::IsEnable(man->HomeArea())) {
            CancelWaitDraw(man);
            delayLoadTimer = 0;
            man->ChangeCurrentArea(man->HomeArea(), true);
            return true;
        }
    }

    if (actors > 150 || (schedule && delayLoadTimer < wait)) {
        return false;
    }
    const auto drawHead = [&head] {
        addCharacter(head.get());
        CancelWaitDraw(head.get());
        delayLoadTimer = 0;
        return true;
    };
    if (actors < 30 || man == nullptr) {
        return drawHead();
    }
    // A crowded scene passes the citizens that only walk through on to their next area; one whose
    // way on leads nowhere else is drawn, or it would hold up the queue for as long as the player
    // stays.
    const AreaName current = man->NowArea();
    const std::shared_ptr<AnimalData> talkTo = man->TalkYou();
    const AreaName look = talkTo ? talkTo->NowArea() : man->GoalArea();
    if (look == current) {
        return drawHead();
    }
    const AreaName next = LinkAreaData::Adjoin(current, man->GoalArea(), man->ViewObject());
    if (!AreaNameExt::IsEnable(next) || next == current) {
        return drawHead();
    }
    CancelWaitDraw(man);
    delayLoadTimer = 0;
    man->ChangeCurrentArea(next, true);
    return true;
}

} // namespace kingdom
