// GameSystem: scene changes (fade, load held at 0.9, activation, scene controller, fade back) and the returns to the title, maintenance and version-up scenes.
#include "core/system/GameSystem.h"

#include "core/media/AssetBundleManager.h"
#include "core/resources/ResourceLoad.h"
#include "events/ScheduleSystem.h"
#include "field/AreaController.h"
#include "field/DungeonController.h"
#include "field/InteriorModeController.h"
#include "platform/engine/AssetBundle.h"
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Screen.h"
#include "world/areas/AreaData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {
constexpr std::string_view TitleSceneName = "Title";
}

bool GameSystem::isLoadingGameScene() const
{
    return loadingScene && WorldData::IsSceneAreaOrDungeon(*loadingScene);
}

void GameSystem::setLoadingSceneName(std::optional<std::string> name)
{
    loadingScene = std::move(name);
    // The screen stays lit while a change runs; afterwards the device decides again.
    engine::Screen::SetSleepTimeout(loadingScene ? engine::Screen::NeverSleep : engine::Screen::SystemSetting);
}

void GameSystem::LoadScene(std::string_view sceneName, float fadeTime, bool interiorModeFlag)
{
    if (isFade) {
        // The running change or fade loads it once it has faded in; the last name asked for wins.
        stockScene = std::string(sceneName);
        return;
    }
    stockScene.reset();
    isFade = true;
    setLoadingSceneName(std::string(sceneName));
    StartCoroutine(changeSceneRoutine(std::string(sceneName), fadeTime, interiorModeFlag));
}

engine::Routine GameSystem::changeSceneRoutine(std::string sceneName, float fadeTime, bool interiorModeFlag)
{
    for (;;) {
        jumpGuardTimer = initJumpGuardTime;
        StartCoroutine(sceneAssetRoutine(sceneName));
        fadeColor = FadeColor::FadeBlack;
        co_await fadeOutRoutine(fadeTime);

        // The area music of an event is chosen again in every scene.
        AreaData::eventBGM.reset();
        ResourceLoad::Unload();
        resourceUnloadCount = 0;

        while (waitLoadSceneFlag) {
            co_await engine::NextFrame{};
        }

        bool loaded = true;
        if (!aoAsyncLoader) {
            engine::Runtime* runtime = engine::Runtime::Current();
            if (runtime && engine::Runtime::SceneLoadable(sceneName)) {
                runtime->LoadScene(sceneName);
                co_await engine::NextFrame{};
            } else {
                loaded = false;
                failSceneChange(sceneName, "it does not exist or its data was refused");
            }
        } else {
            while (aoAsyncLoader->Progress() < asyncLoadReadyProgress) {
                co_await engine::NextFrame{};
            }
            aoAsyncLoader->SetAllowSceneActivation(true);
            while (!aoAsyncLoader->IsDone()) {
                co_await engine::NextFrame{};
            }
            aoAsyncLoader.reset();
            co_await engine::NextFrame{};
        }

        if (loaded && isLoadingGameScene()) {
            bool created = false;
            for (int frame = 0; frame < areaControllerSearchFrames; ++frame) {
                if (createAreaConrtoller(WorldData::LoadCurrentAreaName(), interiorModeFlag)) {
                    created = true;
                    break;
                }
                co_await engine::NextFrame{};
            }
            if (!created) {
                failSceneChange(sceneName, "it has no \"AreaController\" object");
            } else {
                // The screen stays black until the player's figure stands in the new scene, unless
                // the player moved on meanwhile (a hall that lets him on into his home): his figure
                // then stands in the next scene, which is loaded at once.
                while (!WorldData::TestFinishedDrawPC() && !stockScene) {
                    co_await engine::NextFrame{};
                }
            }
        }

        setLoadingSceneName(std::nullopt);
        if (WorldData::IsBackground()) {
            endPausePanel();
        }
        co_await fadeInRoutine(fadeTime, true);

        if (!stockScene) {
            break;
        }
        sceneName = std::move(*stockScene);
        stockScene.reset();
        isFade = true;
        setLoadingSceneName(sceneName);
    }

    jumpGuardTimer = initJumpGuardTime;
    if (WorldData::IsDailyAngel()) {
        if (AreaController* controller = AreaController::Instance()) {
            // The day change goes on in the new scene: its object is made again and continues
            // where the one of the old scene stopped.
            ScheduleSystem* schedule = ScheduleManager();
            const std::optional<std::string> prefab =
                schedule ? schedule->GetPrefabName(ScheduleSystem::EventLabel::DailyAngel) : std::nullopt;
            if (prefab) {
                controller->MakeEvent(*prefab, nullptr, nullptr);
            }
        } else if (WorldData::IsGuideView()) {
            WorldData::ResumeAllAnimals(WorldData::PauseMode::Guide);
        }
    }
}

engine::Routine GameSystem::sceneAssetRoutine(std::string sceneName)
{
    waitLoadSceneFlag = true;
    if (WorldData::IsSceneAreaOrDungeon(sceneName)) {
        unloadSceneAssetBundle();
        if (kingdom::AssetBundleManager* bundles = AssetBundleManager()) {
            isLoadingSceneAsset = true;
            bundles->LoadScene(
                sceneName, [this](const std::shared_ptr<engine::Object>& asset) { sceneAssetLoaded(asset); }, this);
        }
        while (isLoadingSceneAsset) {
            co_await engine::NextFrame{};
        }
    }
    // A bundle that failed leaves no scene bundle; the scene is tried all the same.
    startSceneLoad(sceneName);
    waitLoadSceneFlag = false;
}

void GameSystem::startSceneLoad(const std::string& sceneName)
{
    aoAsyncLoader.reset();
    if (engine::Runtime* runtime = engine::Runtime::Current()) {
        aoAsyncLoader = runtime->LoadSceneAsync(sceneName);
        if (aoAsyncLoader) {
            aoAsyncLoader->SetAllowSceneActivation(false);
        }
    }
}

void GameSystem::sceneAssetLoaded(const std::shared_ptr<engine::Object>& asset)
{
    if (auto bundle = std::dynamic_pointer_cast<engine::AssetBundle>(asset)) {
        sceneAssetBundle = std::move(bundle);
    }
    isLoadingSceneAsset = false;
}

void GameSystem::unloadSceneAssetBundle()
{
    if (sceneAssetBundle) {
        sceneAssetBundle->Unload(false);
        sceneAssetBundle.reset();
    }
}

bool GameSystem::createAreaConrtoller(AreaName areaName, bool interiorModeFlag)
{
    engine::GameObject* holder = engine::GameObject::Find(AbstractController::ControllerObjectName);
    if (!holder) {
        return false;
    }
    // Dungeon areas take the dungeon controller first, whatever the interior flag says.
    AbstractController* controller = nullptr;
    if (AreaData::IsDungeon(areaName)) {
        controller = holder->AddComponent<DungeonController>();
    } else if (interiorModeFlag) {
        controller = holder->AddComponent<InteriorModeController>();
    } else {
        controller = holder->AddComponent<AreaController>();
    }
    controller->Initialize();
    return true;
}

void GameSystem::failSceneChange(const std::string& sceneName, std::string_view why)
{
    engine::Debug::LogError("the scene '" + sceneName + "' cannot be shown: " + std::string(why));
    // The title itself failing would only ask for itself again.
    if (sceneName != TitleSceneName) {
        GoTitle();
    }
}

void GameSystem::GoTitle()
{
    unloadSceneAssetBundle();
    isDisableCommunicationByMaintenance = false;
    LoadScene(TitleSceneName, 0.5f, false);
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
