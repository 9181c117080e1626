// The two settings that write the game-system object's settings file as soon as they change.
#include "core/system/GameSystem.h"
#include "core/system/LocalSaveData.h"

namespace kingdom {

void LocalSaveData::SetIsNeedCacheClear(bool value)
{
    if (needCacheClear == value) {
        return;
    }
    needCacheClear = value;
    if (GameSystem* system = GameSystem::Instance()) {
        system->WriteLocalSaveData();
    }
}

void LocalSaveData::SetIsVibration(bool value)
{
    if (isVibration == value) {
        return;
    }
    isVibration = value;
    if (GameSystem* system = GameSystem::Instance()) {
        system->WriteLocalSaveData();
    }
}

} // namespace kingdom
