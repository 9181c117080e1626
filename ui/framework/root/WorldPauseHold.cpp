// WorldPauseHold: setting and releasing the held reason.
#include "ui/framework/root/WorldPauseHold.h"

#include "world/registry/WorldData.h"

namespace kingdom {

void WorldPauseHold::hold(int32_t reason)
{
    mode = reason;
    held = true;
    WorldData::PauseAllAnimals(static_cast<WorldData::PauseMode>(mode));
}

void WorldPauseHold::Release()
{
    if (held) {
        held = false;
        WorldData::ResumeAllAnimals(static_cast<WorldData::PauseMode>(mode));
    }
}

} // namespace kingdom
