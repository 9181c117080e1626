// AssetBundle: a loaded bundle file: its named assets, taken out on demand, and the list of loaded bundles.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/AssetBundleAsset.h"
#include "platform/engine/AssetBundleFile.h"
#include "platform/engine/Object.h"

namespace engine {

// Held by std::shared_ptr. A bundle is loaded from its creation until Unload() or until its last
// holder lets it go; loaded bundles are what FindLoadedScene searches. Assets taken out stay with
// their holders after an Unload(false); Unload(true) destroys every asset taken out of the bundle.
class AssetBundle : public Object {
public:
    // Opens bundle bytes; null when they are not a whole, undamaged bundle whose every asset fits its
    // kind. The name is only informative (the file name it came from).
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::span<const uint8_t> bytes, std::string name = {});

    ~AssetBundle() override;

    const std::string& Name() const { return name; }
    bool IsLoaded() const { return loaded; }
    // A bundle of scenes only (scene bundles hold no other asset).
    bool IsStreamedSceneAssetBundle() const;
    std::vector<std::string> GetAllAssetNames() const;
    // The names of the scenes it holds.
    std::vector<std::string> GetAllScenePaths() const;
    bool Contains(std::string_view assetName) const;

    // The asset of that name; the same object on every call. Null when there is none, for a
    // scene (scenes are loaded by name through the scene loader) and once unloaded.
    std::shared_ptr<AssetBundleAsset> LoadAsset(std::string_view assetName);

    // No longer loaded; with unloadAllLoadedObjects every asset taken out of it is destroyed.
    void Unload(bool unloadAllLoadedObjects);

    static std::vector<std::shared_ptr<AssetBundle>> GetAllLoadedAssetBundles();
    // The description ({"objects": [...]}) of the scene of that name in a loaded bundle (the most
    // recently loaded first); null when none holds it.
    static std::shared_ptr<const nlohmann::ordered_json> FindLoadedScene(std::string_view sceneName);
    static void UnloadAllAssetBundles(bool unloadAllObjects);

private:
    struct Item {
        std::shared_ptr<AssetBundleAsset> asset; // every asset is checked when the bundle opens
        bool taken = false;                      // handed out by LoadAsset
    };

    AssetBundle() = default;
    const Item* Find(std::string_view assetName) const;

    std::string name;
    std::vector<Item> items;
    bool loaded = true;
};

} // namespace engine
