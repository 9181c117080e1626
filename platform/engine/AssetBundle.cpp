// AssetBundle: opening bundle bytes, handing out assets, unloading, and the process-wide list of loaded bundles.
#include "platform/engine/AssetBundle.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/engine/SceneLoader.h"

namespace engine {

namespace {

// Loaded bundles, oldest first. Not owning: a bundle takes itself out when unloaded or destroyed.
std::vector<std::weak_ptr<AssetBundle>>& LoadedList()
{
    static std::vector<std::weak_ptr<AssetBundle>> list;
    return list;
}

void RemoveFromLoaded(const AssetBundle* bundle)
{
    auto& list = LoadedList();
    std::erase_if(list, [bundle](const std::weak_ptr<AssetBundle>& w) {
        auto locked = w.lock();
        return !locked || locked.get() == bundle;
    });
}

} // namespace

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::span<const uint8_t> bytes, std::string name)
{
    auto entries = AssetBundleFile::Read(bytes);
    if (!entries) {
        return nullptr;
    }
    std::shared_ptr<AssetBundle> bundle(new AssetBundle());
    bundle->name = std::move(name);
    bundle->items.reserve(entries->size());
    for (auto& e : *entries) {
        auto asset = AssetBundleAsset::Create(std::move(e.name), e.kind, std::move(e.data));
        if (!asset) {
            return nullptr;
        }
        bundle->items.push_back({std::move(asset), false});
    }
    LoadedList().push_back(bundle);
    // The scene loader finds bundle scenes through this provider; installed here rather than by a
    // static initialiser, which the linker may leave out of a static library.
    SceneLoader::SetBundleSceneProvider([](std::string_view n) { return FindLoadedScene(n); });
    return bundle;
}

AssetBundle::~AssetBundle()
{
    // The weak entry of this bundle has expired by now; sweep it with any others.
    if (loaded) {
        RemoveFromLoaded(nullptr);
    }
}

const AssetBundle::Item* AssetBundle::Find(std::string_view assetName) const
{
    for (const Item& item : items) {
        if (item.asset->Name() == assetName) {
            return &item;
        }
    }
    return nullptr;
}

bool AssetBundle::IsStreamedSceneAssetBundle() const
{
    return !items.empty() && items.front().asset->GetKind() == AssetBundleAsset::Kind::Scene;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const
{
    std::vector<std::string> names;
    if (loaded && !IsStreamedSceneAssetBundle()) {
        for (const Item& item : items) {
            names.push_back(item.asset->Name());
        }
    }
    return names;
}

std::vector<std::string> AssetBundle::GetAllScenePaths() const
{
    std::vector<std::string> names;
    if (loaded && IsStreamedSceneAssetBundle()) {
        for (const Item& item : items) {
            names.push_back(item.asset->Name());
        }
    }
    return names;
}

bool AssetBundle::Contains(std::string_view assetName) const { return loaded && Find(assetName) != nullptr; }

std::shared_ptr<AssetBundleAsset> AssetBundle::LoadAsset(std::string_view assetName)
{
    if (!loaded) {
        return nullptr;
    }
    Item* item = const_cast<Item*>(Find(assetName));
    if (!item || item->asset->GetKind() == AssetBundleAsset::Kind::Scene) {
        return nullptr;
    }
    item->taken = true;
    return item->asset;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects)
{
    if (!loaded) {
        return;
    }
    loaded = false;
    RemoveFromLoaded(this);
    for (Item& item : items) {
        if (unloadAllLoadedObjects && item.taken) {
            item.asset->Destroy();
        }
    }
    // Assets handed out stay alive through their holders; the rest goes with the bundle.
    items.clear();
}

std::vector<std::shared_ptr<AssetBundle>> AssetBundle::GetAllLoadedAssetBundles()
{
    std::vector<std::shared_ptr<AssetBundle>> bundles;
    for (const auto& w : LoadedList()) {
        if (auto locked = w.lock()) {
            bundles.push_back(std::move(locked));
        }
    }
    return bundles;
}

std::shared_ptr<const nlohmann::ordered_json> AssetBundle::FindLoadedScene(std::string_view sceneName)
{
    const auto& list = LoadedList();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        auto bundle = it->lock();
        if (!bundle || !bundle->IsStreamedSceneAssetBundle()) {
            continue;
        }
        if (const Item* item = bundle->Find(sceneName)) {
            return item->asset->Json();
        }
    }
    return nullptr;
}

void AssetBundle::UnloadAllAssetBundles(bool unloadAllObjects)
{
    for (auto& bundle : GetAllLoadedAssetBundles()) {
        bundle->Unload(unloadAllObjects);
    }
}

} // namespace engine
