// AnimalModel: loads and holds the visible body of one creature: template, body texture, colour, animation controller, accessories and named anchors.
#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/media/AssetBundleManager.h"
#include "field/models/HairColorData.h"
#include "field/models/HairModelOverride.h"
#include "master/MasterAccessory.h"
#include "master/MasterCostume.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "ui/framework/observables/ActionPropaty.h"

namespace engine {
class Animator;
class GameObject;
class Material;
class MeshRenderer;
class Renderer;
class SkinnedMeshRenderer;
class Texture2D;
class Transform;
} // namespace engine

namespace kingdom {

class AccessoryData;
class AnimalModelTestAccess;
enum class WeaponAttribute : int32_t;

// A hair colour set is the same value as another of its number.
template <>
struct ActionPropatyTraits<const HairColorData> {
    static bool Equal(const HairColorData& a, const HairColorData& b) { return a.ColorNo() == b.ColorNo(); }
};

// The body arrives in parts (template, texture, accessories, controller); it stays hidden until
// all have arrived, and the previous body stays where it stood until then.
class AnimalModel : public engine::Component {
public:
    enum class Region : int32_t {
        RightHand = 0,
        LeftHand = 1,
        RightSlash = 2,
        LeftSlash = 3,
        BackSlash = 4,
        RightBlow = 5,
        LeftBlow = 6,
        BackBlow = 7,
        RightShoot = 8,
        LeftShoot = 9,
        BackShoot = 10,
    };
    static constexpr int32_t RegionCount = 11;
    // The region of a weapon attribute among the three a stance offers for Slash, Blow and Shoot
    // (one side, or the back); none for any other attribute.
    static std::optional<Region> AttributeRegion(WeaponAttribute attribute, Region slash, Region blow, Region shoot);
    // Called with the loaded root model (null when nothing was loaded).
    using LoadedDelegate = std::function<void(engine::GameObject*)>;
    using HairColorPtr = std::shared_ptr<const HairColorData>;

    static constexpr std::string_view AdultMaleAnimatorName = "adult_male_animator";
    static constexpr std::string_view AdultFemaleAnimatorName = "adult_female_animator";
    static constexpr std::string_view ChildMaleAnimatorName = "child_male_animator";
    static constexpr std::string_view ChildFemaleAnimatorName = "child_female_animator";
    static constexpr std::string_view BabyAnimatorName = "baby_animator";
    static constexpr std::string_view ImuAnimatorName = "imu_animator";
    static constexpr std::string_view bodyMaterialName = "bodyMaterial";
    static constexpr std::string_view colorMaterialName = "colorMaterial";
    static constexpr int32_t CountBodyColor = 24;
    static constexpr int32_t AccessorySlotCount = 5;

    AnimalModel();
    ~AnimalModel() override;

    std::string_view TypeName() const override { return "AnimalModel"; }

    // The controller's asset name for a costume target; none for other targets.
    static std::optional<std::string_view> AnimatorName(CostumeTarget target);

    // ---- Virtual operations, in slot order ----
    // 1: the destruction handler (OnDestroy, below).
    virtual bool isLoadingModel() const;
    virtual bool IsLoadingModel() const;
    virtual void SetEnableModel(bool enabled);
    virtual engine::Transform* GlassTarget() const;
    virtual engine::Transform* ShoulderTarget() const;
    virtual engine::Transform* HeadTarget() const;
    virtual engine::Transform* HipTarget() const;
    virtual bool CreateModel(const std::optional<std::string>& modelName, const std::optional<std::string>& textureName,
                             LoadedDelegate loadedDelegate, std::shared_ptr<AccessoryData> accessoryData,
                             uint8_t bodyColor, const std::any& optionData);
    virtual void loadCharacterPrefabFinished(const std::shared_ptr<engine::Object>& asset);
    // Requests the model's template (the answer goes to finished unless a newer load started),
    // then the body texture and the accessories; false without a model name.
    bool requestCharacterPrefab(const std::optional<std::string>& textureName,
                                void (AnimalModel::*finished)(const std::shared_ptr<engine::Object>&));
    virtual void loadAnimatorFinished(const std::shared_ptr<engine::Object>& asset);
    virtual bool CreateEventModel(engine::GameObject* rootModel, const std::optional<std::string>& modelName,
                                  const std::optional<std::string>& textureName, LoadedDelegate loadedDelegate,
                                  std::shared_ptr<AccessoryData> accessoryData, uint8_t bodyColor,
                                  const std::any& optionData);
    virtual void loadEventCharacterPrefabFinished(const std::shared_ptr<engine::Object>& asset);
    // 14: the per-frame step (Update, below).
    virtual bool setBodyTexture(const std::shared_ptr<engine::Texture2D>& texture);
    virtual void initializeBodyColor(uint8_t bodyColor);
    virtual bool SetBodyColor(uint8_t bodyColor);
    virtual engine::Transform* FindRegionTarget(Region region) const;
    virtual void addWeaponModel(Region region, engine::GameObject* model);
    virtual std::optional<std::string> costumeTextureName() const;
    virtual void headAccessoryOverride(engine::GameObject* model, AccessoryType type);
    virtual void LoadAccessoryModel(const MasterCostume* costume, const std::shared_ptr<AccessoryData>& accessoryData);

