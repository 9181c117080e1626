// Fuzz target: a downloaded asset bundle: the archive, each asset's check, and the scenes, templates, animator controllers and pictures read from it with every component type of the game.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <zlib.h>

#include "core/system/CoreComponents.h"
#include "core/util/UtilityComponents.h"
#include "field/FieldComponents.h"
#include "fuzz/FuzzHarness.h"
#include "platform/engine/AssetBundle.h"
#include "platform/engine/AssetBundleAsset.h"
#include "platform/engine/AssetBundleFile.h"
#include "platform/engine/RuntimeAnimatorController.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneLoader.h"
#include "ui/screens/UiComponents.h"

namespace {

// The game's component factories, as the app registers them.
void RegisterComponents()
{
    static const bool registered = [] {
        kingdom::RegisterCoreComponents();
        kingdom::RegisterUiComponents();
        kingdom::RegisterUtilityComponents();
        kingdom::RegisterFieldComponents();
        return true;
    }();
    (void)registered;
}

// A template or a controller of a bundle is read as the game reads it; objects are only made and
// read (never woken), as a refused description must never be half built.
void ReadJsonAsset(const engine::AssetBundleAsset& asset)
{
    std::shared_ptr<const nlohmann::ordered_json> json = asset.Json();
    if (!json) {
        return;
    }
    nlohmann::ordered_json asScene = {{"objects", nlohmann::ordered_json::array({*json})}};
    engine::SceneLoader::PrepareScene(asScene, asset.Name());
    engine::RuntimeAnimatorController::FromJson(asset.Name(), *json);
}

} // namespace

// Input: the lowest bit of the first byte sets the archive's checksum right before it is opened (so
// that changed entries reach the readers); the rest is the archive.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace kingdom;
    if (size < 1) {
        return 0;
    }
    fuzz::Harness::Get();
    RegisterComponents();
    std::vector<uint8_t> file(data + 1, data + size);
    if ((data[0] & 1) != 0 && file.size() >= engine::AssetBundleFile::HeaderSize) {
        const uInt body = static_cast<uInt>(file.size() - engine::AssetBundleFile::HeaderSize);
        const uLong crc = crc32(crc32(0L, Z_NULL, 0), file.data() + engine::AssetBundleFile::HeaderSize, body);
        for (int i = 0; i < 4; ++i) {
            file[12 + i] = static_cast<uint8_t>(crc >> (8 * i));
        }
    }
    std::shared_ptr<engine::AssetBundle> bundle = engine::AssetBundle::LoadFromMemory(file, "fuzz");
    if (!bundle) {
        return 0;
    }
    // Scenes through the runtime's own look-up, which reads a bundle scene whole before it is used.
    for (const std::string& scene : bundle->GetAllScenePaths()) {
        engine::Runtime::SceneLoadable(scene);
    }
    for (const std::string& name : bundle->GetAllAssetNames()) {
        std::shared_ptr<engine::AssetBundleAsset> asset = bundle->LoadAsset(name);
        if (!asset) {
            continue;
        }
        if (asset->GetKind() == engine::AssetBundleAsset::Kind::Texture) {
            asset->Texture();
        } else {
            ReadJsonAsset(*asset);
        }
    }
    bundle->Unload(true);
    return 0;
}
