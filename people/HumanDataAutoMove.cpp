// HumanData: the player's automatic move to an area, walking or at once.
#include "core/system/GameSystem.h"
#include "core/system/LocalSaveData.h"
#include "people/HumanData.h"
#include "world/AreaData.h"
#include "world/WorldData.h"

namespace kingdom {

bool HumanData::StartAutoMove(AreaName area, bool isWarp)
{
    if (!IsPlayer() || area == NowArea()) {
        return false;
    }
    if (isWarp) {
        ChangeCurrentArea(area, true);
        return true;
    }
    if (AreaData::GetMapType(area) == AreaData::MapType::MyFarm) {
        StartVegetable();
    } else {
        StartFreeMove(area);
    }
    // The special area is left through its first exit.
    if (AreaData::IsFomosArea(NowArea())) {
        GotoObject(WorldData::FindExitObject());
    }
    return true;
}

bool HumanData::StartAutoMove(AreaName area)
{
    const GameSystem* system = GameSystem::Instance();
    const bool warp = system && system->SaveDataInfo() && system->SaveDataInfo()->WarpFlag();
    return StartAutoMove(area, warp);
}

} // namespace kingdom
