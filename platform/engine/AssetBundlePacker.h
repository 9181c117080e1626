// AssetBundlePacker: builds bundle files from folders or single assets, and the manifest bundle that lists their hashes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/AssetBundleAsset.h"

namespace engine {

// What the asset tools and the tests use to make bundles. Every asset is checked against its kind
// before it is packed, so a packed bundle always opens.
class AssetBundlePacker {
public:
    // The asset name and kind of a source file: "<name>.scene.json" a scene, "<name>.sound.json" a
    // sound stand-in, "<name>.json" JSON, "<name>.png" a texture; nullopt for any other file.
    static std::optional<std::pair<std::string, AssetBundleAsset::Kind>> AssetOf(std::string_view fileName);

    // One bundle of the files directly in the folder (sorted by name; hidden files skipped); a
    // folder without files is refused. The reason of a failure goes to error when given.
    static std::optional<std::vector<uint8_t>> PackFolder(const std::filesystem::path& folder,
                                                          std::string* error = nullptr);
    // A bundle of one asset.
    static std::optional<std::vector<uint8_t>> PackAsset(std::string name, AssetBundleAsset::Kind kind,
                                                         std::vector<uint8_t> data);
    static std::optional<std::vector<uint8_t>> PackJson(std::string name, const nlohmann::ordered_json& value);
    // A scene bundle holding the scene of that name ({"objects": [...]}).
    static std::optional<std::vector<uint8_t>> PackScene(std::string sceneName, const nlohmann::ordered_json& scene);
    // The manifest bundle for these bundle files (file name -> file bytes).
    static std::optional<std::vector<uint8_t>> PackManifest(const std::map<std::string, std::vector<uint8_t>>& files);

    // Packs every sub-folder of source into out/<sub-folder name><extension>, then writes the
    // manifest of all of them as out/<platformFolder>; each file is written under a new name and
    // renamed into place, so whatever stood at its name (a FIFO, a link) is replaced, not written
    // through. False with the reason on the first failure.
    static bool PackTree(const std::filesystem::path& source, const std::filesystem::path& out,
                         std::string_view platformFolder, std::string_view extension, std::string* error = nullptr);
};

} // namespace engine
