// WorldData: the time skip, which runs the rest of the current part of the day at once with the off-screen world.
#include "world/registry/WorldData.h"

#include <algorithm>
#include <cmath>

#include "battle/PartyManager.h"
#include "behaviour/ThinkNPC.h"
#include "core/system/GameSystem.h"
#include "events/ScheduleSystem.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"

namespace kingdom {

namespace {

// Runs the off-screen world forward in one go. ExecuteSkip wraps the real work in three callbacks,
// and executeSkip drives them in a loop against the shared current date. A pass before the start
// of the day only steps the clock, while other passes run rounds, skip the clock on and then plan;
// both kinds end with the check.
ScheduleSystem* schedule()
{
    GameSystem* system = GameSystem::Instance();
    return system ? system->ScheduleManager() : nullptr;
}

} // namespace

// Seven seconds left give ceil(7 / 3) = 3 rounds; zero, negative or NaN input gives 1.
int32_t WorldData::SkipRounds(float secondsLeft)
{
    constexpr float roundSec = 3.0f;
    if (!(secondsLeft > 0.0f)) {
        return 1;
    }
    return std::max(1, static_cast<int32_t>(std::ceil(secondsLeft / roundSec)));
}

void WorldData::ExecuteSkip()
{
    executeSkip(SkipSteps{
        [] {
            if (dungeonPartys) {
                dungeonPartys->SilentDungeon();
                dungeonPartys->RecoverArea();
            }
            ThinkNPC::BackgroundNPC();
        },
        [] { ThinkNPC::ExecuteNPC(); },
        [] {
            ScheduleSystem* manager = schedule();
            if (manager && saveData && saveData->Today()) {
                manager->Check(*saveData->Today());
            }
        },
    });
}

void WorldData::executeSkip(const SkipSteps& steps)
{
    if (!isSkipping || !saveData || !saveData->Today()) {
        return;
    }
    GameDate& today = *saveData->Today();
    const GameDate::Hour startHour = today.ValueHour();
    bool last = false;
    do {
        // Read ahead of AddNextSec, so the branch follows the state in which the pass began.
        const bool beforeStart = today.IsBeforeStart();
        const float rest = today.AddNextSec();
        if (beforeStart) {
            today.StepKoku(1);
        } else {
            for (int32_t i = SkipRounds(rest); i > 0; --i) {
                steps.round();
            }
            last = today.SkipKoku();
            steps.plan();
        }
        // The loop ends when SkipKoku reports the last step or the hour differs from startHour.
        steps.check();
    } while (!last && today.ValueHour() == startHour);
    if (ScheduleSystem* manager = schedule()) {
        manager->PrintDelayPanel(nullptr);
    }
    UpdateWeathers();
}

} // namespace kingdom
