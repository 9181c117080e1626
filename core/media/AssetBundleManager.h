// AssetBundleManager: loads named assets of the downloadable bundles: addresses, manifest, bounded downloads with retries, memory cache, preload.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/util/EnumTable.h"
#include "platform/engine/Application.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class AssetBundle;
class AssetBundleManifest;
} // namespace engine

namespace kingdom {

// A component of the persistent game-system object (GameSystem::AssetBundleManager()). Every bundle
// holds one named asset (a scene bundle: its scene); a request for the name and kind ends in a
// callback on the main thread with the loaded asset, or with null when it could not be had.
class AssetBundleManager : public engine::Component {
public:
#define KINGDOM_ASSET_BUNDLE_FILE_TYPE(X)                                                                     \
    X(Scene, 0) X(Audio, 1) X(Animator, 2) X(CharacterTexture, 3) X(ItemTexture, 4) X(WeaponTexture, 5)          \
    X(SkillTexture, 6) X(GuideTexture, 7) X(EtcTexture, 8) X(CharacterPrefab, 9) X(WeaponPrefab, 10)             \
    X(AccessoryPrefab, 11) X(HairPrefab, 12) X(FarmPrefab, 13) X(EffectPrefab, 14) X(InteriorPrefab, 15)
    KINGDOM_ENUM_IN_CLASS(FileType, int32_t, KINGDOM_ASSET_BUNDLE_FILE_TYPE)
#undef KINGDOM_ASSET_BUNDLE_FILE_TYPE

    // What becomes of a bundle once its asset was taken out.
#define KINGDOM_ASSET_BUNDLE_UNLOAD_MODE(X) X(None, 0) X(Unload, 1) X(UnloadAllLoadedObjects, 2)
    KINGDOM_ENUM_IN_CLASS(UnloadMode, int32_t, KINGDOM_ASSET_BUNDLE_UNLOAD_MODE)
#undef KINGDOM_ASSET_BUNDLE_UNLOAD_MODE

    // Receives the main asset (an engine::AssetBundleAsset, or for unload mode None the
    // engine::AssetBundle itself), or null when the load failed.
    using FinishDelegate = std::function<void(const std::shared_ptr<engine::Object>&)>;

    struct PreLoadData {
        FileType type = FileType::Scene;
        std::string file;
    };

    static constexpr int32_t collectivelyCount = 2;
    static constexpr int32_t limitAssetDownloadCount = 8;
    static constexpr float timeoutAssetDownload = 180.0f;
    // Retries after the first attempt (4 attempts in all); an error containing "404" is not retried.
    static constexpr int32_t retryAssetDownloadCount = 3;
    static constexpr std::string_view preLoadResourceName = "AssetBundlePreLoad";
    // The bundle file extension of each platform.
    static constexpr std::string_view androidAssetExtension = ".android.bundle";
    static constexpr std::string_view iphoneAssetExtension = ".iphone.bundle";

    std::string_view TypeName() const override { return "AssetBundleManager"; }

    // The fixed unload mode and memory cache limit of a kind (0: never kept in memory).
    static UnloadMode LoadAssetBundleInfo(FileType type);
    static int32_t MemoryCacheLimit(FileType type);

    // ---- Loads ----
    // owner (optional): the component the callback belongs to; once it is destroyed the callback
    // is skipped. An empty name is dropped without a callback.
    void LoadAssetBundle(std::string_view fileName, FileType type, FinishDelegate finishDelegate,
                         engine::Component* owner = nullptr);
    void LoadAssetBundle(std::string_view fileName, FileType fileType, UnloadMode unload,
                         FinishDelegate finishDelegate, int32_t limitCount, engine::Component* owner = nullptr);
    void LoadScene(std::string_view fileName, FinishDelegate finish, engine::Component* owner = nullptr);
    void LoadAudio(std::string_view fileName, FinishDelegate finish, engine::Component* owner = nullptr);
    void LoadAnimator(std::string_view fileName, FinishDelegate finish, engine::Component* owner = nullptr);
    void LoadCharacterTexture(std::string_view fileName, FinishDelegate finish, engine::Component* owner = nullptr);
    void LoadItemTexture(std::string_view fileName, FinishDelegate finish, engine::Component* owner = nullptr);
    void LoadWeaponTexture(std::string_view fileName, FinishDelegate finish, engine::Component* owner = nullptr);
    void LoadSkillTexture(std::string_view fileName, FinishDelegate finish, engine::Component* owner = nullptr);
    void LoadGuideTexture(std::string_view fileName, FinishDelegate finish, engine::Component* owner = nullptr);
    void LoadEtcTexture(std::string_view fileName, FinishDelegate finish, engine::Component* owner = nullptr);
    void LoadCharacterPrefab(std::string_view fileName, FinishDelegate finish, engine::Component* owner = nullptr);
    void LoadWeaponPrefab(std::string_view fileName, FinishDelegate finish, engine::Component* owner = nullptr);
    void LoadAccessoryPrefab(std::string_view fileName, FinishDelegate finish, engine::Component* owner = nullptr);
    void LoadFarmPrefab(std::string_view fileName, FinishDelegate finish, engine::Component* owner = nullptr);
    void LoadEffectPrefab(std::string_view fileName, FinishDelegate finish, engine::Component* owner = nullptr);
    void LoadInteriorPrefab(std::string_view fileName, FinishDelegate finish, engine::Component* owner = nullptr);

