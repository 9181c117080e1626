// EngineChange: the one-time bundle cache clean per engine version, kept in the preference store.
#include "core/system/EngineChange.h"

#include <algorithm>
#include <cctype>

#include "core/media/AssetBundleManager.h"
#include "platform/engine/PlayerPrefs.h"

namespace kingdom {

// Keeps two independent marks in PlayerPrefs. The clean mark's key is the running version in lower
// case, "kingdom-engine-1.1", so a new version text cleans again; it is saved after the clean, so
// an interrupted clean is repeated.
bool EngineChange::IsCleanCacheEngine()
{
    std::string key(knownEngineVersions.front());
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (!engine::PlayerPrefs::GetString(key).empty()) {
        return false;
    }
    AssetBundleManager::CleanCache();
    engine::PlayerPrefs::SetString(key, "clear");
    engine::PlayerPrefs::Save();
    return true;
}

bool EngineChange::IsChangeEngine(bool isSaveEnable)
{
    const std::string key(EngineVersionForAssetBundle);
    // With nothing stored the fallback is "Kingdom-Engine-1.0", which counts as a change.
    const std::string stored = engine::PlayerPrefs::GetString(key, std::string(knownEngineVersions.back()));
    if (stored.empty() || stored == knownEngineVersions.front()) {
        return false;
    }
    if (isSaveEnable) {
        engine::PlayerPrefs::SetString(key, std::string(knownEngineVersions.front()));
        engine::PlayerPrefs::Save();
    }
    return true;
}

} // namespace kingdom
