// WorldData: the pause reasons and the game pause flag that follows the first and the last of them.
#include "world/WorldData.h"

#include "core/system/GameSystem.h"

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
        // A DailyAngel pause first quick-saves the player as of the moment before the day change;
        // that save needs the kingdom clock and the player's quick save, which the world gains
        // with its calendar and citizens.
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

void WorldData::resumeAllAnimals(PauseMode /*bits*/)
{
    SetGamePauseFlag(false);
    // The end of a scripted event (Event without SkipSave) quick-saves the player here once the
    // citizens and their quick save exist.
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
    }
}

void WorldData::appendPauseArea()
{
    // Records the player's area (once per area) so that a change of area releases the pause. The
    // player and its current area come with the citizens; without a player nothing is recorded.
}

} // namespace kingdom
