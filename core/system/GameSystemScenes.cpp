// GameSystem: scene changes and the returns to the title, maintenance and version-up scenes.
#include "core/system/GameSystem.h"

#include "core/resources/ResourceLoad.h"
#include "platform/engine/Runtime.h"

namespace kingdom {

void GameSystem::LoadScene(std::string_view sceneName, float /*fadeTime*/, bool /*interiorModeFlag*/)
{
    engine::Runtime* runtime = engine::Runtime::Current();
    if (!runtime) {
        return;
    }
    // Fades, the stock of scenes requested meanwhile and the area controllers join this with
    // the scene change routine; for now the scene changes at the end of this frame.
    jumpGuardTimer = initJumpGuardTime;
    loadingScene = std::string(sceneName);
    ResourceLoad::Unload();
    resourceUnloadCount = 0;
    runtime->LoadScene(std::string(sceneName));
}

void GameSystem::GoTitle()
{
    // The current scene's asset bundle is unloaded here once scene bundles are loaded.
    isDisableCommunicationByMaintenance = false;
    LoadScene("Title", 0.5f, false);
}

void GameSystem::GoMaintenanceScene()
{
    isDisableCommunicationByMaintenance = true;
    if (GameSystem* gs = Instance()) {
        gs->LoadScene("Maintenance", 0.5f, false);
    }
}

void GameSystem::GoVersionUpScene()
{
    isDisableCommunicationByMaintenance = true;
    if (GameSystem* gs = Instance()) {
        gs->LoadScene("VersionUP", 0.5f, false);
    }
}

} // namespace kingdom
