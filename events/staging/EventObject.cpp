// EventData::EventObject: making each kind of prop, its loads, placing and turning it.
#include "events/staging/EventObject.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "core/media/AssetBundleManager.h"
#include "core/resources/ResourceLoad.h"
#include "core/system/GameSystem.h"
#include "master/Master.h"
#include "master/MasterItem.h"
#include "platform/engine/AssetBundleAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/Transform.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using ObjectType = EventData::EventObject::EventObjectType;

// Makes the props an event script places and puts them in the scene. Hand items and prefabs exist
// at once and go straight to initInfo, furniture comes from an asset bundle and is placed in its
// load callback, and a plain item is placed at once while its picture follows later. An item id
// whose row is furniture changes the object to Interior and takes that path. Obj stays empty while
// furniture is pending or when nothing could be made, so placing and turning check it first.
AssetBundleManager* bundleManager()
{
    GameSystem* gs = GameSystem::Instance();
    return gs ? gs->AssetBundleManager() : nullptr;
}

// An unsigned decimal id written whole.
std::optional<uint32_t> itemId(const std::string& text)
{
    uint32_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // The whole text must be the number: 12a stops short of the end, -1 is not accepted for an
    // unsigned type, and 4294967296 is out of range.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return id;
}

} // namespace

EventData::EventObject::EventObject(EventObjectType type, const std::string& name, engine::Transform* parent,
                                    const engine::Vector3& position, const engine::Vector3& look, bool rotate)
    : objType(type), objName(name), modelPosition(position), lookPosition(look), autoRotate(rotate)
{
    // The parent is kept through a Ref and not as the raw pointer, because a furniture load uses
    // it after the constructor has returned.
    parentTransform = parent ? &parent->GetGameObject() : nullptr;
    if (name.empty()) {
        return;
    }
    switch (type) {
    case ObjectType::Item:
        startItem();
        break;
    case ObjectType::HandItem:
        Obj = ResourceLoad::HandItem(name);
        initInfo();
        break;
    case ObjectType::Interior:
        startInterior();
        break;
    case ObjectType::Prefab:
        // A name without a template leaves Obj empty, and initInfo then returns without doing
        // anything.
        if (const std::shared_ptr<const nlohmann::ordered_json> prefab = ResourceLoad::Prefab(name)) {
            Obj = engine::SceneLoader::Create(*prefab);
        }
        initInfo();
        break;
    case ObjectType::None:
        break;
    }
}

void EventData::EventObject::startItem()
{
    const std::optional<uint32_t> id = itemId(objName);
    const MasterItem* row = id ? Master::GetItemRecord(*id) : nullptr;
    // Text that is no id, and an id without a row, both leave the object without a prop.
    if (!row) {
        return;
    }
    if (row->Type() == ItemType::Interior) {
        // Type and name change before the load starts, since startInterior loads by objName and
        // GetEventObjectType has to report Interior.
        objType = ObjectType::Interior;
        objName = Master::GetInteriorName(*id).value_or("");
        if (!objName.empty()) {
            startInterior();
        }
        return;
    }
    // Overrides the rotate argument: initInfo places a plain item without turning it, though
    // setlookPosition still can.
    autoRotate = false;
    Obj = ResourceLoad::Item(row->Size(), parentTransform.Get());
    if (engine::GameObject* prop = Obj.Get()) {
        prop->SetTag(std::string(WorldData::TagToString(WorldData::Tag::MapItem)));
    }
    const std::optional<std::string>& picture = row->PictureName();
    AssetBundleManager* bundles = bundleManager();
    if (picture && !picture->empty() && bundles) {
        // The load may outlast this object. The weak copy of life lets the callback notice that
        // without prolonging anything, and it must be checked before this is used.
        const std::weak_ptr<int> alive = life;
        // Obj is made before this request, so a callback that runs at once already finds a
        // renderer to put the picture on.
        bundles->LoadAssetBundle(*picture, AssetBundleManager::FileType::ItemTexture,
                                 [this, alive](const std::shared_ptr<engine::Object>& asset) {
                                     if (alive.lock()) {
                                         loadTextureFinished(asset);
                                     }
                                 });
    }
    // Placing does not wait for the picture, so the item stands in the scene even if the picture
    // never arrives.
    initInfo();
}

void EventData::EventObject::startInterior()
{
    AssetBundleManager* bundles = bundleManager();
    if (!bundles) {
        return;
    }
    const std::weak_ptr<int> alive = life;
    bundles->LoadAssetBundle(objName, AssetBundleManager::FileType::InteriorPrefab,
                             [this, alive](const std::shared_ptr<engine::Object>& asset) {
                                 if (alive.lock()) {
                                     loadInteriorFinished(asset);
                                 }
                             });
}

void EventData::EventObject::loadInteriorFinished(const std::shared_ptr<engine::Object>& asset)
{
    const auto* model = dynamic_cast<const engine::AssetBundleAsset*>(asset.get());
    // A failed load, or an asset that is not a JSON object, leaves the prop absent.
    if (!model || !model->Json() || !model->Json()->is_object()) {
        return;
    }
    // The parent is read when the load ends, not when it was requested.
    Obj = ResourceLoad::Interior(model->Json().get(), parentTransform.Get());
    initInfo();
}

void EventData::EventObject::loadTextureFinished(const std::shared_ptr<engine::Object>& asset)
{
    const std::shared_ptr<engine::Texture2D> texture = engine::AssetBundleAsset::TextureOf(asset);
    engine::GameObject* prop = Obj.Get();
    engine::MeshRenderer* renderer = prop ? prop->GetComponentInChildren<engine::MeshRenderer>(true) : nullptr;
    if (!texture || !renderer) {
        return;
    }
    const auto& materials = renderer->OwnMaterials();
    // Only the first material takes the picture; a prop without one keeps its look.
    if (!materials.empty() && materials.front()) {
        // A texture of the prop's own, pixel for pixel.
        auto copy = std::make_shared<engine::Texture2D>(texture->Width(), texture->Height());
        for (int y = 0; y < texture->Height(); ++y) {
            for (int x = 0; x < texture->Width(); ++x) {
                copy->SetPixel(x, y, texture->GetPixel(x, y));
            }
        }
        copy->SetName(texture->Name());
        materials.front()->SetMainTexture(copy);
    }
}

void EventData::EventObject::initInfo()
{
    engine::GameObject* prop = Obj.Get();
    if (!prop) {
        return;
    }
    // The parent comes first, so that the position set next decides where the prop ends up.
    prop->SetParent(parentTransform.Get(), true);
    prop->GetTransform().SetPosition(modelPosition);
    // Turning has to follow placing, because modelRotation measures from the prop's present
    // position.
    if (autoRotate) {
        modelRotation();
    }
}

void EventData::EventObject::modelRotation()
{
    engine::GameObject* prop = Obj.Get();
    if (!prop) {
        return;
    }
    engine::Vector3 toward = lookPosition - prop->GetTransform().Position();
    // Dropping the height keeps the prop upright: from (1, 0, 1) toward (1, 5, 4) it faces (0, 0,
    // 3). With nothing left after that there is no direction to look along, hence the identity
    // case.
    toward.y = 0;
    prop->GetTransform().SetRotation(toward.SqrMagnitude() == 0.0f ? engine::Quaternion::Identity()
                                                                   : engine::Quaternion::LookRotation(toward));
}

void EventData::EventObject::setlookPosition(const engine::Vector3& point)
{
    // Kept even while the prop is still loading; initInfo then uses it if autoRotate is on.
    lookPosition = point;
    modelRotation();
}

} // namespace kingdom
