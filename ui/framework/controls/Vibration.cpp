// Vibration: the device's ability and the player's option decide.
#include "ui/framework/controls/Vibration.h"

#include "core/system/GameSystem.h"
#include "core/system/LocalSaveData.h"
#include "platform/device/SystemInfo.h"

namespace kingdom {

void Vibration::Play()
{
    const GameSystem* system = GameSystem::Instance();
    if (!engine::SystemInfo::SupportsVibration() || !system || !system->SaveDataInfo() ||
        !system->SaveDataInfo()->IsVibration()) {
        return;
    }
    engine::SystemInfo::Vibrate();
}

} // namespace kingdom
