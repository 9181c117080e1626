// GameSystem: the frame step: jump guard, communication-error and reload alerts, the user-table reload, broken-save check, world upkeep.
#include "core/system/GameSystem.h"

#include "core/resources/SystemTextExt.h"
#include "core/storage/FileSystem.h"
#include "platform/engine/Time.h"
#include "server/account/LoadUserData.h"
#include "server/account/TovikKPI.h"
#include "server/http/HttpSystem.h"
#include "ui/framework/root/AlertButton.h"
#include "ui/framework/root/RootServices.h"
#include "world/registry/WorldData.h"

namespace kingdom {

void GameSystem::Update()
{
    if (Instance() != this) {
        return;
    }
    const float deltaTime = engine::Time::DeltaTime();
    if (!isFade) {
        updateJumpGuardAndAlerts(deltaTime);
    }
    if (loadUserData) {
        waitReloadUser();
        return;
    }
    checkBrokenSave();
    WorldData::TickFrame(deltaTime);
    if (isLoadingSceneAsset) {
        loadingIconTextureTimer += deltaTime;
    }
}

void GameSystem::updateJumpGuardAndAlerts(float deltaTime)
{
    if (jumpGuardTimer > 0) {
        jumpGuardTimer -= deltaTime;
        if (jumpGuardTimer < 0) {
            jumpGuardTimer = 0;
            // Panels keep their reasons; only the day change, the login bonus, a guide and a
            // scripted event keep the creatures standing.
            if (WorldData::IsPauseWorld() && !WorldData::IsDailyAngel() && !WorldData::IsLoginBonus() &&
                !WorldData::IsGuideView() && !WorldData::IsEventPause()) {
                WorldData::ResumeAllAnimals();
            }
        }
        return;
    }
    HttpSystem* http = HttpManager();
    if (!http || http->IsCommunication()) {
        return;
    }
    if (checkReloadToTitle()) {
        isViewFailed = true;
    } else if (IsHttpFailed() != HttpErrorCode::NoError && !isViewFailed) {
        // Without a UI root the error stays pending until a scene can show it.
        if (openCommunicationErrorAlert()) {
            isViewFailed = true;
        }
    }
}

void GameSystem::waitReloadUser()
{
    switch (loadUserData->TestLoading(true)) {
    case LoadUserData::Result::Finished: {
        // The reference goes before the start, which may change the scene.
        const std::shared_ptr<LoadUserData> loaded = std::move(loadUserData);
        loaded->GameStart();
        break;
    }
    case LoadUserData::Result::Error:
        loadUserData.reset();
        failedServerLoad();
        break;
    default:
        break;
    }
}

void GameSystem::checkBrokenSave()
{
    if (!receivedServerDate || flagPause || !HttpSystem::IsReachable() || isFade) {
        return;
    }
    HttpSystem* http = HttpManager();
    if (!http || http->IsCommunication() || isHttpFailed != HttpErrorCode::NoError || isViewFailed) {
        return;
    }
    // Reading the mark clears it, so it is read last.
    if (!FileSystem::IsBrokenSave()) {
        return;
    }
    std::vector<AlertButton> buttons;
    buttons.push_back({SystemTextExt::GetText(SystemText::BrokenReload).value_or(""), "saveBrokenReload", {}});
    buttons.push_back({SystemTextExt::GetText(SystemText::BrokenReport).value_or(""), "saveBrokenReport", {}});
    if (!openAlert(static_cast<int32_t>(RootServices::AlertType::Large),
                   SystemTextExt::GetText(SystemText::BrokenSave).value_or(""), std::move(buttons))) {
        // No scene can show it now: keep the mark for a later frame.
        FileSystem::SetBrokenSave();
        return;
    }
    isViewFailed = true;
    TovikKPI::SendBrokenSave();
}

} // namespace kingdom
