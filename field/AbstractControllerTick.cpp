// AbstractController: the world tick: the clock, the work of each completed period, the background jobs and the stepping of the area's creatures.
#include "field/AbstractController.h"

#include <algorithm>

#include "battle/PartyManager.h"
#include "behaviour/ThinkNPC.h"
#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "core/util/StringExt.h"
#include "events/ScheduleSystem.h"
#include "field/cameras/AreaCamera.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Time.h"
#include "ui/framework/TutorialData.h"
#include "ui/framework/root/AbstractRoot.h"
#include "world/AchievementData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"

namespace kingdom {

// Advances the world by one frame's seconds unless one of a row of gates, such as saving, a pause,
// a time skip or a panel, ends the tick early. Past the gates the clock takes the seconds: a
// completed period updates weather, field, citizens and schedule, and otherwise the time counts
// towards the next background job. The player's own action and the area's creatures follow in both
// cases. The order of the gates matters, because some reset a timer and others leave both timers
// as they are.
void AbstractController::worldProc(float sec)
{
    GameSystem* gs = GameSystem::Instance();
    if (gs && (gs->IsNowSaving() || gs->IsNowFade())) {
        return;
    }
    if (gs && gs->IsPause()) {
        // The time gathered for the background jobs is lost, so a full interval has to pass after
        // the pause.
        npcSec = 0;
        return;
    }
    if (WorldData::StopWorldFlag() || WorldData::IsSkipping() || IsPvpArea()) {
        return;
    }
    if (WorldData::IsPauseWorld()) {
        // The wait before the next panel starts over when the world resumes.
        panelEnableTimer = 0;
        return;
    }
    // A scene can tick before its player is drawn (fixtures, the first frames after a load); the
    // steps that read the player are skipped then.
    HumanData* player = playerData();
    if (IsFomosArea()) {
        if (player) {
            player->UpdateViewPC();
        }
        if (WorldData::IsBoost()) {
            return;
        }
        // The alert pauses the world, so it opens once.
        openOneButtonAlert(StringExt::FormatText(SystemTextExt::GetText(SystemText::ExpelAreaFomosConfirm).value_or(""), {LinkAreaName()}),
                           "expelAreaFomosOKButtonClick");
        return;
    }
    if (player && player->IsTraveler() && player->IsCriticalCondition()) {
        if (gs) {
            // The next tick then stops at the pause gate above, so the alert does not open again
            // on each frame.
            gs->SetIsPause(true);
        }
        openOneButtonAlert(SystemTextExt::GetText(SystemText::GoBackTitle).value_or(""), "goTitle");
        return;
    }
    // Asked before the clock moves, so a frame whose panel pauses the game adds no time.
    if (panelGate(player)) {
        return;
    }
    if (ScheduleSystem* schedule = gs ? gs->ScheduleManager() : nullptr; schedule && schedule->IsSkipTimeEvent()) {
        return;
    }
    if (isAlreadyBoost && !WorldData::IsBoost()) {
        isAlreadyBoost = false;
        ReloadMapParts();
    }
    SaveInfo* info = WorldData::SaveData().get();
    if (!info || !info->Today()) {
        return; // no kingdom, no clock
    }
    info->SetIsChanged(true);
    // Has to be read before the clock steps, because the step itself can carry the date past the
    // start.
    const bool wasBeforeStart = info->Today()->IsBeforeStart();
    if (info->Today()->AddSec(sec)) {
        completeKoku(wasBeforeStart);
    } else {
        stepBackground(sec);
    }

    // Read anew, since the work of the period has run in between and the earlier pointer may no
    // longer be the player.
    player = playerData();
    // UpdateActionNPC comes last in the condition because it acts as well as answers: it must not
    // run for a player under manual control or during a jump guard.
    if (player && !(gs && gs->IsJumpGuard()) && !player->IsManual() && player->UpdateActionNPC(false)) {
        player->UpdateTimer(info->Today().get());
    }

    stepAreaAnimals(
        WorldData::CurrentAreaAnimals(), [] { return WorldData::IsPauseWorld(); },
        [](AnimalData& mob) {
            if (mob.IsPlayer()) {
                mob.UpdateViewPC();
            } else {
                mob.UpdateViewMove();
            }
        });
}

// Offers waiting achievement, quest or item panels. True tells worldProc to end the tick because
// the game is paused by now.
bool AbstractController::panelGate(HumanData* player)
{
    if (player && player->IsEvent()) {
        panelEnableTimer = 0;
        return false;
    }
    // Real frame time: the dungeon controller's tick adds a stage's elapsed time at once.
    panelEnableTimer += engine::Time::DeltaTime();
    // Panels need a callback that is set and answers false. It is asked only once the delay is
    // over, and then on each tick, because the timer is not reset here.
    if (panelEnableTimer <= panelEnableDelay || !noneEventCallback || noneEventCallback()) {
        return false;
    }
    TutorialData* tutorial = WorldData::TutorialInfo().get();
    AchievementData* achievement = WorldData::Achievement().get();
    if (achievement && achievement->IsWaitView()) {
        // Copied, because the entry is taken off the waiting list below while the value is still
        // needed.
        const AchievementData::Kind kind = achievement->WaitViewList().front();
        if (AbstractRoot* root = AbstractRoot::Find()) {
            root->AddAchievementGetPanel(kind, nullptr);
        }
        achievement->RemoveWaitView(kind);
        if (tutorial) {
            tutorial->GetAchievement(player, kind);
        }
    } else {
        nextmissionPanel();
        if (!missionPanel && player && player->IsView() && player->IsManual() && tutorial) {
            tutorial->GetItem(player);
        }
    }
    const GameSystem* gs = GameSystem::Instance();
    return gs && gs->IsPause();
}

void AbstractController::completeKoku(bool wasBeforeStart)
{
    GameDate& today = *WorldData::SaveData()->Today();
    const GameDate::Result result = today.StepKoku(1);
    // A day has 16 periods in parts of four, so the weather is drawn four times a day.
    if (GameDate::HasResult(result, GameDate::Result::NextHour)) {
        WorldData::UpdateWeathers();
    }
    updateField();
    if (AreaCamera* camera = areaCamera.Get()) {
        camera->RefleshLightSetting(true);
    }
    // The citizens' turn is left out when the step begins a new day or when the date was still
    // before the start.
    if (!GameDate::HasResult(result, GameDate::Result::NextDay) && !wasBeforeStart) {
        ThinkNPC::ExecuteNPC();
    }
    if (GameSystem* gs = GameSystem::Instance(); gs && gs->ScheduleManager()) {
        gs->ScheduleManager()->Check(today);
        gs->ScheduleManager()->PrintDelayPanel(nullptr);
    }
    HumanData* player = playerData();
    // One period of the day matches, so the tutorial is offered at most once a day.
    if (player && today.ValueHour() == GameDate::Hour::Afternoon && today.ValueKoku() == GameDate::Koku::First &&
        !player->IsCriticalCondition() && player->IsTodayFight()) {
        if (TutorialData* tutorial = WorldData::TutorialInfo().get()) {
            tutorial->Panel(player, TutorialData::ID::PubBattle, nullptr, true);
        }
    }
}

void AbstractController::stepBackground(float sec)
{
    npcSec += sec;
    if (npcSec < npcJobInterval) {
        ThinkNPC::BackgroundNPC();
        return;
    }
    // The excess is dropped and not carried over to the next interval.
    npcSec = 0;
    // backMode names the job that is due now, and is turned to the other one before that job runs.
    if (backMode == backNPC::Dungeon) {
        backMode = backNPC::BusyArea;
        if (const std::shared_ptr<PartyManager>& parties = WorldData::DungeonPartys()) {
            parties->SilentDungeon();
        }
    } else {
        backMode = backNPC::Dungeon;
        ThinkNPC::EscapeNPC();
    }
}

// Steps the creatures from the last to the first while a step may add to or shorten the list. The
// ids already stepped are remembered, so nobody is stepped twice.
void AbstractController::stepAreaAnimals(const WorldData::AnimalList& list, const std::function<bool()>& isPaused,
                                         const std::function<void(AnimalData&)>& step)
{
    std::vector<uint32_t> stepped;
    const auto wasStepped = [&stepped](const std::shared_ptr<AnimalData>& mob) {
        return mob && std::find(stepped.begin(), stepped.end(), mob->AnimalId()) != stepped.end();
    };
    // Signed, so that the loop can end below 0; an empty list starts at -1.
    auto i = static_cast<std::ptrdiff_t>(list.size()) - 1;
    while (i >= 0) {
        if (isPaused()) {
            return;
        }
        // The copy keeps the creature alive if its own step takes it off the list.
        const std::shared_ptr<AnimalData> mob = list[static_cast<size_t>(i)];
        if (!mob) {
            --i;
            continue;
        }
        const size_t before = list.size();
        stepped.push_back(mob->AnimalId());
        step(*mob);
        const size_t after = list.size();
        if (after > before) {
            // Newcomers wait for the next frame.
            for (size_t k = before; k < after; ++k) {
                if (list[k]) {
                    // Marked as stepped, so that a removal later in this frame also resumes below
                    // them.
                    stepped.push_back(list[k]->AnimalId());
                }
            }
            --i;
        } else if (after < before) {
            if (after == 0) {
                return;
            }
            // Go on just below the lowest creature already stepped.
            std::ptrdiff_t next = static_cast<std::ptrdiff_t>(after) - 1;
            for (auto k = static_cast<std::ptrdiff_t>(after) - 1; k >= 0; --k) {
                // The scan runs downwards, so the last match is the lowest one. If the step of
                // index 2 in {a, b, c, d} removes a, the list is {b, c, d}; c is the lowest
                // already stepped, at 1, and the loop goes on with b at 0. With no match it starts
                // from the top.
                if (wasStepped(list[static_cast<size_t>(k)])) {
                    next = k - 1;
                }
            }
            i = next;
        } else {
            --i;
        }
    }
}

} // namespace kingdom
