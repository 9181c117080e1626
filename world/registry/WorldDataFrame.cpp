// WorldData: the frame tick: the frames-per-second count, the once-a-second quest test, the drawing queue, the parties' return and the delayed work that waits for the player in the field.
#include "world/registry/WorldData.h"

#include "battle/PartyManager.h"
#include "core/system/GameSystem.h"
#include "events/ScheduleSystem.h"
#include "field/AreaController.h"
#include "field/InteriorModeController.h"
#include "people/citizen/HumanData.h"
#include "world/AchievementData.h"
#include "world/areas/AreaData.h"
#include "world/areas/AreaNameExt.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"

namespace kingdom {

namespace {

// The leader of the player's dungeon party waits in the dungeon it wants, and the player may
// follow him there.
bool mayCallToDungeon(HumanData& player)
{
    // The want is read from the leader, so he has to be fit and free before his dungeon is
    // compared with where both stand.
    const std::shared_ptr<HumanData> leader = player.DungeonLeader();
    if (!leader || !leader->IsLiving() || leader->IsCriticalCondition() || leader->IsHaveBaby() || leader->IsEvent()) {
        return false;
    }
    const auto dungeon = static_cast<AreaName>(leader->WantDungeon());
    return AreaNameExt::IsEnable(dungeon) && leader->NowArea() == dungeon && player.NowArea() != dungeon &&
           !player.IsDungeon() && AreaData::TestDungeonLicense(&player, dungeon, true, false);
}

} // namespace

// Without a player this is false, even during a battle that IsBattle5765 would report.
bool WorldData::isPvP5765()
{
    const HumanData* player = PlayerData();
    if (player == nullptr) {
        return false;
    }
    const AreaName area = player->NowArea();
    return AreaData::IsPvpArea(area) || AreaData::IsFomosArea(area) || IsBattle5765();
}

void WorldData::TickFrame(float deltaTime)
{
    frameTime = deltaTime;
    countFrame += 1;
    secFrame += deltaTime;
    // The time beyond a full second is dropped: with frames of 0.3 s the fourth reaches 1.2, the
    // count shown is 4 and both counters restart at 0.
    if (secFrame >= 1.0f) {
        viewFrameCount = countFrame;
        secFrame = 0;
        countFrame = 0;
    }

    GameSystem* gs = GameSystem::Instance();
    if ((gs && gs->IsNowSaving()) || InteriorModeController::IsVirtualMode()) {
        return;
    }

    if (gs && (gs->IsNowFade() || gs->IsPause())) {
        // A fade or pause restarts the wait, so the quest test comes a full second after it ends.
        // Saving and virtual mode return earlier and leave the time collected so far.
        tick1sec = 0;
    } else {
        tick1sec += deltaTime;
        if (tick1sec >= 1.0f) {
            tick1sec = 0;
            if (HumanData* player = PlayerData()) {
                player->TestRealOverQuest();
            }
        }
    }

    HumanData* player = PlayerData();
    if (isSkipping || (player && AreaData::IsFomosArea(player->NowArea()))) {
        return;
    }
    // Delayed beings and the parties' return come before the pause test, so they go on during a
    // pause.
    loadDelayAnimals(true);
    if (dungeonPartys) {
        dungeonPartys->RecoverArea();
    }

    if ((gs && gs->IsPause()) || IsDailyAngel() || IsLoginBonus() || isPvP5765()) {
        return;
    }
    AreaController* controller = AreaController::Instance();
    // From here on a step that finds work ends the tick, so later steps wait for another frame.
    // The house is cleared even without a controller, or it would block them every frame.
    if (AreaNameExt::IsEnable(newJobHouse)) {
        if (controller) {
            controller->SelectJobHousePanel(newJobHouse);
        }
        newJobHouse = AreaName::unknown;
        return;
    }
    if (ScheduleSystem* schedule = gs ? gs->ScheduleManager() : nullptr; schedule && schedule->DelayEventPC()) {
        blankTime = 1.0f;
        return;
    }
    // Delayed work may have changed who the player is.
    player = PlayerData();
    if (player == nullptr || !player->IsView()) {
        return;
    }
    if (saveData && saveData->RecoverEvent()) {
        blankTime = 1.0f;
        return;
    }
    if ((gs && gs->IsNowFade()) || isSkipping) {
        return;
    }
    // Runs down only on frames that pass all the tests above. With frames of 0.5 s, a blank of 1.0
    // holds back two frames and the third goes on.
    if (blankTime > 0) {
        blankTime -= deltaTime;
        return;
    }
    // By day, a party member outside an event stops here whether or not the call is made.
    if (player->IsDungeonMember() && !(saveData && saveData->Today() && saveData->Today()->IsNight()) && !player->IsEvent()) {
        if (controller && mayCallToDungeon(*player)) {
            controller->CallDungeonPC();
        }
        return;
    }
    if (!player->IsDungeon() && isVolgo25F) {
        // Cleared before the achievement is looked up, so the step runs once for each time the
        // flag is set.
        isVolgo25F = false;
        if (const std::shared_ptr<AchievementData>& achievement = Achievement()) {
            achievement->SetComplete(AchievementData::Kind::FitstBossKillCD2Final);
        }
    }
}

} // namespace kingdom
