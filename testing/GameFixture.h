// GameFixture: a headless game for tests: boots a runtime with the Boot scene in a temporary data folder and pumps frames.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/system/AppSettings.h"
#include "core/system/CoreComponents.h"
#include "core/system/EngineChange.h"
#include "core/system/GameSystem.h"
#include "core/util/EngineUtility.h"
#include "core/util/EnumUtility.h"
#include "core/util/UtilityComponents.h"
#include "field/zones/ZoneAdsItem.h"
#include "platform/device/AdConsent.h"
#include "platform/device/ConnectivityManager.h"
#include "platform/device/GamesSignIn.h"
#include "platform/device/LocalNotifications.h"
#include "platform/device/RewardedAds.h"
#include "platform/engine/Application.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/net/Network.h"
#include "server/account/TovikGem.h"
#include "server/features/AdManager.h"
#include "server/features/NotificateData.h"
#include "server/features/OfflineData.h"
#include "server/features/PremiumData.h"
#include "server/features/RankingData.h"
#include "server/user/User.h"
#include "testing/FreshFolder.h"
#include "ui/screens/UiComponents.h"
#include "world/BackLogData.h"
#include "world/registry/WorldData.h"

namespace kingdom::testing {

// Each fixture owns a fresh data folder under the system's temporary folder (removed at its end),
// a fresh runtime and registries reset to their start, so that a boot, a run and a shut-down can
// follow each other in one process.
class GameFixture {
public:
    static constexpr float FrameSeconds = 1.0f / 30.0f;

    // What the device's bundle cache holds at boot: bundles of this engine, or nothing stored yet
    // (a first start, which the title meets with the asset-cache question).
    enum class Bundles { ThisEngine, FirstStart };

    // Boots the scene (normally "Boot"); Booted() tells whether it loaded.
    explicit GameFixture(const std::string& firstScene = "Boot", Bundles bundles = Bundles::ThisEngine)
    {
        dataFolder = FreshTempFolder("kingdom_fixture_");
        ResetState();
        engine::Application::SetPersistentDataPath(dataFolder.string());
        if (bundles == Bundles::ThisEngine) {
            engine::PlayerPrefs::SetString(EngineChange::EngineVersionForAssetBundle, EngineChange::knownEngineVersions.front());
            engine::PlayerPrefs::Save();
            storedBundles = true;
        }
        boot(firstScene);
    }

    // The data folder that an earlier fixture let go (ReleaseFolder), for a new start over it.
    struct StartAgain {
        std::filesystem::path folder;
    };
    // A new start of the game over that folder, with what the earlier game left there, as the app
    // started again with the same data folder.
    explicit GameFixture(StartAgain again) : dataFolder(std::move(again.folder))
    {
        ResetState();
        engine::Application::SetPersistentDataPath(dataFolder.string());
        boot("Boot");
    }

    ~GameFixture()
    {
        runtime->Quit();
        runtime.reset();
        ResetState();
        AppSettings::Reset();
        if (ownsFolder) {
            std::error_code ignored;
            std::filesystem::remove_all(dataFolder, ignored);
        }
    }

    // The data folder stays when this fixture ends, for a new start of the game over it.
    const std::filesystem::path& ReleaseFolder()
    {
        ownsFolder = false;
        return dataFolder;
    }

    GameFixture(const GameFixture&) = delete;
    GameFixture& operator=(const GameFixture&) = delete;

    bool Booted() const { return booted; }
    engine::Runtime& Runtime() { return *runtime; }
    GameSystem* System() const { return GameSystem::Instance(); }
    std::string SceneName() { return runtime->ActiveScene().Name(); }
    const std::filesystem::path& DataFolder() const { return dataFolder; }
    int64_t FramesRun() const { return framesRun; }

    // Makes a fixture that stored this engine's bundles, and has run nothing yet, a first start, as
    // the app meets a fresh data folder: the title asks its asset-cache question before anything else.
    // Once only; a fixture started over an earlier game's folder keeps what that game stored.
    void AsFirstStart()
    {
        if (storedBundles && SceneName() == "Boot") {
            engine::PlayerPrefs::DeleteKey(EngineChange::EngineVersionForAssetBundle);
            engine::PlayerPrefs::Save();
        }
        storedBundles = false;
    }

    void RunFrames(int frames, float deltaSeconds = FrameSeconds)
    {
        for (int i = 0; i < frames; ++i) {
            runtime->Step(deltaSeconds);
            ++framesRun;
        }
    }

    // Steps frames until the predicate holds (checked before each frame and after the last);
    // false when it still does not hold after maxFrames frames.
    bool RunUntil(const std::function<bool()>& predicate, int maxFrames, float deltaSeconds = FrameSeconds)
    {
        for (int i = 0; i < maxFrames; ++i) {
            if (predicate()) {
                return true;
            }
            RunFrames(1, deltaSeconds);
        }
        return predicate();
    }

private:
    void boot(const std::string& firstScene)
    {
        // The development settings (cipher key, server addresses) that the app reads at start.
        AppSettings::Load(AppSettings::DefaultPath());
        RegisterCoreComponents();
        RegisterUiComponents();
        RegisterUtilityComponents();
        runtime = std::make_unique<engine::Runtime>();
        booted = runtime->LoadSceneNow(firstScene);
    }

    // As a fresh process of the app starts: besides the registries, the draws made before the game
    // system wakes go to the clock-seeded fallback (not to the seeded stream, which a game booted
    // earlier in the process would otherwise have switched them to), the advert rewards' lottery is
    // drawn anew and no unknown enumeration label has been told yet.
    static void ResetState()
    {
        EngineUtility::ResetRandomForTests();
        ZoneAdsItem::Reset();
        EnumUtility::ResetErrorForTests();
        WorldData::Reset();
        BackLogData::ResetClassState();
        GameSystem::ResetClassState();
        User::ResetClassState();
        RankingData::ResetClassState();
        TovikGem::ResetClassState();
        PremiumData::ResetClassState();
        OfflineData::ResetClassState();
        AdManager::ResetClassState();
        NotificateData::ResetClassState();
        engine::RewardedAds::Reset();
        engine::AdConsent::Reset();
        engine::LocalNotifications::Reset();
        engine::Network::Reset();
        engine::ConnectivityManager::Reset();
        engine::GamesSignIn::Reset();
        engine::PlayerPrefs::Reset();
        engine::DeviceClock::UseSystem();
        engine::Time::SetTimeScale(1.0f);
    }

    std::filesystem::path dataFolder;
    bool ownsFolder = true;
    bool storedBundles = false;
    std::unique_ptr<engine::Runtime> runtime;
    bool booted = false;
    int64_t framesRun = 0;
};

} // namespace kingdom::testing
