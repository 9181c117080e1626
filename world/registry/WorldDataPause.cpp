// WorldData: the pause reasons, the game pause flag that follows the first and the last of them, and the release of a pause when the player changes area.
#include "world/registry/WorldData.h"

#include <algorithm>

#include "core/system/GameSystem.h"
#include "people/citizen/HumanData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"

namespace kingdom {

void WorldData::SetGamePauseFlag(bool value)
{
    if (GameSystem* gs = GameSystem::Instance()) {
        gs->SetIsPause(value);
    }
}

void WorldData::PauseAllAnimals(PauseMode mode)
{
    if (pauseMode == PauseMode::None) {
        if (GameSystem* gs = GameSystem::Instance()) {
            gs->CancelJumpGuard();
        }
        // The day change saves the player as of the moment just before it.
        if (mode == PauseMode::DailyAngel && saveData && saveData->Today()) {
            GameDate& today = *saveData->Today();
            today.BackSecAngel();
            saveData->SetIsChanged(true);
            if (!today.IsBeforeBegin()) {
                SavePC(true, false);
            }
            today.RecoverSecAngel();
        }
        SetGamePauseFlag(true);
    }
    pauseMode = pauseMode | mode;
    appendPauseArea();
}

void WorldData::ResumeAllAnimals(PauseMode mode)
{
    if (pauseMode == PauseMode::None) {
        return;
    }
    PauseMode removed = PauseMode::None;
    if (mode == PauseMode::Event) {
        removed = PauseMode::Event | (pauseMode & PauseMode::SkipSave);
        pauseMode = pauseMode & ~removed;
    } else if (mode != PauseMode::None) {
        pauseMode = pauseMode & ~mode;
        removed = mode;
    } else {
        listPauseArea.reset();
        pauseMode = PauseMode::None;
    }
    if (pauseMode == PauseMode::None) {
        resumeAllAnimals(removed);
        listPauseArea.reset();
    }
}

void WorldData::ResumeAllAnimals()
{
    if (pauseMode != PauseMode::None) {
        resumeAllAnimals(pauseMode);
    }
}

void WorldData::resumeAllAnimals(PauseMode bits)
{
    SetGamePauseFlag(false);
    const auto has = [bits](PauseMode bit) { return (bits & bit) != PauseMode::None; };
    if (has(PauseMode::Event) && !has(PauseMode::SkipSave) && (!has(PauseMode::Alert) || alreadySavedVersion)) {
        SavePC(false, false);
    }
}

void WorldData::PauseEventWarp()
{
    SetGamePauseFlag(true);
    pauseMode = pauseMode | PauseMode::WarpEvent;
    appendPauseArea();
}

void WorldData::ClearEventWarp()
{
    pauseMode = pauseMode & ~PauseMode::WarpEvent;
    if (pauseMode == PauseMode::None) {
        listPauseArea.reset();
        // A warp that no event follows would otherwise leave the world frozen: no reason is left
        // for any resume to remove. An event that follows pauses again as a first reason.
        SetGamePauseFlag(false);
    }
}

void WorldData::appendPauseArea()
{
    const HumanData* player = PlayerData();
    if (player == nullptr) {
        return;
    }
    if (!listPauseArea) {
        listPauseArea.emplace();
    }
    const AreaName area = player->NowArea();
    if (std::find(listPauseArea->begin(), listPauseArea->end(), area) == listPauseArea->end()) {
        listPauseArea->push_back(area);
    }
}

void WorldData::RecoverPauseTrouble()
{
    const HumanData* player = PlayerData();
    if (!listPauseArea || player == nullptr) {
        return;
    }
    const AreaName now = player->NowArea();
    if (std::any_of(listPauseArea->begin(), listPauseArea->end(), [now](AreaName a) { return a != now; })) {
        ResumeAllAnimals(PauseMode::None);
        listPauseArea.reset();
    }
}

void WorldData::PauseSingleAnimal(AnimalData* mob)
{
    if (mob != nullptr) {
        mob->StopWalk();
    }
}

void WorldData::CancelSinglePause(AnimalData* mob)
{
    if (mob != nullptr) {
        mob->ResumeWalk();
    }
}

} // namespace kingdom
