// EngineChange: the engine version that the downloaded asset bundles belong to: the one-time cache clean and the bundle version folder.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kingdom {

// Bundles are built by one engine version and cannot be read by another, so a new engine clears the
// bundle cache once per device and fetches its bundles from a folder of its own. The version texts
// and the folder are build settings that change together with the engine that builds the bundles.
class EngineChange {
public:
    // The running engine's version first, the previous release's last.
    static constexpr std::array<std::string_view, 2> knownEngineVersions = {"Kingdom-Engine-1.1", "Kingdom-Engine-1.0"};
    // The preference key of the engine version that the downloaded bundles were fetched for.
    static constexpr std::string_view EngineVersionForAssetBundle = "EngineVersionForAssetBundle";
    // The asset server's folder of the bundles of the running engine.
    static constexpr std::string_view assetBundleFolder = "e11/";

    // On the first call for the running engine version on this device: clears the bundle caches,
    // remembers that in the preference store and returns true; afterwards false.
    static bool IsCleanCacheEngine();
    // Whether the stored engine version of the bundles (the previous release's when none is
    // stored) is a different, non-empty one; with isSaveEnable such a difference is then replaced
    // by the running version and the store flushed.
    static bool IsChangeEngine(bool isSaveEnable);
    static std::string GetAssetBundleFolder() { return std::string(assetBundleFolder); }
};

} // namespace kingdom