    // ---- Loading ----
    // By costume row: false, and no model name, without the row or its model name.
    bool CreateModel(uint32_t costumeId, LoadedDelegate loadedDelegate, std::shared_ptr<AccessoryData> accessoryData,
                     uint8_t bodyColor, const std::any& optionData);
    bool CreateEventModel(engine::GameObject* rootModel, uint32_t costumeId, LoadedDelegate loadedDelegate,
                          std::shared_ptr<AccessoryData> accessoryData, uint8_t bodyColor, const std::any& optionData);
    void LoadBodyTexture(const std::optional<std::string>& textureName);
    void CancelLoad() { markCancel = true; }

    // ---- The model object ----
    engine::GameObject* RootModel() const { return rootModel.Get(); }
    bool IsExistRootModel() const { return RootModel() != nullptr; }
    // Destroys the current root (when different) and takes the new one.
    void SetRootModel(engine::GameObject* model);
    // Destroys the old and the current model.
    void RemoveModel();
    bool IsLoadedModel() const { return !IsLoadingModel(); }
    bool _IsLoadingModel() const { return IsLoadingModel(); }
    bool isLoadingAccessory() const;
    // Destroys every ambient sound emitter under the model.
    void RemoveAmbients();
    engine::GameObject* OldModel() const { return oldModel.Get(); }
    const std::optional<std::string>& ModelName() const { return modelName; }
    uint8_t BodyColor() const { return bodyColor; }
    const std::shared_ptr<engine::Texture2D>& BodyTexture() const { return bodyTexture; }

    // ---- Animation ----
    // The controller component of the root model (cached).
    engine::Animator* Animator();
    const MasterCostume* costume() const;
    CostumeTarget costumeTarget() const;
    uint32_t CostumeId() const { return costumeId; }

    // ---- Body ----
    engine::SkinnedMeshRenderer* FindBodyRenderer() const;
    engine::GameObject* FindBodyModel() const;
    bool IsEnabledBodyModel() const;
    // The renderer's first material whose name contains the text (the renderer's own copies).
    static std::shared_ptr<engine::Material> findBodyMaterial(engine::Renderer* renderer, std::string_view name);
    std::shared_ptr<engine::Material> findBodyMaterial(std::string_view name) const;
    std::shared_ptr<engine::Material> FindBodyColorMaterial() const { return findBodyMaterial(colorMaterialName); }
    bool isExistBodyMaterial(std::string_view name) const { return findBodyMaterial(name) != nullptr; }
    bool IsExistBodyColorMaterial() const { return isExistBodyMaterial(colorMaterialName); }
    // The colour mask: the main texture of the renderer on "colorMaterialTexture".
    std::shared_ptr<engine::Texture2D> bodyColorTexture() const;
    // The body colour set of that number from "BodyColor"; null when there is none.
    static HairColorPtr GetBodyColorData(int32_t bodyColor);
    // Publishes the set, then writes its six colours on the material.
    void setHairMaterialColor(const std::shared_ptr<engine::Material>& material, const HairColorPtr& data);
    ActionPropaty<HairColorPtr>& HairColorChangeEvent() { return hairColorChangeEvent; }
    using HairColorListener = ActionPropaty<HairColorPtr>::ListenerType;
    void AddHairColorListener(const HairColorListener& callback) { hairColorChangeEvent.Add(callback); }
    void RemoveHairColorListener(const HairColorListener& callback) { hairColorChangeEvent.Remove(callback); }

    // ---- Attachments ----
    // Once per model: the shadow template "Character/Shadow/<name>" under the shadow anchor.
    void CreateShadow(std::string_view shadowName);
    void AddRegionModel(Region region, engine::GameObject* model);
    // Loads the weapon template of that name and attaches it to the region once it arrives (while
    // this model exists); nothing for an empty name.
    void AddWeaponModel(Region region, std::string_view fname);
    void RemoveRegionModel(Region region, bool isDestroy);
    engine::GameObject* RegionModel(Region region) const;
    void LoadAccessoryPrefab(const std::optional<std::string>& accessoryModelName, AccessoryType type);
    void RemoveAccessoryModel(AccessoryType type);
    // The slot of the type holds an accessory model or one on its way.
    bool IsSetAccessory(AccessoryType type) const;
    void ReloadAccessoryModel() { LoadAccessoryModel(costume(), accessoryData); }
    // The accessory load; at Head the hair override is chosen first and the callback runs when it changed.
    void loadAccessoryModel(const MasterCostume* costume, const std::shared_ptr<AccessoryData>& accessoryData,
                            const std::function<void()>& hairUpdateCallback);
    // The hair override of a head accessory for the costume; none without a row, an accessory row
    // or a costume that shows head accessories. isOverrideHair tells whether it changed.
    void setHairData(const MasterCostume* costume, uint32_t accessoryItemId);
    void setHairData(uint32_t costumeId, uint32_t accessoryItemId);
    const std::optional<HairModelOverride::HairData>& HairData() const { return hairData; }
    bool IsOverrideHair() const { return isOverrideHair; }
    void setEnableAccessoryModel(AccessoryType type, bool enabled);
    void updateAccessoryModel();
    engine::Transform* findAccessoryTarget(AccessoryType type) const;
    void setAccessoryModel(const std::shared_ptr<const nlohmann::ordered_json>& prefab, AccessoryType type);
    // Every particle system under the object plays only while this model's body shows.
    void setParticleEnable(engine::GameObject* object);

