// AssetBundleManifest: the version hash of every bundle file on the asset server, read from the manifest bundle's asset.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/AssetBundleHash.h"

namespace engine {

class AssetBundleAsset;

// The manifest bundle is named after the platform folder ("Android", "iOS"), has no extension and
// holds one Json asset "AssetBundleManifest": {"AssetBundles": {"<file name>": "<32 hex digits>", ...}}.
class AssetBundleManifest {
public:
    static constexpr std::string_view AssetName = "AssetBundleManifest";

    // Null when the asset is not a Json asset of that form (every hash must be 32 hex digits).
    static std::shared_ptr<AssetBundleManifest> FromAsset(const AssetBundleAsset& asset);
    // The manifest asset's JSON text for these files.
    static std::string ToJson(const std::map<std::string, AssetBundleHash>& hashes);

    // The hash of a bundle file (name + extension); all zero when the file is not listed.
    AssetBundleHash GetAssetBundleHash(std::string_view fileName) const;
    std::vector<std::string> GetAllAssetBundles() const;

private:
    std::map<std::string, AssetBundleHash, std::less<>> hashes;
};

} // namespace engine
