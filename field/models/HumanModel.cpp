// HumanModel: creation from the looks, the hair template and its material, hair colour, beard, the two face textures and the body materials.
#include "field/models/HumanModel.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/resources/ResourceLoad.h"
#include "core/util/EngineUtility.h"
#include "field/models/HumanFaceTexture.h"
#include "field/models/ModelLoader.h"
#include "master/Master.h"
#include "master/MasterCostume.h"
#include "people/looks/AccessoryData.h"
#include "platform/engine/AssetBundleAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/SkinnedMeshRenderer.h"
#include "platform/engine/Texture2D.h"

namespace kingdom {

HumanModel::HumanModel() = default;
HumanModel::~HumanModel() = default;

std::map<std::string, std::shared_ptr<engine::Material>, std::less<>>& HumanModel::materialCaches()
{
    static std::map<std::string, std::shared_ptr<engine::Material>, std::less<>> caches;
    return caches;
}

// ---- Creation ----

void HumanModel::beginCreate(const AppearanceData* appearance, ProfileData::FaceBaseType baseType,
                             ProfileData::FacePartsType partsType)
{
    aData = appearance ? std::make_unique<AppearanceData>(*appearance) : std::make_unique<AppearanceData>();
    faceBaseType = baseType;
    facePartsType = partsType;
    disposeFaces();
}

void HumanModel::afterCreate(uint32_t id, const std::shared_ptr<AccessoryData>& accessories)
{
    setHairData(id, accessories ? accessories->GetCurrentEquip(AccessoryType::Head) : 0);
    LoadHairPrefab(id, aData->HairStyle());
    setHairColor(aData->CustomHairColor());
}

bool HumanModel::CreateModel(const AppearanceData* appearance, uint32_t id, std::shared_ptr<AccessoryData> accessories,
                             ProfileData::FaceBaseType baseType, ProfileData::FacePartsType partsType,
                             LoadedDelegate delegate)
{
    beginCreate(appearance, baseType, partsType);
    const std::shared_ptr<AccessoryData> kept = accessories;
    if (!AnimalModel::CreateModel(id, std::move(delegate), std::move(accessories), 0, {})) {
        return false;
    }
    afterCreate(id, kept);
    return true;
}

bool HumanModel::CreateEventModel(engine::GameObject* container, const AppearanceData* appearance, uint32_t id,
                                  std::shared_ptr<AccessoryData> accessories, ProfileData::FaceBaseType baseType,
                                  ProfileData::FacePartsType partsType, LoadedDelegate delegate)
{
    beginCreate(appearance, baseType, partsType);
    const std::shared_ptr<AccessoryData> kept = accessories;
    if (!AnimalModel::CreateEventModel(container, id, std::move(delegate), std::move(accessories), 0, {})) {
        return false;
    }
    afterCreate(id, kept);
    return true;
}

void HumanModel::loadCharacterPrefabFinished(const std::shared_ptr<engine::Object>& asset)
{
    AnimalModel::loadCharacterPrefabFinished(asset);
    bodyArrived();
}

void HumanModel::loadEventCharacterPrefabFinished(const std::shared_ptr<engine::Object>& asset)
{
    AnimalModel::loadEventCharacterPrefabFinished(asset);
    bodyArrived();
}

void HumanModel::bodyArrived()
{
    if (!aData) {
        return;
    }
    // A hair template that came before the body goes on now.
    setHairPrefab(hairPrefab, aData->HairStyle(), aData->CustomHairColor());
    SetFaceTexture(aData.get(), faceBaseType, facePartsType, HumanData::Expression::Normal);
}

// ---- Hair ----

std::optional<std::string> HumanModel::currentHairModelName(uint32_t id) const
{
    const auto style = static_cast<AppearanceData::HairType>(aData ? aData->HairStyle() : 0);
    return HairData() ? HairData()->GetHairModelName(style) : AppearanceData::GetHairModelName(id, style);
}

std::optional<std::string> HumanModel::currentHairTextureName(uint32_t id) const
{
    const auto style = static_cast<AppearanceData::HairType>(aData ? aData->HairStyle() : 0);
    return HairData() ? HairData()->GetHairTextureName(style) : AppearanceData::GetHairTextureName(id, style);
}

void HumanModel::LoadHairPrefab(uint32_t id, int32_t hairStyle)
{
    ++hairSerial;
    isLoadingHairPrefab = false;
    hairPrefab.reset();
    if (!aData) {
        aData = std::make_unique<AppearanceData>();
    }
    aData->SetHairStyle(hairStyle);
    hairModelName = currentHairModelName(id);
    if (!hairModelName || hairModelName->empty()) {
        return;
    }
    isLoadingHairPrefab = true;
    const uint32_t serial = hairSerial;
    engine::Ref<HumanModel> self(this);
    requestAsset(*hairModelName, AssetBundleManager::FileType::HairPrefab, [self, serial](const std::shared_ptr<engine::Object>& asset) {
        if (HumanModel* model = self.Get()) {
            model->hairPrefabArrived(asset, serial);
        }
    });
}

void HumanModel::hairPrefabArrived(const std::shared_ptr<engine::Object>& asset, uint32_t serial)
{
    // A template for a request since replaced neither applies nor ends the newer load.
    if (serial != hairSerial) {
        return;
    }
    auto bundleAsset = std::dynamic_pointer_cast<engine::AssetBundleAsset>(asset);
    if (bundleAsset && !bundleAsset->IsDestroyed() && bundleAsset->GetKind() == engine::AssetBundleAsset::Kind::Json &&
        bundleAsset->Json() && bundleAsset->Json()->is_object() && aData) {
        setHairPrefab(bundleAsset->Json(), aData->HairStyle(), aData->CustomHairColor());
    }
    isLoadingHairPrefab = false;
}

bool HumanModel::setHairPrefab(const std::shared_ptr<const nlohmann::ordered_json>& prefab, int32_t hairStyle,
                               int32_t hairColor)
{
    if (!prefab) {
        return false;
    }
    hairPrefab = prefab;
    engine::SkinnedMeshRenderer* hairMesh = HairMesh();
    if (!hairMesh) {
        return false;
    }
    engine::GameObject* instance = engine::SceneLoader::Create(*prefab);
    if (!instance) {
        return true;
    }
    if (auto* source = instance->GetComponentInChildren<engine::SkinnedMeshRenderer>(true)) {
        // The template's own renderer never shows; only its mesh is taken.
        source->SetEnabled(false);
        hairMesh->SetSharedMesh(source->SharedMesh());
        const auto style = static_cast<AppearanceData::HairType>(hairStyle);
        hairTextureName = HairData() ? HairData()->GetHairTextureName(style)
                                     : AppearanceData::GetHairTextureName(CostumeId(), style);
        std::shared_ptr<engine::Material> material;
        if (hairTextureName) {
            auto& caches = materialCaches();
            if (auto cached = caches.find(*hairTextureName); cached != caches.end()) {
                material = cached->second;
            } else if (std::shared_ptr<engine::Texture2D> mask =
                           engine::Texture2D::LoadResource(ResourceLoad::GetHairTexturePath(*hairTextureName))) {
                material = std::make_shared<engine::Material>(*hairTextureName);
                material->SetShaderName(std::string(hairShaderName));
                material->SetTexture("_MaskTex", std::move(mask));
                caches.emplace(*hairTextureName, material);
            }
        }
        if (material) {
            hairMesh->SetSharedMaterial(std::move(material));
        }
        setHairColor(hairColor);
    }
    engine::DestroyImmediate(instance);
    return true;
}

bool HumanModel::setHairColor(int32_t hairColor)
{
    engine::SkinnedMeshRenderer* hairMesh = HairMesh();
    if (!hairMesh) {
        return false;
    }
    setHairMaterialColor(hairMesh->OwnMaterial(), AppearanceData::GetHairColorData(hairColor));
    return true;
}

bool HumanModel::SetHairColor(int32_t hairColor)
{
    if (!aData) {
        return false;
    }
    aData->SetCustomHairColor(std::clamp(hairColor, 0, AppearanceData::CountCustomHairColor - 1));
    return setHairColor(aData->CustomHairColor());
}

void HumanModel::updateHairPrefab(uint32_t id)
{
    if (!aData) {
        return;
    }
    const std::optional<std::string> name = currentHairModelName(id);
    const std::optional<std::string> texture = currentHairTextureName(id);
    if ((name && !name->empty() && name != hairModelName) ||
        (texture && !texture->empty() && texture != hairTextureName)) {
        LoadHairPrefab(id, aData->HairStyle());
    }
}

// ---- Accessories ----

void HumanModel::LoadAccessoryModel(const MasterCostume* row, const std::shared_ptr<AccessoryData>& accessories)
{
    const uint32_t id = row ? row->Id() : CostumeId();
    loadAccessoryModel(row, accessories, [this, id] { updateHairPrefab(id); });
}

void HumanModel::LoadAccessoryModel(const PlayersLogData::LogInfo& info)
{
    for (AccessoryType type : AccessoryTypeExt::Types) {
        if (type == AccessoryType::Head) {
            setHairData(info.CostumeId(), info.GetCurrentAccessory(AccessoryType::Head));
            if (IsOverrideHair()) {
                updateHairPrefab(info.CostumeId());
            }
        }
        if (!info.IsShowAccessory(type)) {
            continue;
        }
        if (info.GetCurrentAccessory(type) != 0) {
            LoadAccessoryPrefab(info.AccessoryModelName(type), type);
        } else {
            RemoveAccessoryModel(type);
        }
    }
}

// ---- Face ----

void HumanModel::SetFaceTexture(const AppearanceData* appearance, ProfileData::FaceBaseType baseType,
                                ProfileData::FacePartsType partsType, HumanData::Expression expression)
{
    if (!appearance) {
        return;
    }
    SetFaceBaseTexture(baseType, appearance->SkinColor());
    SetFacePartsTexture(appearance, partsType, expression, HumanData::Expression::Normal, HumanData::Expression::Normal);
    SetBeard(appearance->CurrentBeard(), appearance->CustomHairColor());
}

void HumanModel::SetFaceBaseTexture(ProfileData::FaceBaseType baseType, int32_t skinColor)
{
    const std::string name = HumanFaceTextureLoader::GetFaceBaseTextureName(baseType, skinColor);
    if (!humanFaceBaseTexture || humanFaceBaseTexture->Name() != name) {
        if (humanFaceBaseTexture) {
            humanFaceBaseTexture->Dispose();
        }
        humanFaceBaseTexture = std::make_unique<HumanFaceTextureLoader>(name);
        humanFaceBaseTexture->Load();
    }
    if (humanFaceBaseTexture->IsLoading()) {
        return;
    }
    std::shared_ptr<engine::Texture2D> texture = humanFaceBaseTexture->Texture();
    std::shared_ptr<engine::Material> face = texture ? getBodyMaterial(faceMaterialOffset) : nullptr;
    if (face) {
        face->SetMainTexture(std::move(texture));
    }
}

void HumanModel::SetFacePartsTexture(const AppearanceData* appearance, ProfileData::FacePartsType partsType,
                                     HumanData::Expression exEyebrow, HumanData::Expression exEyes,
                                     HumanData::Expression exMouse)
{
    if (!appearance || !HumanFaceTexture::UpdateCheck(humanFaceTexture.get(), appearance->EyeBrow(), appearance->Eyes(),
                                                      appearance->Mouth(), partsType, exEyebrow, exEyes, exMouse)) {
        return;
    }
    if (!humanFaceTexture) {
        humanFaceTexture = std::make_unique<HumanFaceTexture>();
    }
    humanFaceTexture->Load(appearance->EyeBrow(), appearance->Eyes(), appearance->Mouth(), partsType, exEyebrow, exEyes,
                           exMouse);
    if (humanFaceTexture->IsLoading()) {
        return;
    }
    std::shared_ptr<engine::Texture2D> texture = humanFaceTexture->Texture();
    std::shared_ptr<engine::Material> face = texture ? getBodyMaterial(faceMaterialOffset) : nullptr;
    if (face) {
        face->SetTexture("_DecalTex", std::move(texture));
    }
}

void HumanModel::SetBeard(int32_t beardType, int32_t hairColor)
{
    const std::string name = AppearanceData::GetBeardTextureName(beardType, hairColor);
    auto& caches = materialCaches();
    std::shared_ptr<engine::Material> material;
    if (auto cached = caches.find(name); cached != caches.end()) {
        material = engine::Material::Instantiate(*cached->second);
    } else if (std::shared_ptr<engine::Texture2D> mask =
                   engine::Texture2D::LoadResource(ResourceLoad::GetBeardTexturePath(name))) {
        material = std::make_shared<engine::Material>(name);
        material->SetShaderName(std::string(hairShaderName));
        material->SetTexture("_MaskTex", std::move(mask));
        caches.emplace(name, material);
    }
    if (!material) {
        return;
    }
    setBodyMaterial(beardMaterialOffset, material);
    setHairMaterialColor(material, AppearanceData::GetHairColorData(hairColor));
}

void HumanModel::disposeFaces()
{
    if (humanFaceTexture) {
        humanFaceTexture->Dispose();
        humanFaceTexture.reset();
    }
    if (humanFaceBaseTexture) {
        humanFaceBaseTexture->Dispose();
        humanFaceBaseTexture.reset();
    }
}

// ---- Body materials ----

std::shared_ptr<engine::Material> HumanModel::getBodyMaterial(int32_t ofs) const
{
    engine::SkinnedMeshRenderer* renderer = ofs >= 0 && ofs < humanMaterialLimit ? FindBodyRenderer() : nullptr;
    if (!renderer) {
        return nullptr;
    }
    const std::vector<std::shared_ptr<engine::Material>>& materials = renderer->OwnMaterials();
    return static_cast<size_t>(ofs) < materials.size() ? materials[static_cast<size_t>(ofs)] : nullptr;
}

void HumanModel::setBodyMaterial(int32_t ofs, const std::shared_ptr<engine::Material>& mat)
{
    engine::SkinnedMeshRenderer* renderer = FindBodyRenderer();
    if (!renderer) {
        return;
    }
    const std::vector<std::shared_ptr<engine::Material>> current = renderer->OwnMaterials();
    std::vector<std::shared_ptr<engine::Material>> list;
    for (int32_t i = 0; i < humanMaterialLimit; ++i) {
        const std::shared_ptr<engine::Material> existing =
            static_cast<size_t>(i) < current.size() ? current[static_cast<size_t>(i)] : nullptr;
        if (i == ofs) {
            const bool overlay = existing && existing->Name().find(transparentMaterialName) != std::string::npos;
            list.push_back(overlay ? existing : mat);
        } else {
            list.push_back(existing);
        }
    }
    std::erase(list, nullptr);
    renderer->SetMaterials(std::move(list));
}

bool HumanModel::setBodyTexture(const std::shared_ptr<engine::Texture2D>& texture)
{
    if (!AnimalModel::setBodyTexture(texture)) {
        return false;
    }
    if (std::shared_ptr<engine::Material> overlay = findBodyMaterial(transparentMaterialName)) {
        overlay->SetMainTexture(texture);
    }
    return true;
}

// ---- Bones and anchors ----

engine::Transform* HumanModel::PelvisTarget() const
{
    engine::GameObject* root = RootModel();
    return root ? EngineUtility::FindChild(&root->GetTransform(), "pelvis", false) : nullptr;
}

engine::Transform* HumanModel::TorsoTarget() const
{
    engine::Transform* pelvis = PelvisTarget();
    return pelvis ? EngineUtility::FindChild(pelvis, "torso", false) : nullptr;
}

engine::GameObject* HumanModel::HeadModel() const
{
    engine::Transform* torso = TorsoTarget();
    engine::Transform* head = torso ? EngineUtility::FindChild(torso, "head", false) : nullptr;
    return head ? &head->GetGameObject() : nullptr;
}

engine::SkinnedMeshRenderer* HumanModel::HairMesh() const
{
    engine::GameObject* head = HeadModel();
    engine::Transform* hairRoot = head ? EngineUtility::FindChild(&head->GetTransform(), "hair_root", false) : nullptr;
    return hairRoot ? hairRoot->GetGameObject().GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
}

namespace {

engine::Transform* modelDirectChild(engine::GameObject* parent, std::string_view name)
{
    if (!parent) {
        return nullptr;
    }
    for (engine::GameObject* child : parent->Children()) {
        if (child->Name() == name) {
            return &child->GetTransform();
        }
    }
    return nullptr;
}

engine::GameObject* objectOf(engine::Transform* transform) { return transform ? &transform->GetGameObject() : nullptr; }

} // namespace

engine::Transform* HumanModel::GlassTarget() const { return modelDirectChild(HeadModel(), "GlassTarget"); }
engine::Transform* HumanModel::ShoulderTarget() const { return modelDirectChild(objectOf(TorsoTarget()), "ShoulderTarget"); }
engine::Transform* HumanModel::HeadTarget() const { return modelDirectChild(HeadModel(), "HeadTarget"); }
engine::Transform* HumanModel::HipTarget() const { return modelDirectChild(objectOf(PelvisTarget()), "HipTarget"); }

// ---- Other operations ----

std::optional<std::string> HumanModel::GetBodyTextureName(const std::optional<std::string>& textureName, int32_t skinColor)
{
    if (!textureName || textureName->empty()) {
        return std::nullopt;
    }
    return *textureName + "_" + std::to_string(skinColor + 1);
}

bool HumanModel::IsAdult() const
{
    const MasterCostume* row = costume();
    return row && row->IsAdult();
}

bool HumanModel::IsChild() const
{
    const MasterCostume* row = costume();
    return row && row->IsChild();
}

bool HumanModel::isLoadingModel() const { return AnimalModel::isLoadingModel() || isLoadingHairPrefab; }

void HumanModel::SetEnableModel(bool enabled)
{
    AnimalModel::SetEnableModel(enabled);
    if (engine::SkinnedMeshRenderer* hairMesh = HairMesh()) {
        hairMesh->SetEnabled(enabled);
    }
}

void HumanModel::addWeaponModel(Region region, engine::GameObject* model)
{
    if (!model) {
        return;
    }
    if (IsChild()) {
        model->GetTransform().SetLocalScale({0.5f, 0.5f, 0.5f});
    }
    AnimalModel::addWeaponModel(region, model);
}

std::optional<std::string> HumanModel::costumeTextureName() const
{
    const MasterCostume* row = costume();
    return GetBodyTextureName(row ? row->TextureName() : std::nullopt, aData ? aData->SkinColor() : 0);
}

void HumanModel::OnDestroy()
{
    AnimalModel::OnDestroy();
    disposeFaces();
}

} // namespace kingdom
