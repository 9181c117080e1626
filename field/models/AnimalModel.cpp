// AnimalModel: the loads of a creature's body and their completion, its colours and its anchors.
#include "field/models/AnimalModel.h"

#include <nlohmann/json.hpp>

#include "core/resources/ResourceLoad.h"
#include "core/system/GameSystem.h"
#include "core/util/EngineUtility.h"
#include "field/scenery/Ambient.h"
#include "master/Master.h"
#include "people/looks/AccessoryData.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AssetBundleAsset.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Hierarchy.h"
#include "platform/engine/Material.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/RuntimeAnimatorController.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/SkinnedMeshRenderer.h"
#include "platform/engine/Texture2D.h"
#include "world/areas/AmbientData.h"

namespace kingdom {

using FileType = AssetBundleManager::FileType;

namespace {

// The template description carried by a scene-object asset; null for anything else.
std::shared_ptr<const nlohmann::ordered_json> templateOf(const std::shared_ptr<engine::Object>& asset)
{
    auto bundleAsset = std::dynamic_pointer_cast<engine::AssetBundleAsset>(asset);
    // The kind is checked too, so a bundle asset of another kind counts as no template.
    if (!bundleAsset || bundleAsset->IsDestroyed() || bundleAsset->GetKind() != engine::AssetBundleAsset::Kind::Json) {
        return nullptr;
    }
    std::shared_ptr<const nlohmann::ordered_json> json = bundleAsset->Json();
    return json && json->is_object() ? json : nullptr;
}

// Takes null, so callers can pass the old or the root model without asking whether there is one.
void destroyObject(engine::GameObject* object)
{
    if (object) {
        engine::Destroy(object);
    }
}

} // namespace

// The event starts with a default-built colour set; a later colour number without data replaces it
// with null.
AnimalModel::AnimalModel() : hairColorChangeEvent(std::make_shared<const HairColorData>()) {}

AnimalModel::~AnimalModel() = default;

// A source set here is asked before the bundle manager. It is shared by all models, as it is
// static.
std::function<void(std::string_view, FileType, AnimalModel::FinishDelegate)>& AnimalModel::assetSource()
{
    static std::function<void(std::string_view, FileType, FinishDelegate)> source;
    return source;
}

// One cache for all models, filled by GetBodyColorData on first use and kept until ResetClassState
// empties it.
std::vector<AnimalModel::HairColorPtr>& AnimalModel::bodyColorDatas()
{
    static std::vector<HairColorPtr> sets;
    return sets;
}

void AnimalModel::ResetClassState() { bodyColorDatas().clear(); }

std::optional<std::string_view> AnimalModel::AnimatorName(CostumeTarget target)
{
    switch (target) {
    case CostumeTarget::AdultMale:
        return AdultMaleAnimatorName;
    case CostumeTarget::AdultFemale:
        return AdultFemaleAnimatorName;
    case CostumeTarget::ChildMale:
        return ChildMaleAnimatorName;
    case CostumeTarget::ChildFemale:
        return ChildFemaleAnimatorName;
    case CostumeTarget::Baby:
        return BabyAnimatorName;
    case CostumeTarget::Imu:
        return ImuAnimatorName;
    // No name means that loadAnimator asks for nothing and leaves the animator as the template
    // made it.
    default:
        return std::nullopt;
    }
}

// The answer may come before this returns: without a manager finish is called with null at once.
// Callers must therefore raise their loading flag before the call, or it would be raised after the
// answer and never lowered.
void AnimalModel::requestAsset(std::string_view name, FileType type, FinishDelegate finish)
{
    if (assetSource()) {
        assetSource()(name, type, std::move(finish));
        return;
    }
    GameSystem* system = GameSystem::Instance();
    AssetBundleManager* bundles = system ? system->AssetBundleManager() : nullptr;
    if (!bundles) {
        engine::Debug::LogWarning("AnimalModel: no asset bundle manager for " + std::string(name));
        finish(nullptr);
        return;
    }
    bundles->LoadAssetBundle(name, type, std::move(finish), this);
}

// ---- Loading state ----

bool AnimalModel::isLoadingModel() const
{
    // The prefab, texture, accessories and animator load independently, so the model is ready only
    // when none of the flags is up.
    return isLoadingCharacterPrefab || isLoadingBodyTexture || isLoadingAccessory() || isLoadingAnimator;
}

// Stays true between the last answer and the Update that hands the model over, so "not loading"
// also means that the delegate has been taken.
bool AnimalModel::IsLoadingModel() const { return isLoadingModel() || loadedDelegate != nullptr; }

bool AnimalModel::isLoadingAccessory() const
{
    for (bool loading : isLoadingAccessoryPrefabs) {
        if (loading) {
            return true;
        }
    }
    return false;
}

void AnimalModel::beginLoad()
{
    // Each request remembers the serial of its time: after a step from 4 to 5, an answer carrying
    // 4 is dropped. A dropped answer no longer lowers its flag, so the flags are lowered here. The
    // texture has a serial of its own and is not touched.
    ++modelSerial;
    isLoadingCharacterPrefab = false;
    isLoadingAnimator = false;
}

// ---- Loading ----

bool AnimalModel::CreateModel(const std::optional<std::string>& name, const std::optional<std::string>& textureName,
                              LoadedDelegate delegate, std::shared_ptr<AccessoryData> accessories, uint8_t color,
                              const std::any& /*optionData*/)
{
    // A new load takes back a cancel that has not been carried out yet.
    markCancel = false;
    beginLoad();
    if (engine::GameObject* current = RootModel()) {
        // The current model is kept as the old one until the new model is handed over in
        // finishLoadedDelegate. A further call before that destroys the earlier old model first,
        // so no more than one is kept.
        destroyObject(OldModel());
        oldModel = current;
        current->SetParent(nullptr, true);
        rootModel.Reset();
        // The cached animator belongs to the model just set aside.
        animator.Reset();
    }
    // The costume id is not changed here: accessories and animator still go by the id set last,
    // which the overload taking an id does before it calls this one.
    modelName = name;
    accessoryData = std::move(accessories);
    bodyColor = color;
    // The delegate is stored even when the name is empty and the call returns false. Update then
    // calls it with a null model once no load is pending.
    loadedDelegate = std::move(delegate);
    return requestCharacterPrefab(textureName, &AnimalModel::loadCharacterPrefabFinished);
}

bool AnimalModel::CreateModel(uint32_t id, LoadedDelegate delegate, std::shared_ptr<AccessoryData> accessories,
                              uint8_t color, const std::any& optionData)
{
    costumeId = id;
    const MasterCostume* row = costume();
    // Without a usable row the call ends before anything is loaded: the current model stays and
    // the delegate passed in is dropped uncalled. The new costume id and the cleared name remain.
    if (!row || !row->ModelName()) {
        modelName.reset();
        return false;
    }
    return CreateModel(row->ModelName(), costumeTextureName(), std::move(delegate), std::move(accessories), color,
                       optionData);
}

// The shared start of a normal and an event load; the member pointer decides which of the two
// completions gets the prefab. Body texture and accessories are asked for at the same time, so the
// answers may come in any order.
bool AnimalModel::requestCharacterPrefab(const std::optional<std::string>& textureName,
                                         void (AnimalModel::*finished)(const std::shared_ptr<engine::Object>&))
{
    if (!modelName || modelName->empty()) {
        return false;
    }
    isLoadingCharacterPrefab = true;
    // Copied for the callback, which compares it with the serial at the time of the answer and so
    // spots a load that a newer one has replaced.
    const uint32_t serial = modelSerial;
    requestAsset(*modelName, FileType::CharacterPrefab,
                 [this, serial, finished](const std::shared_ptr<engine::Object>& asset) {
                     if (serial == modelSerial) {
                         (this->*finished)(asset); // the kinds' overrides are called
                     }
                 });
    // Started after the prefab request without waiting for its answer. A texture that comes first
    // is kept in bodyTexture and put on when the model is built.
    LoadBodyTexture(textureName);
    LoadAccessoryModel(costume(), accessoryData);
    return true;
}

void AnimalModel::loadCharacterPrefabFinished(const std::shared_ptr<engine::Object>& asset)
{
    // A cancelled load treats its asset as missing: no model is built, but the flag below is still
    // lowered so that finishCancel can go on.
    std::shared_ptr<const nlohmann::ordered_json> prefab = markCancel ? nullptr : templateOf(asset);
    if (engine::GameObject* instance = prefab ? engine::SceneLoader::Create(*prefab) : nullptr) {
        // Comes first, because the colour, texture, accessory and animator steps below find their
        // parts through the root model.
        SetRootModel(instance);
        initializeBodyColor(bodyColor);
        // Puts on a texture that arrived before the prefab. If it is still on its way this does
        // nothing, and bodyTextureFinished puts it on later.
        setBodyTexture(bodyTexture);
        updateAccessoryModel();
        EngineUtility::SetLayer(instance, instance->Layer());
        loadAnimator();
        AmbientData::CreateAmbients(AmbientData::GetCharacterData(modelName.value_or("")), &instance->GetTransform(),
                                    true, nullptr);
        // Hides the new model while other parts load; finishLoadedDelegate shows it when all are
        // in.
        SetEnableModel(false);
    }
    // Lowered after a failure as well, or the delegate would wait for ever.
    isLoadingCharacterPrefab = false;
}

bool AnimalModel::CreateEventModel(engine::GameObject* container, const std::optional<std::string>& name,
                                   const std::optional<std::string>& textureName, LoadedDelegate delegate,
                                   std::shared_ptr<AccessoryData> accessories, uint8_t color,
                                   const std::any& /*optionData*/)
{
    beginLoad();
    // The container serves as the root until the prefab arrives. A different former root is
    // destroyed here at once, not kept as an old model as CreateModel does.
    SetRootModel(container);
    modelName = name;
    loadedDelegate = std::move(delegate);
    accessoryData = std::move(accessories);
    bodyColor = color;
    return requestCharacterPrefab(textureName, &AnimalModel::loadEventCharacterPrefabFinished);
}

bool AnimalModel::CreateEventModel(engine::GameObject* container, uint32_t id, LoadedDelegate delegate,
                                   std::shared_ptr<AccessoryData> accessories, uint8_t color,
                                   const std::any& optionData)
{
    costumeId = id;
    const MasterCostume* row = costume();
    // As in CreateModel, a missing row ends the call before the container is taken over.
    if (!row || !row->ModelName()) {
        modelName.reset();
        return false;
    }
    return CreateEventModel(container, row->ModelName(), costumeTextureName(), std::move(delegate),
                            std::move(accessories), color, optionData);
}

void AnimalModel::loadEventCharacterPrefabFinished(const std::shared_ptr<engine::Object>& asset)
{
    std::shared_ptr<const nlohmann::ordered_json> prefab = templateOf(asset);
    if (engine::GameObject* instance = prefab ? engine::SceneLoader::Create(*prefab) : nullptr) {
        // The container can be gone by the time the answer comes; the instance then stays without
        // a parent and takes neither colour nor layer from this block.
        if (engine::GameObject* container = RootModel()) {
            instance->SetParent(container, false);
            instance->GetTransform().SetLocalPosition(engine::Vector3::Zero());
            instance->GetTransform().SetLocalRotation(engine::Quaternion::Identity());
            // The root is still the container here, so the colour material is searched for in its
            // whole tree, which now holds the instance.
            initializeBodyColor(bodyColor);
            EngineUtility::SetLayer(instance, container->Layer());
        }
        // The container stays; the instance under it is the model from now on.
        rootModel = instance;
        // The root is assigned directly above because SetRootModel would destroy the container,
        // and the instance with it. The cached animator has to be dropped by hand for that reason,
        // so that loadAnimator finds the instance's own.
        animator.Reset();
        setBodyTexture(bodyTexture);
        updateAccessoryModel();
        loadAnimator();
        SetEnableModel(false);
    }
    isLoadingCharacterPrefab = false;
}

void AnimalModel::LoadBodyTexture(const std::optional<std::string>& textureName)
{
    bodyTexture.reset();
    // The texture can be loaded again without a new model, so it has its own serial. Raising it
    // even for an empty name makes an earlier request's answer void.
    ++textureSerial;
    isLoadingBodyTexture = false;
    if (!textureName || textureName->empty()) {
        return;
    }
    isLoadingBodyTexture = true;
    const uint32_t serial = textureSerial;
    requestAsset(*textureName, FileType::CharacterTexture, [this, serial](const std::shared_ptr<engine::Object>& asset) {
        if (serial == textureSerial) {
            bodyTextureFinished(asset);
        }
    });
}

void AnimalModel::bodyTextureFinished(const std::shared_ptr<engine::Object>& asset)
{
    auto bundleAsset = std::dynamic_pointer_cast<engine::AssetBundleAsset>(asset);
    // The answer may be a texture itself or a bundle asset that holds one; both are accepted.
    std::shared_ptr<engine::Texture2D> texture = std::dynamic_pointer_cast<engine::Texture2D>(asset);
    if (!texture && bundleAsset && !bundleAsset->IsDestroyed()) {
        texture = bundleAsset->Texture();
    }
    // A failed load leaves the body with the texture it has, and the flag below is lowered either
    // way.
    if (texture) {
        setBodyTexture(texture);
    }
    isLoadingBodyTexture = false;
}

void AnimalModel::loadAnimator()
{
    engine::Animator* component = Animator();
    // A controller that came with the template is kept, and nothing is loaded in its place.
    if (!component || component->GetRuntimeAnimatorController()) {
        return;
    }
    const std::optional<std::string_view> name = AnimatorName(costumeTarget());
    if (!name) {
        return;
    }
    isLoadingAnimator = true;
    // The controller belongs to this model, so the model's serial is used: an answer for a
    // replaced model is dropped.
    const uint32_t serial = modelSerial;
    requestAsset(*name, FileType::Animator, [this, serial](const std::shared_ptr<engine::Object>& asset) {
        if (serial == modelSerial) {
            loadAnimatorFinished(asset);
        }
    });
}

void AnimalModel::loadAnimatorFinished(const std::shared_ptr<engine::Object>& asset)
{
    // After a cancel the controller is not set, but the flag is still lowered, as finishCancel
    // waits for it.
    if (!markCancel) {
        std::shared_ptr<engine::RuntimeAnimatorController> controller =
            std::dynamic_pointer_cast<engine::RuntimeAnimatorController>(asset);
        // A ready controller is used as it is; otherwise one is built from the bundle asset's
        // JSON. If neither works, the animator stays without a controller.
        if (!controller) {
            auto bundleAsset = std::dynamic_pointer_cast<engine::AssetBundleAsset>(asset);
            std::shared_ptr<const nlohmann::ordered_json> json =
                bundleAsset && !bundleAsset->IsDestroyed() ? bundleAsset->Json() : nullptr;
            controller = json ? engine::RuntimeAnimatorController::FromJson(bundleAsset->Name(), *json) : nullptr;
        }
        if (engine::Animator* component = controller ? Animator() : nullptr) {
            component->SetRuntimeAnimatorController(std::move(controller));
        }
    }
    isLoadingAnimator = false;
}

void AnimalModel::Update()
{
    // Runs in Update rather than in the answers themselves, so the delegate is not called from
    // inside CreateModel, even when the answers come at once.
    if (loadedDelegate && !isLoadingModel()) {
        finishLoadedDelegate();
    }
    // Comes after the delegate, because a cancel waits until the delegate has been taken. A
    // cancelled load can therefore hand over and be destroyed in the same Update.
    finishCancel();
}

void AnimalModel::finishLoadedDelegate()
{
    if (!loadedDelegate) {
        return;
    }
    // The old model goes and the new one is shown before the callback, so the callback finds the
    // finished state.
    destroyObject(OldModel());
    oldModel.Reset();
    SetEnableModel(true);
    // The member is emptied before the call, since the callback may start another load and store a
    // new delegate; clearing it afterwards would lose that one. The explicit null is needed
    // because a move need not leave the source empty.
    LoadedDelegate callback = std::move(loadedDelegate);
    loadedDelegate = nullptr;
    callback(RootModel());
}

void AnimalModel::finishCancel()
{
    // The object is not destroyed while loads are pending, because their callbacks hold a bare
    // pointer to this component.
    if (markCancel && !IsLoadingModel()) {
        markCancel = false;
        RemoveAmbients();
        engine::Destroy(&GetGameObject());
    }
}

void AnimalModel::OnDestroy() { hairColorChangeEvent.RemoveAll(); }

// ---- The model object ----

void AnimalModel::SetRootModel(engine::GameObject* model)
{
    // Setting the same model again must do nothing, or the destroy below would hit the model that
    // is to be kept.
    if (model == RootModel()) {
        return;
    }
    destroyObject(RootModel());
    rootModel = model;
    // The cache points into the former model; the next Animator() call searches the new root.
    animator.Reset();
}

void AnimalModel::RemoveModel()
{
    destroyObject(OldModel());
    destroyObject(RootModel());
    // The references are dropped at once, so no later call finds the models, whenever the engine
    // removes the objects.
    oldModel.Reset();
    rootModel.Reset();
    animator.Reset();
}

void AnimalModel::RemoveAmbients()
{
    engine::GameObject* root = RootModel();
    if (!root) {
        return;
    }
    // Inactive ambients are found too, and the whole object of each is destroyed, not just the
    // component.
    for (Ambient* ambient : engine::Hierarchy::ComponentsInChildren<Ambient>(*root, true)) {
        engine::Destroy(&ambient->GetGameObject());
    }
}

engine::Animator* AnimalModel::Animator()
{
    // Searched for on first use and then kept. Only the root object itself is searched, not its
    // children, and a miss is not remembered, so the next call looks again.
    if (!animator) {
        if (engine::GameObject* root = RootModel()) {
            animator = root->GetComponent<engine::Animator>();
        }
    }
    return animator.Get();
}

// Looked up anew at each call and null for an unknown id, so callers check the row first.
const MasterCostume* AnimalModel::costume() const { return Master::GetCostumeRecord(costumeId); }

CostumeTarget AnimalModel::costumeTarget() const
{
    const MasterCostume* row = costume();
    // None has no animator name, so a model without a row asks for no controller.
    return row ? row->Target() : CostumeTarget::None;
}

std::optional<std::string> AnimalModel::costumeTextureName() const
{
    const MasterCostume* row = costume();
    return row ? row->TextureName() : std::nullopt;
}

// ---- Body ----

engine::SkinnedMeshRenderer* AnimalModel::FindBodyRenderer() const
{
    engine::GameObject* root = RootModel();
    if (!root) {
        return nullptr;
    }
    std::vector<engine::SkinnedMeshRenderer*> renderers =
        engine::Hierarchy::ComponentsInChildren<engine::SkinnedMeshRenderer>(*root, true);
    // A single renderer is taken as the body without a look at its materials.
    if (renderers.size() <= 1) {
        return renderers.empty() ? nullptr : renderers.front();
    }
    for (engine::SkinnedMeshRenderer* renderer : renderers) {
        for (const auto& material : renderer->Materials()) {
            // With several renderers the first one that has a body material wins; the name only
            // has to contain the text, so additions before or after it do not matter. If none
            // matches, the first renderer is used.
            if (material && material->Name().find(bodyMaterialName) != std::string::npos) {
                return renderer;
            }
        }
    }
    return renderers.front();
}

engine::GameObject* AnimalModel::FindBodyModel() const
{
    engine::SkinnedMeshRenderer* renderer = FindBodyRenderer();
    return renderer ? &renderer->GetGameObject() : nullptr;
}

bool AnimalModel::IsEnabledBodyModel() const
{
    engine::SkinnedMeshRenderer* renderer = FindBodyRenderer();
    return renderer && renderer->Enabled();
}

std::shared_ptr<engine::Material> AnimalModel::findBodyMaterial(engine::Renderer* renderer, std::string_view name)
{
    // Accepts null, so the overload below can pass on the result of FindBodyRenderer unchecked.
    if (!renderer) {
        return nullptr;
    }
    for (const auto& material : renderer->OwnMaterials()) {
        if (material && material->Name().find(name) != std::string::npos) {
            return material;
        }
    }
    return nullptr;
}

std::shared_ptr<engine::Material> AnimalModel::findBodyMaterial(std::string_view name) const
{
    return findBodyMaterial(FindBodyRenderer(), name);
}

std::shared_ptr<engine::Texture2D> AnimalModel::bodyColorTexture() const
{
    // The colour mask travels inside the model: it is the main texture on the mesh of the object
    // with this name. Null when the object, its renderer or its material is missing.
    engine::Transform* anchor = findTarget("colorMaterialTexture");
    engine::MeshRenderer* renderer = anchor ? anchor->GetGameObject().GetComponent<engine::MeshRenderer>() : nullptr;
    std::shared_ptr<engine::Material> material = renderer ? renderer->GetMaterial() : nullptr;
    return material ? material->MainTexture() : nullptr;
}

bool AnimalModel::setBodyTexture(const std::shared_ptr<engine::Texture2D>& texture)
{
    // A null texture changes nothing; the one kept before stays.
    if (!texture) {
        return false;
    }
    // Stored before the material is looked for, so a texture that comes ahead of the model is not
    // lost. False can thus also mean kept but not yet shown.
    bodyTexture = texture;
    std::shared_ptr<engine::Material> material = findBodyMaterial(bodyMaterialName);
    if (!material) {
        return false;
    }
    material->SetMainTexture(texture);
    return true;
}

// Needs both a colour material and a mask. If either is missing, the model keeps its look and
// hairColorChangeEvent is not set. The mask goes on before the colour.
void AnimalModel::initializeBodyColor(uint8_t color)
{
    std::shared_ptr<engine::Material> material = FindBodyColorMaterial();
    if (!material) {
        return;
    }
    std::shared_ptr<engine::Texture2D> mask = bodyColorTexture();
    if (!mask) {
        return;
    }
    material->SetTexture("_MaskTex", std::move(mask));
    SetBodyColor(color);
}

bool AnimalModel::SetBodyColor(uint8_t color)
{
    // Number 0 stands for no colour of its own: the material keeps the colours it has.
    if (color == 0) {
        return false;
    }
    std::shared_ptr<engine::Material> material = FindBodyColorMaterial();
    if (!material) {
        return false;
    }
    // True says that the model has a colour material, not that the number was found. With an
    // unknown number the material stays as it is, while the event receives null.
    setHairMaterialColor(material, GetBodyColorData(color));
    return true;
}

AnimalModel::HairColorPtr AnimalModel::GetBodyColorData(int32_t color)
{
    std::vector<HairColorPtr>& sets = bodyColorDatas();
    // The table is read on first use and kept. If it is missing, the cache stays empty, so the
    // next call tries again.
    if (sets.empty()) {
        const std::optional<nlohmann::ordered_json> table = ResourceLoad::Json("BodyColor");
        if (!table) {
            return nullptr;
        }
        for (int32_t no = 0; no < CountBodyColor; ++no) {
            sets.push_back(std::make_shared<const HairColorData>(*table, no));
        }
    }
    for (const HairColorPtr& set : sets) {
        // Compared by the set's own number rather than its place in the list, so the two need not
        // agree. A number outside the table gives null.
        if (set->ColorNo() == color) {
            return set;
        }
    }
    return nullptr;
}

void AnimalModel::setHairMaterialColor(const std::shared_ptr<engine::Material>& material, const HairColorPtr& data)
{
    // Set before the null check, so the event also learns of a number without data; the material
    // then keeps its former colours.
    hairColorChangeEvent.SetValue(data);
    if (!data || !material) {
        return;
    }
    material->SetColor("_HairColor", data->HairColor());
    material->SetColor("_HairShadow", data->HairShadow());
    material->SetColor("_AcceColor", data->AcceColor());
    material->SetColor("_AcceShadow", data->AcceShadow());
    material->SetColor("_OptColor", data->OptColor());
    material->SetColor("_OptShadow", data->OptShadow());
}

// Switches the parts one by one and leaves the root object active. The body is switched by its
// renderer, the shadow and the region models by their objects. Called with false when a model is
// built and with true when it is handed over.
void AnimalModel::SetEnableModel(bool enabled)
{
    if (engine::SkinnedMeshRenderer* body = FindBodyRenderer()) {
        body->SetEnabled(enabled);
    }
    if (engine::Transform* shadow = ShadowTarget()) {
        shadow->GetGameObject().SetActive(enabled);
    }
    for (AccessoryType type : AccessoryTypeExt::Types) {
        setEnableAccessoryModel(type, enabled);
    }
    for (const auto& region : regionModels) {
        // A region model may have been destroyed on its own, which leaves an empty reference in
        // the list.
        if (engine::GameObject* model = region.Get()) {
            model->SetActive(enabled);
        }
    }
}

// ---- Anchors ----

engine::Transform* AnimalModel::findTarget(std::string_view name) const
{
    // Without a root model each anchor is null, as during a load; callers must expect that.
    engine::GameObject* root = RootModel();
    return root ? EngineUtility::FindChild(&root->GetTransform(), name, false) : nullptr;
}

engine::Transform* AnimalModel::NamePlateTarget()
{
    // Unlike the other anchors this one is kept after the first search. When its object is
    // destroyed with its model the reference turns empty, and the next call searches the current
    // root.
    if (!namePlateTarget) {
        engine::Transform* found = findTarget("nameplate");
        namePlateTarget = found ? &found->GetGameObject() : nullptr;
    }
    return namePlateTarget ? &namePlateTarget->GetTransform() : nullptr;
}

engine::MeshRenderer* AnimalModel::ShadowRenderer() const
{
    engine::Transform* shadow = ShadowTarget();
    // The mesh may lie below the anchor and may be inactive, as it is while the model is hidden.
    return shadow ? shadow->GetGameObject().GetComponentInChildren<engine::MeshRenderer>(true) : nullptr;
}

engine::Transform* AnimalModel::GlassTarget() const { return findTarget("GlassTarget"); }
engine::Transform* AnimalModel::ShoulderTarget() const { return findTarget("ShoulderTarget"); }
engine::Transform* AnimalModel::HeadTarget() const { return findTarget("HeadTarget"); }
engine::Transform* AnimalModel::HipTarget() const { return findTarget("HipTarget"); }

engine::Transform* AnimalModel::RightHandTarget() const
{
    engine::Transform* target = findTarget("RightHandTarget");
    // A model without the dedicated anchor falls back to its object named R_hand; null only when
    // it has neither. The left hand works the same way with L_hand.
    return target ? target : findTarget("R_hand");
}

engine::Transform* AnimalModel::LeftHandTarget() const
{
    engine::Transform* target = findTarget("LeftHandTarget");
    return target ? target : findTarget("L_hand");
}

std::string AnimalModel::getEffectTargetName(int32_t no)
{
    // Zero and negative numbers give the plain "EffectTarget"; 1 gives "EffectTarget1" and 2 gives
    // "EffectTarget2".
    return no < 1 ? std::string("EffectTarget") : "EffectTarget" + std::to_string(no);
}

std::vector<engine::Transform*> AnimalModel::GetEffectTargets(int32_t no) const
{
    std::vector<engine::Transform*> found;
    engine::GameObject* root = RootModel();
    if (!root) {
        return found;
    }
    const std::string name = getEffectTargetName(no);
    // Walks the whole tree, inactive objects included, and collects each exact match, since a
    // model can have several anchors of one name. Without a match the list is empty.
    engine::Hierarchy::ForEach(*root, true, [&](engine::GameObject& o) {
        if (o.Name() == name) {
            found.push_back(&o.GetTransform());
        }
    });
    return found;
}

} // namespace kingdom
