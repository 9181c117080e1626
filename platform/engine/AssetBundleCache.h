// AssetBundleCache: the on-disk cache of downloaded bundles under the data folder, one version per bundle file kept.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/AssetBundleHash.h"

namespace engine {

// Files live in Application::PersistentDataPath() + "/AssetBundleCache/<bundle file name>/<hash>".
// The bundle file name is the address's last path segment (without query), so a bundle fetched from
// either asset server base is one entry; an address whose last segment is not a plain file name is
// keyed by the hash of the whole address. Storing a version removes the older ones of that file.
// Main thread only.
class AssetBundleCache {
public:
    static constexpr std::string_view FolderName = "AssetBundleCache";

    // The cache can be used (the data folder is known); always true on this platform.
    static bool Ready();
    static std::string Folder();

    // The cached bytes of that version, checked against the hash; a damaged copy is deleted and
    // nullopt returned. Nothing for an all-zero hash.
    static std::optional<std::vector<uint8_t>> Find(std::string_view url, const AssetBundleHash& hash);
    static bool IsVersionCached(std::string_view url, const AssetBundleHash& hash);
    // Writes the bytes (which must match the hash) as that version; false when it could not.
    static bool Store(std::string_view url, const AssetBundleHash& hash, std::span<const uint8_t> bytes);
    // Deletes every cached bundle; false when something could not be deleted.
    static bool ClearCache();

private:
    static std::string EntryKey(std::string_view url);
};

} // namespace engine
