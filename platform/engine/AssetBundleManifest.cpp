// AssetBundleManifest: reading and writing the manifest asset's file-to-hash table.
#include "platform/engine/AssetBundleManifest.h"

#include <nlohmann/json.hpp>

#include "platform/engine/AssetBundleAsset.h"

namespace engine {

// Converts between the manifest's JSON form and a sorted table from file name to version hash.
// Reading is all or nothing: one empty name or malformed hash refuses the whole manifest, so a
// caller never works with part of a table. Writing uses the same "AssetBundles" key and the hex
// form that the reader parses back.
std::shared_ptr<AssetBundleManifest> AssetBundleManifest::FromAsset(const AssetBundleAsset& asset)
{
    const auto tree = asset.Json();
    if (asset.IsDestroyed() || asset.GetKind() != AssetBundleAsset::Kind::Json || !tree || !tree->is_object()) {
        return nullptr;
    }
    const auto list = tree->find("AssetBundles");
    if (list == tree->end() || !list->is_object()) {
        return nullptr;
    }
    auto manifest = std::make_shared<AssetBundleManifest>();
    for (const auto& [file, value] : list->items()) {
        if (file.empty() || !value.is_string()) {
            return nullptr;
        }
        auto hash = AssetBundleHash::Parse(value.get_ref<const std::string&>());
        if (!hash) {
            return nullptr;
        }
        manifest->hashes.emplace(file, *hash);
    }
    return manifest;
}

std::string AssetBundleManifest::ToJson(const std::map<std::string, AssetBundleHash>& hashes)
{
    nlohmann::ordered_json list = nlohmann::ordered_json::object();
    for (const auto& [file, hash] : hashes) {
        list[file] = hash.ToString();
    }
    nlohmann::ordered_json tree = nlohmann::ordered_json::object();
    tree["AssetBundles"] = std::move(list);
    return tree.dump(1);
}

AssetBundleHash AssetBundleManifest::GetAssetBundleHash(std::string_view fileName) const
{
    // The map's transparent comparison (std::less<>) lets it search by string_view without
    // building a string.
    const auto it = hashes.find(fileName);
    // The zero hash of an unlisted file is not valid, so AssetBundleDownload fetches such a file
    // without checking its version or caching it.
    return it == hashes.end() ? AssetBundleHash() : it->second;
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const
{
    std::vector<std::string> files;
    for (const auto& [file, hash] : hashes) {
        files.push_back(file);
    }
    return files;
}

} // namespace engine