    // ---- Preload ----
    void StartPreLoad();
    int32_t PreLoadTotal() const { return preLoadList ? static_cast<int32_t>(preLoadList->size()) : 0; }
    int32_t PreLoadedCount() const { return preLoadedCount; }
    bool IsPreloadFinished() const { return PreLoadedCount() >= PreLoadTotal(); }
    // The entry at index PreLoadedCount(); null out of range.
    const PreLoadData* currentPreloadData() const;

    // ---- Caches ----
    // Clears every cache of bundles: through the running game-system object's bundle manager when
    // there is one, else the download cache alone.
    static void CleanCache();
    // Marks every waiting request aborted (they are still answered), drops the memory cache, clears
    // the download cache and forgets the manifest, so that the next download fetches it again.
    void Reset();

    // ---- Addresses ----
    static std::string getEnvironmentURL();
    static std::string getAssetBundleURL(std::string_view path);
    static std::string_view getAssetExtension();
    static std::string getManifestURL();
    static engine::RuntimePlatform getPlatform() { return engine::Application::Platform(); }

    // Downloads holding a slot now.
    int32_t CountDownloading() const { return countDownloading; }

protected:
    void Awake() override;
    void OnApplicationQuit() override;

private:
    // One waiting request.
    struct downloadingData {
        std::string url;
        FinishDelegate finishDelegate;
        bool isComponent = false;
        engine::Ref<engine::Component> owner;
        bool isAborted = false;
        // The callback, or null when there is none or its component has been destroyed since.
        const FinishDelegate* finishCallback() const;
    };
    struct assetCacheData {
        std::string name;
        std::shared_ptr<engine::Object> mainAsset;
        bool IsExist() const;
    };
    using AssetCaches = std::map<FileType, std::vector<assetCacheData>>;

    static std::vector<PreLoadData> ReadPreLoadList(const nlohmann::ordered_json& resource);
    void createPreLoadList();

    engine::Routine downloadAssetBundle(std::string fileName, FileType fileType, UnloadMode unload,
                                        int32_t limitCount);
    // Calls back every live request of the address present now with the asset; returns those requests.
    std::vector<std::shared_ptr<downloadingData>> callBack(const std::string& url,
                                                           const std::shared_ptr<engine::Object>& asset);
    // Removes the answered requests; requests of the address that joined meanwhile get a new download.
    void removeRequests(const std::vector<std::shared_ptr<downloadingData>>& answered, const std::string& fileName,
                        FileType fileType, UnloadMode unload, int32_t limitCount);
    // Somebody alive still waits for the address and none of the live ones was aborted.
    bool isWaitedFor(const std::string& url) const;
    bool hasWaitingRequest(const std::string& url) const;
    void unloadManifest();
    static void deleteFaceTextureCache();

    std::shared_ptr<engine::Object> findMemoryCache(FileType type, std::string_view name) const;
    void storeMemoryCache(FileType type, const std::string& name, const std::shared_ptr<engine::Object>& asset);

    std::vector<std::shared_ptr<downloadingData>> downloadingList;
    int32_t countDownloading = 0;
    std::shared_ptr<engine::AssetBundle> manifestBundle;
    std::shared_ptr<engine::AssetBundleManifest> manifest; // the asset read from manifestBundle
    bool downloadingManifest = false;
    // The manifest address whose failure was logged at error level, until a manifest loads.
    std::string manifestFailureLogged;
    bool isQuit = false;
    std::optional<std::vector<PreLoadData>> preLoadList;
    int32_t preLoadedCount = 0;
    std::unique_ptr<AssetCaches> assetCaches;
};

} // namespace kingdom
