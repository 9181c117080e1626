// WorldData: the frame upkeep: the frames-per-second count and the once-a-second timer.
#include "world/WorldData.h"

#include "core/system/GameSystem.h"
#include "events/ScheduleSystem.h"

namespace kingdom {

void WorldData::TickFrame(float deltaTime)
{
    countFrame += 1;
    secFrame += deltaTime;
    if (secFrame >= 1.0f) {
        viewFrameCount = countFrame;
        secFrame = 0;
        countFrame = 0;
    }

    GameSystem* gs = GameSystem::Instance();
    if (gs && gs->IsNowSaving()) {
        return;
    }

    if (gs && (gs->IsNowFade() || gs->IsPause())) {
        tick1sec = 0;
    } else {
        tick1sec += deltaTime;
        if (tick1sec >= 1.0f) {
            tick1sec = 0;
            // The player's real-time quest limits are tested here once the player exists.
        }
    }

    if (isSkipping) {
        return;
    }
    // The drawing queue, the parties' return and the delayed work that waits for the player in
    // the field join here with the field scene; before the first area entry there is none of it.
    if ((gs && gs->IsPause()) || IsDailyAngel() || IsLoginBonus()) {
        return;
    }
    // pending: the stop in the PvP arena (isPvP5765) and the pending house offer come with the frame tick
    // The held event starts once the player stands in its place.
    if (ScheduleSystem* schedule = gs ? gs->ScheduleManager() : nullptr; schedule && schedule->DelayEventPC()) {
        blankTime = 1.0f;
        return;
    }
}

} // namespace kingdom
