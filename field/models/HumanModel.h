// HumanModel: the model of a human-shaped actor: a copy of its looks, the costume body with the skin's texture, the hair template, hair colour, beard and face.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "field/models/AnimalModel.h"
#include "people/looks/AppearanceData.h"
#include "people/citizen/HumanData.h"
#include "people/profile/ProfileData.h"
#include "society/PlayersLogData.h"

namespace kingdom {

class HumanFaceTexture;
class HumanFaceTextureLoader;

class HumanModel : public AnimalModel {
public:
    static constexpr int32_t bodyMaterialOffset = 0;
    static constexpr int32_t faceMaterialOffset = 1;
    static constexpr int32_t beardMaterialOffset = 2;
    static constexpr int32_t transparentMaterialOffset = 3;
    static constexpr int32_t humanMaterialLimit = 4;
    static constexpr std::string_view transparentMaterialName = "transparentMaterial";
    static constexpr std::string_view hairShaderName = "Custom/CharaHair";

    HumanModel();
    ~HumanModel() override;

    std::string_view TypeName() const override { return "HumanModel"; }

    // ---- Creation ----
    // Copies the looks, starts the costume's body (its texture by skin colour) and the hair
    // template; false when the costume has no model.
    bool CreateModel(const AppearanceData* appearance, uint32_t costumeId, std::shared_ptr<AccessoryData> accessoryData,
                     ProfileData::FaceBaseType faceBaseType, ProfileData::FacePartsType facePartsType,
                     LoadedDelegate loadedDelegate);
    // The same on the root model of an event scene.
    bool CreateEventModel(engine::GameObject* rootModel, const AppearanceData* appearance, uint32_t costumeId,
                          std::shared_ptr<AccessoryData> accessoryData, ProfileData::FaceBaseType faceBaseType,
                          ProfileData::FacePartsType facePartsType, LoadedDelegate loadedDelegate);

    // ---- Looks ----
    // Face base, face parts (the expression on the eyebrows) and beard together.
    void SetFaceTexture(const AppearanceData* appearance, ProfileData::FaceBaseType faceBaseType,
                        ProfileData::FacePartsType facePartsType, HumanData::Expression expression);
    void SetFaceBaseTexture(ProfileData::FaceBaseType faceBaseType, int32_t skinColor);
    // Nothing when the seven values are those of the face shown.
    void SetFacePartsTexture(const AppearanceData* appearance, ProfileData::FacePartsType partsType,
                             HumanData::Expression exEyebrow, HumanData::Expression exEyes,
                             HumanData::Expression exMouse);
    void SetBeard(int32_t beardType, int32_t hairColor);
    // Requests the hair template of the style for the costume (none: the body's own hair stays).
    void LoadHairPrefab(uint32_t costumeId, int32_t hairStyle);
    // Stores the custom hair colour (0..31) and tints the hair; false without a hair mesh.
    bool SetHairColor(int32_t hairColor);
    void LoadAccessoryModel(const MasterCostume* costume, const std::shared_ptr<AccessoryData>& accessoryData) override;
    // The look of a logged player: its hair override and the accessories the log shows.
    void LoadAccessoryModel(const PlayersLogData::LogInfo& info);

    // "{texture}_{skin + 1}"; none for an empty name.
    static std::optional<std::string> GetBodyTextureName(const std::optional<std::string>& textureName, int32_t skinColor);

    // ---- Body materials (body, face, beard, transparent overlay) ----
    // The renderer's own material at that position; null outside 0..3 or past its list.
    std::shared_ptr<engine::Material> getBodyMaterial(int32_t ofs) const;
    // Puts the material at that position, unless an overlay holds it; a shorter list grows by one.
    void setBodyMaterial(int32_t ofs, const std::shared_ptr<engine::Material>& mat);

    // ---- Queries ----
    bool IsAdult() const;
    bool IsChild() const;
    const AppearanceData* Appearance() const { return aData.get(); }
    ProfileData::FaceBaseType FaceBaseType() const { return faceBaseType; }
    ProfileData::FacePartsType FacePartsType() const { return facePartsType; }
    const std::optional<std::string>& HairModelName() const { return hairModelName; }
    const std::optional<std::string>& HairTextureName() const { return hairTextureName; }
    bool IsLoadingHairPrefab() const { return isLoadingHairPrefab; }
    const HumanFaceTexture* FaceTexture() const { return humanFaceTexture.get(); }
    // The skinned mesh under the head's "hair_root"; null when a link is missing.
    engine::SkinnedMeshRenderer* HairMesh() const;
    engine::Transform* PelvisTarget() const;
    engine::Transform* TorsoTarget() const;
    engine::GameObject* HeadModel() const;

    // Forgets the shared hair and beard materials (tests).
    static void ResetClassState() { materialCaches().clear(); }

    // ---- Overrides ----
    bool isLoadingModel() const override;
    void SetEnableModel(bool enabled) override;
    engine::Transform* GlassTarget() const override;
    engine::Transform* ShoulderTarget() const override;
    engine::Transform* HeadTarget() const override;
    engine::Transform* HipTarget() const override;
    void loadCharacterPrefabFinished(const std::shared_ptr<engine::Object>& asset) override;
    void loadEventCharacterPrefabFinished(const std::shared_ptr<engine::Object>& asset) override;
    bool setBodyTexture(const std::shared_ptr<engine::Texture2D>& texture) override;
    void addWeaponModel(Region region, engine::GameObject* model) override;
    std::optional<std::string> costumeTextureName() const override;
    void headAccessoryOverride(engine::GameObject* /*model*/, AccessoryType /*type*/) override {}

protected:
    void OnDestroy() override;

private:
    // Copies the looks and forgets the face of an earlier model.
    void beginCreate(const AppearanceData* appearance, ProfileData::FaceBaseType baseType,
                     ProfileData::FacePartsType partsType);
    // The head accessory's hair override, the hair request and the tint.
    void afterCreate(uint32_t costumeId, const std::shared_ptr<AccessoryData>& accessories);
    void bodyArrived();
    void hairPrefabArrived(const std::shared_ptr<engine::Object>& asset, uint32_t serial);
    // Puts the template's mesh and the hair material on the hair mesh; false without either.
    bool setHairPrefab(const std::shared_ptr<const nlohmann::ordered_json>& prefab, int32_t hairStyle, int32_t hairColor);
    // Tints the hair mesh's own material; false without a hair mesh.
    bool setHairColor(int32_t hairColor);
    // Reloads the hair when the name for the current style (or its texture) changed.
    void updateHairPrefab(uint32_t costumeId);
    std::optional<std::string> currentHairModelName(uint32_t costumeId) const;
    std::optional<std::string> currentHairTextureName(uint32_t costumeId) const;
    void disposeFaces();
    static std::map<std::string, std::shared_ptr<engine::Material>, std::less<>>& materialCaches();

    std::unique_ptr<AppearanceData> aData;
    ProfileData::FaceBaseType faceBaseType{};
    ProfileData::FacePartsType facePartsType{};
    std::unique_ptr<HumanFaceTexture> humanFaceTexture;
    std::unique_ptr<HumanFaceTextureLoader> humanFaceBaseTexture;
    std::optional<std::string> hairModelName;
    std::optional<std::string> hairTextureName;
    std::shared_ptr<const nlohmann::ordered_json> hairPrefab;
    bool isLoadingHairPrefab = false;
    // The hair request in flight; a template for an older request is ignored.
    uint32_t hairSerial = 0;
};

} // namespace kingdom