    // ---- Anchors (none without a root model) ----
    engine::Transform* NamePlateTarget();
    engine::Transform* TopTarget() const { return findTarget("top"); }
    engine::Transform* OverheadTarget() const { return findTarget("overhead"); }
    engine::Transform* CenterTarget() const { return findTarget("center"); }
    engine::Transform* ShadowTarget() const { return findTarget("shadow"); }
    engine::MeshRenderer* ShadowRenderer() const;
    engine::Transform* FaceTarget() const { return findTarget("FaceTarget"); }
    engine::Transform* RightHandTarget() const;
    engine::Transform* LeftHandTarget() const;
    engine::Transform* RightSlashTarget() const { return findTarget("RightSlashTarget"); }
    engine::Transform* LeftSlashTarget() const { return findTarget("LeftSlashTarget"); }
    engine::Transform* BackSlashTarget() const { return findTarget("BackSlashTarget"); }
    engine::Transform* RightBlowTarget() const { return findTarget("RightBlowTarget"); }
    engine::Transform* LeftBlowTarget() const { return findTarget("LeftBlowTarget"); }
    engine::Transform* BackBlowTarget() const { return findTarget("BackBlowTarget"); }
    engine::Transform* RightShootTarget() const { return findTarget("RightShootTarget"); }
    engine::Transform* LeftShootTarget() const { return findTarget("LeftShootTarget"); }
    engine::Transform* BackShootTarget() const { return findTarget("BackShootTarget"); }
    engine::Transform* CameraTarget() const { return findTarget("CameraTarget"); }
    static std::string getEffectTargetName(int32_t no);
    std::vector<engine::Transform*> GetEffectTargets(int32_t no) const;

    // Forgets the read body colour table (tests, back to title).
    static void ResetClassState();

protected:
    void Update() override;
    void OnDestroy() override;

    engine::Transform* findTarget(std::string_view name) const;
    // The two halves of the per-frame step, for kinds that run their own step: the reveal of a
    // loaded body (the old one removed, the callback called), and the removal once cancelled.
    void finishLoadedDelegate();
    void finishCancel();
    bool IsLoadedDelegatePending() const { return static_cast<bool>(loadedDelegate); }
    void storeBodyColor(uint8_t color) { bodyColor = color; }
    // Asks the asset bundles for the asset; without a bundle manager the load fails at once.
    void requestAsset(std::string_view name, AssetBundleManager::FileType type, AssetBundleManager::FinishDelegate finish);

private:
    friend class AnimalModelTestAccess;
    using FinishDelegate = AssetBundleManager::FinishDelegate;

    // A new load: arrivals of earlier loads are dropped from now on.
    void beginLoad();
    void bodyTextureFinished(const std::shared_ptr<engine::Object>& asset);
    void loadAccessoryPreafabFinished(const std::shared_ptr<engine::Object>& asset, AccessoryType type);
    void loadAnimator();
    void finishLoadedModel(engine::GameObject* instance);
    static std::vector<HairColorPtr>& bodyColorDatas();

    // The fields, in declaration order.
    engine::Ref<engine::GameObject> rootModel;
    engine::Ref<engine::GameObject> oldModel;
    std::optional<std::string> modelName;
    bool isLoadingCharacterPrefab = false;
    engine::Ref<engine::GameObject> namePlateTarget; // the anchor's object
    LoadedDelegate loadedDelegate;
    bool markCancel = false;
    uint8_t bodyColor = 0;
    bool isLoadingAnimator = false;
    engine::Ref<engine::Animator> animator;
    std::shared_ptr<engine::Texture2D> bodyTexture;
    bool isLoadingBodyTexture = false;
    ActionPropaty<HairColorPtr> hairColorChangeEvent;
    std::array<engine::Ref<engine::GameObject>, RegionCount> regionModels;
    uint32_t costumeId = 0;
    std::shared_ptr<AccessoryData> accessoryData;
    std::array<bool, AccessorySlotCount> isLoadingAccessoryPrefabs{};
    std::array<std::shared_ptr<const nlohmann::ordered_json>, AccessorySlotCount> accessoryPrefabs;
    std::optional<HairModelOverride::HairData> hairData;
    bool isOverrideHair = false;

    // Serials of the current model and texture loads; an arrival for an older one is dropped.
    uint32_t modelSerial = 0;
    uint32_t textureSerial = 0;
    // Replaces the bundle manager in tests.
    static std::function<void(std::string_view, AssetBundleManager::FileType, FinishDelegate)>& assetSource();
};

} // namespace kingdom
