// AnimalModel: what is attached to the loaded body: the shadow, the region models (weapons) and the accessories.
#include "field/models/AnimalModel.h"

#include <nlohmann/json.hpp>

#include "core/resources/ResourceLoad.h"
#include "battle/WeaponData.h"
#include "core/util/EngineUtility.h"
#include "field/scenery/ParticleController.h"
#include "master/Master.h"
#include "master/MasterAccessory.h"
#include "master/MasterCostume.h"
#include "master/MasterItem.h"
#include "people/looks/AccessoryData.h"
#include "platform/engine/AssetBundleAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Hierarchy.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneLoader.h"
#include "ui/screens/characters/models/SynchronizeMaterialColors.h"

namespace kingdom {

// Places things on named anchor transforms of the loaded creature body: a shadow, one weapon model
// per region and one accessory per slot. Weapons and accessories come through requestAsset, whose
// callbacks build the object from the bundle's JSON, hang it on its anchor and give it the root
// model's layer. Weapon models are held in regionModels, while accessory prefabs and their loading
// flags are held by slot number. An accessory prefab that arrives before its anchor exists waits
// in its slot until updateAccessoryModel places it. Region anchors are withheld while the body is
// loading.
std::optional<AnimalModel::Region> AnimalModel::AttributeRegion(WeaponAttribute attribute, Region slash, Region blow,
                                                               Region shoot)
{
    switch (attribute) {
    case WeaponAttribute::Slash:
        return slash;
    case WeaponAttribute::Blow:
        return blow;
    case WeaponAttribute::Shoot:
        return shoot;
    default:
        // An attribute other than these three has no region, which the caller must handle as an
        // empty result.
        return std::nullopt;
    }
}

namespace {

// Maps a type to its index in the per-slot arrays. Offsets from 1 to AccessorySlotCount - 1 are
// kept, and everything else falls to slot 0, so the result is always a valid index.
// LoadAccessoryPrefab treats slot 0 as "no accessory" and loads nothing into it.
size_t slotOf(AccessoryType type)
{
    const int32_t offset = AccessoryTypeExt::GetOffset(type);
    return offset > 0 && offset < AnimalModel::AccessorySlotCount ? static_cast<size_t>(offset) : 0;
}

// Sets local position and rotation but leaves the local scale alone, so a scale given by the
// prefab is not overwritten here.
void placeUnder(engine::GameObject& object, engine::Transform& anchor)
{
    object.SetParent(&anchor.GetGameObject(), false);
    object.GetTransform().SetLocalPosition(engine::Vector3::Zero());
    object.GetTransform().SetLocalRotation(engine::Quaternion::Identity());
}

} // namespace

// Puts a shadow on the anchor only if nothing hangs there yet. A second call with another name
// therefore changes nothing: after "shadow_M", a call with "shadow_L" returns at the child count.
// A prefab that cannot be loaded or built leaves the anchor empty, so a later call can try again.
void AnimalModel::CreateShadow(std::string_view shadowName)
{
    engine::Transform* anchor = ShadowTarget();
    if (!anchor || anchor->GetGameObject().ChildCount() > 0) {
        return;
    }
    std::shared_ptr<const nlohmann::ordered_json> prefab = ResourceLoad::Prefab("Character/Shadow/" + std::string(shadowName));
    engine::GameObject* shadow = prefab ? engine::SceneLoader::Create(*prefab, &anchor->GetGameObject()) : nullptr;
    if (!shadow) {
        return;
    }
    shadow->GetTransform().SetLocalPosition(engine::Vector3::Zero());
    // The shadow takes the body's layer, or the anchor's own layer when there is no root model.
    EngineUtility::SetLayer(shadow, RootModel() ? RootModel()->Layer() : anchor->GetGameObject().Layer());
}

// ---- Region models ----

engine::Transform* AnimalModel::FindRegionTarget(Region region) const
{
    // Refusing anchors during a load also makes AddRegionModel refuse, so nothing is hung on a
    // body that is still being put together.
    if (IsLoadingModel()) {
        return nullptr;
    }
    switch (region) {
    case Region::RightHand:
        return RightHandTarget();
    case Region::LeftHand:
        return LeftHandTarget();
    case Region::RightSlash:
        return RightSlashTarget();
    case Region::LeftSlash:
        return LeftSlashTarget();
    case Region::BackSlash:
        return BackSlashTarget();
    case Region::RightBlow:
        return RightBlowTarget();
    case Region::LeftBlow:
        return LeftBlowTarget();
    case Region::BackBlow:
        return BackBlowTarget();
    case Region::RightShoot:
        return RightShootTarget();
    case Region::LeftShoot:
        return LeftShootTarget();
    case Region::BackShoot:
        return BackShootTarget();
    }
    // Reached only by a value that matches none of the cases above.
    return nullptr;
}

void AnimalModel::addWeaponModel(Region region, engine::GameObject* model)
{
    if (model) {
        AddRegionModel(region, model);
    }
}

// Requests the weapon and hangs it on the region when it arrives. The anchor is looked up on
// arrival, not at the call, so the state of the body at that later moment decides whether the
// weapon is kept.
void AnimalModel::AddWeaponModel(Region region, std::string_view fname)
{
    if (fname.empty()) {
        return;
    }
    // The request can outlive this component. The callback asks the Ref again and stops if the
    // model is gone.
    engine::Ref<AnimalModel> self(this);
    requestAsset(fname, AssetBundleManager::FileType::WeaponPrefab,
                 [self, region](const std::shared_ptr<engine::Object>& asset) {
                     AnimalModel* model = self.Get();
                     auto bundleAsset = std::dynamic_pointer_cast<engine::AssetBundleAsset>(asset);
                     // Only a live bundle asset that holds a JSON object can be built into a
                     // weapon. A failed load arrives as a null asset or fails one of these checks,
                     // and the region keeps the model it had.
                     if (!model || !bundleAsset || bundleAsset->IsDestroyed() ||
                         bundleAsset->GetKind() != engine::AssetBundleAsset::Kind::Json || !bundleAsset->Json() ||
                         !bundleAsset->Json()->is_object()) {
                         return;
                     }
                     engine::GameObject* weapon = engine::SceneLoader::Create(*bundleAsset->Json(), nullptr, bundleAsset->Name());
                     model->addWeaponModel(region, weapon);
                     // A weapon with no anchor to hang on does not stay in the scene.
                     if (weapon && model->RegionModel(region) != weapon) {
                         engine::Destroy(weapon);
                     }
                 });
}

// Takes over the model for the region and replaces the one there. When the model is null, the
// region is out of range or no anchor is found, it returns without touching the old model.
// AddWeaponModel detects that refusal by comparing RegionModel with its own object.
void AnimalModel::AddRegionModel(Region region, engine::GameObject* model)
{
    const auto index = static_cast<size_t>(region);
    engine::Transform* anchor = model && index < regionModels.size() ? FindRegionTarget(region) : nullptr;
    if (!anchor) {
        return;
    }
    // The old model goes only after the anchor is known, so a refused call does not leave the
    // region empty.
    RemoveRegionModel(region, true);
    // The anchor's world rotation is read first and set again after the parent changes, so the
    // model ends up turned like its anchor whatever rotation it came with.
    const engine::Quaternion rotation = anchor->Rotation();
    model->SetParent(&anchor->GetGameObject(), true);
    model->GetTransform().SetRotation(rotation);
    model->GetTransform().SetLocalPosition(engine::Vector3::Zero());
    EngineUtility::SetLayer(model, RootModel() ? RootModel()->Layer() : model->Layer());
    // The left hand shows the model mirrored along its x axis: a scale of (1, 1, 1) becomes (-1,
    // 1, 1). The other regions keep their scale.
    if (region == Region::LeftHand) {
        engine::Vector3 scale = model->GetTransform().LocalScale();
        scale.x = -scale.x;
        model->GetTransform().SetLocalScale(scale);
    }
    regionModels[index] = model;
}

// Empties the region. With isDestroy false the object itself stays in the scene and only this
// model's hold on it ends, so the caller must look after it.
void AnimalModel::RemoveRegionModel(Region region, bool isDestroy)
{
    const auto index = static_cast<size_t>(region);
    if (index >= regionModels.size()) {
        return;
    }
    if (engine::GameObject* model = regionModels[index].Get(); model && isDestroy) {
        engine::Destroy(model);
    }
    regionModels[index].Reset();
}

// Gives null for an empty region, for one out of range and for a model that has been destroyed
// since, because the region holds a Ref and not a plain pointer.
engine::GameObject* AnimalModel::RegionModel(Region region) const
{
    const auto index = static_cast<size_t>(region);
    return index < regionModels.size() ? regionModels[index].Get() : nullptr;
}

// ---- Accessories ----

void AnimalModel::LoadAccessoryModel(const MasterCostume* row, const std::shared_ptr<AccessoryData>& accessories)
{
    // Without a callback the hair data is still updated, but nobody is called when it changes.
    loadAccessoryModel(row, accessories, nullptr);
}

// Finds the hair override that the worn head accessory asks for: item, then accessory record by
// the item's effect value, then override by accessory group and costume target. If a step finds
// nothing, or the costume hides head accessories, the override is cleared.
void AnimalModel::setHairData(const MasterCostume* row, uint32_t accessoryItemId)
{
    std::optional<HairModelOverride::HairData> next;
    const MasterItem* item = Master::GetItemRecord(accessoryItemId);
    const MasterAccessory* accessory =
        item && item->IsAccessory() ? Master::GetAccessoryRecord(static_cast<uint32_t>(item->EffectValue())) : nullptr;
    if (row && accessory && row->IsShowAccessory(AccessoryType::Head)) {
        if (const HairModelOverride::HairData* found = HairModelOverride::GetData(accessory->GroupId(), row->Target())) {
            next = *found;
        }
    }
    // Compared before the new data is stored, since this flag means "changed by this call" and not
    // "an override is active". Going from data to none gives true, while setting the same data
    // twice gives false the second time.
    isOverrideHair = next != hairData;
    hairData = std::move(next);
}

void AnimalModel::setHairData(uint32_t id, uint32_t accessoryItemId) { setHairData(Master::GetCostumeRecord(id), accessoryItemId); }

// Brings every accessory type in line with the costume and the equipment: it loads what should
// show and removes the rest. A null row or null accessories changes nothing, so what is worn
// stays.
void AnimalModel::loadAccessoryModel(const MasterCostume* row, const std::shared_ptr<AccessoryData>& accessories,
                                     const std::function<void()>& hairUpdateCallback)
{
    if (!row || !accessories) {
        return;
    }
    for (AccessoryType type : AccessoryTypeExt::Types) {
        // Hair data is settled before the head accessory is requested, and the callback runs only
        // if that data really changed.
        if (type == AccessoryType::Head) {
            setHairData(row, accessories->GetCurrentEquip(AccessoryType::Head));
            if (hairUpdateCallback && isOverrideHair) {
                hairUpdateCallback();
            }
        }
        // An equip id of 0 counts as nothing worn, so no model name is asked for and the type
        // falls to the removal branch below.
        const std::optional<std::string> name =
            accessories->GetCurrentEquip(type) != 0 ? accessories->ModelName(type) : std::nullopt;
        if (row->IsShowAccessory(type) && name && !name->empty()) {
            LoadAccessoryPrefab(name, type);
        } else {
            RemoveAccessoryModel(type);
        }
    }
}

void AnimalModel::LoadAccessoryPrefab(const std::optional<std::string>& name, AccessoryType type)
{
    const size_t slot = slotOf(type);
    // The slot is cleared before the name is checked, so a call without a name still drops a
    // prefab that was waiting. The model already on the anchor stays until its replacement is
    // ready.
    accessoryPrefabs[slot].reset();
    if (!name || name->empty() || slot == 0) {
        return;
    }
    // Set before the request, so an answer given within the call itself would clear the flag last
    // and not leave it standing.
    isLoadingAccessoryPrefabs[slot] = true;
    requestAsset(*name, AssetBundleManager::FileType::AccessoryPrefab,
                 [this, type](const std::shared_ptr<engine::Object>& asset) { loadAccessoryPreafabFinished(asset, type); });
}

// Takes the answer for one accessory. The prefab is stored first, so that if the body has no
// anchor yet it stays in the slot for updateAccessoryModel. An unusable asset stores nothing, but
// the loading flag is cleared either way.
void AnimalModel::loadAccessoryPreafabFinished(const std::shared_ptr<engine::Object>& asset, AccessoryType type)
{
    const size_t slot = slotOf(type);
    auto bundleAsset = std::dynamic_pointer_cast<engine::AssetBundleAsset>(asset);
    std::shared_ptr<const nlohmann::ordered_json> prefab =
        bundleAsset && !bundleAsset->IsDestroyed() && bundleAsset->GetKind() == engine::AssetBundleAsset::Kind::Json
            ? bundleAsset->Json()
            : nullptr;
    if (prefab && prefab->is_object()) {
        accessoryPrefabs[slot] = prefab;
        if (findAccessoryTarget(type)) {
            setAccessoryModel(prefab, type);
            // A body is hidden while parts of it are still loading, so an accessory that arrives
            // then must be hidden with it.
            setEnableAccessoryModel(type, IsEnabledBodyModel());
        }
    }
    isLoadingAccessoryPrefabs[slot] = false;
}

void AnimalModel::RemoveAccessoryModel(AccessoryType type)
{
    if (type == AccessoryType::None) {
        return;
    }
    if (engine::Transform* anchor = findAccessoryTarget(type)) {
        // Clears everything under the anchor, whichever call put it there.
        for (engine::GameObject* child : anchor->GetGameObject().Children()) {
            engine::Destroy(child);
        }
    }
    // Also done when there is no anchor, so a prefab still waiting for a body is not placed later.
    accessoryPrefabs[slotOf(type)].reset();
}

bool AnimalModel::IsSetAccessory(AccessoryType type) const
{
    if (type == AccessoryType::None) {
        return false;
    }
    const size_t slot = slotOf(type);
    // The loading flag counts too, so an accessory is reported from its request on and not only
    // once its prefab has arrived.
    return accessoryPrefabs[slot] != nullptr || isLoadingAccessoryPrefabs[slot];
}

void AnimalModel::setEnableAccessoryModel(AccessoryType type, bool enabled)
{
    if (engine::Transform* anchor = findAccessoryTarget(type)) {
        for (engine::GameObject* child : anchor->GetGameObject().Children()) {
            child->SetActive(enabled);
        }
    }
}

// Hangs the prefabs still held in the slots on the present body. The loop takes its own shared
// copy because setAccessoryModel clears the slot through RemoveAccessoryModel.
void AnimalModel::updateAccessoryModel()
{
    for (AccessoryType type : AccessoryTypeExt::Types) {
        if (std::shared_ptr<const nlohmann::ordered_json> prefab = accessoryPrefabs[slotOf(type)]) {
            setAccessoryModel(prefab, type);
        }
    }
}

engine::Transform* AnimalModel::findAccessoryTarget(AccessoryType type) const
{
    switch (type) {
    case AccessoryType::Glass:
        return GlassTarget();
    case AccessoryType::Shoulder:
        return ShoulderTarget();
    case AccessoryType::Head:
        return HeadTarget();
    case AccessoryType::Hip:
        return HipTarget();
    // Types without an anchor get null, and the methods that place, show or remove models then
    // leave the scene alone.
    default:
        return nullptr;
    }
}

void AnimalModel::setAccessoryModel(const std::shared_ptr<const nlohmann::ordered_json>& prefab, AccessoryType type)
{
    engine::Transform* anchor = findAccessoryTarget(type);
    if (!anchor || !prefab) {
        return;
    }
    // The new object is built before the old one is removed, so a prefab that cannot be built
    // leaves the present accessory in place.
    engine::GameObject* object = engine::SceneLoader::Create(*prefab);
    if (!object) {
        return;
    }
    setParticleEnable(object);
    // Must come before placeUnder: it destroys all children of the anchor, and the new object
    // would be among them.
    RemoveAccessoryModel(type);
    headAccessoryOverride(object, type);
    placeUnder(*object, *anchor);
    EngineUtility::SetLayer(object, RootModel() ? RootModel()->Layer() : object->Layer());
    if (type != AccessoryType::None) {
        SynchronizeMaterialColors::Create(this, object);
    }
}

// Ties each particle system below the object to this model through a ParticleController. An
// existing controller is reused, so a prefab that brings its own does not get a second one.
void AnimalModel::setParticleEnable(engine::GameObject* object)
{
    if (!object) {
        return;
    }
    for (engine::ParticleSystem* system : engine::Hierarchy::ComponentsInChildren<engine::ParticleSystem>(*object, true)) {
        ParticleController* controller = system->GetGameObject().GetComponent<ParticleController>();
        if (!controller) {
            controller = system->GetGameObject().AddComponent<ParticleController>();
        }
        controller->Set(this);
    }
}

// Moves one part of a head accessory under another before the accessory is hung on the body. Only
// direct children are searched, and the first of each name counts. If either is absent the
// accessory stays as it was built.
void AnimalModel::headAccessoryOverride(engine::GameObject* model, AccessoryType type)
{
    if (!model || type != AccessoryType::Head) {
        return;
    }
    engine::GameObject* target = nullptr;
    engine::GameObject* moved = nullptr;
    for (engine::GameObject* child : model->Children()) {
        if (!target && child->Name() == "imurOverride") {
            target = child;
        } else if (!moved && child->Name() == "imurOverrideObject") {
            moved = child;
        }
    }
    if (!target || !moved) {
        return;
    }
    // After the move the part sits exactly on its new parent, with position, rotation and scale
    // all reset, whatever the prefab gave it.
    moved->SetParent(target, false);
    moved->GetTransform().SetLocalPosition(engine::Vector3::Zero());
    moved->GetTransform().SetLocalRotation(engine::Quaternion::Identity());
    moved->GetTransform().SetLocalScale(engine::Vector3::One());
}

} // namespace kingdom
