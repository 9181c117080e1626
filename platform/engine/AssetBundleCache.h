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
    // The most a cached copy is read of (the manifest gives no bundle's size): a larger copy is
    // dropped unread as damaged, and a larger bundle is not cached.
    static constexpr uint64_t MaxCopyBytes = 64 * 1024 * 1024;

    // The cache can be used (the data folder is known); always true on this platform.
    static bool Ready();
    static std::string Folder();

    // The cached bytes of that version, checked against the hash; a damaged copy (other bytes, or
    // no regular file of at most MaxCopyBytes) is deleted, logged as a warning naming it, and
    // nullopt returned. Nothing for an all-zero hash.
    static std::optional<std::vector<uint8_t>> Find(std::string_view url, const AssetBundleHash& hash);
    static bool IsVersionCached(std::string_view url, const AssetBundleHash& hash);
    // Writes the bytes (which must match the hash) as that version; false when it could not (a
    // failed write, or more than MaxCopyBytes, logged as a warning).
    static bool Store(std::string_view url, const AssetBundleHash& hash, std::span<const uint8_t> bytes);
    // Deletes every cached bundle; false when something could not be deleted.
    static bool ClearCache();

private:
    static std::string EntryKey(std::string_view url);
};

} // namespace engine
