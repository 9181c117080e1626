// HumanModel: the model of a human-shaped actor: a copy of its looks, the costume body with the skin's texture, the hair template, hair colour, beard and face.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "field/models/AnimalModel.h"
#include "people/AppearanceData.h"
#include "people/HumanData.h"
#include "people/ProfileData.h"

namespace kingdom {

class HumanModel : public AnimalModel {
public:
    static constexpr int32_t bodyMaterialOffset = 0;
    static constexpr int32_t faceMaterialOffset = 1;
    static constexpr int32_t beardMaterialOffset = 2;
    static constexpr int32_t transparentMaterialOffset = 3;
    static constexpr int32_t humanMaterialLimit = 4;
    static constexpr std::string_view transparentMaterialName = "transparentMaterial";

    std::string_view TypeName() const override { return "HumanModel"; }

    // ---- Creation ----
    // Copies the looks, starts the costume's body (its texture by skin colour) and the hair
    // template; false when the costume has no model.
    bool CreateModel(const AppearanceData* appearance, uint32_t costumeId, std::shared_ptr<AccessoryData> accessoryData,
                     ProfileData::FaceBaseType faceBaseType, ProfileData::FacePartsType facePartsType,
                     LoadedDelegate loadedDelegate);

    // ---- Looks ----
    // Requests the hair template of the style for the costume (none: the body's own hair stays).
    void LoadHairPrefab(uint32_t costumeId, int32_t hairStyle);
    // Stores the custom hair colour (0..31) and tints the hair; false without a hair mesh.
    bool SetHairColor(int32_t hairColor);
    void SetBeard(int32_t beardType, int32_t hairColor);
    void SetFacePartsTexture(const AppearanceData* appearance, ProfileData::FacePartsType partsType,
                             HumanData::Expression exEyebrow, HumanData::Expression exEyes,
                             HumanData::Expression exMouse);
    void LoadAccessoryModel(const MasterCostume* costume, const std::shared_ptr<AccessoryData>& accessoryData) override;

    // "{texture}_{skin + 1}"; none for an empty name.
    static std::optional<std::string> GetBodyTextureName(const std::optional<std::string>& textureName, int32_t skinColor);

    // ---- Queries ----
    bool IsAdult() const;
    bool IsChild() const;
    const AppearanceData* Appearance() const { return aData.get(); }
    ProfileData::FaceBaseType FaceBaseType() const { return faceBaseType; }
    ProfileData::FacePartsType FacePartsType() const { return facePartsType; }
    const std::optional<std::string>& HairModelName() const { return hairModelName; }
    bool IsLoadingHairPrefab() const { return isLoadingHairPrefab; }

    // ---- Overrides ----
    bool isLoadingModel() const override;
    void addWeaponModel(Region region, engine::GameObject* model) override;
    std::optional<std::string> costumeTextureName() const override;
    void headAccessoryOverride(engine::GameObject* /*model*/, AccessoryType /*type*/) override {}

private:
    void hairPrefabArrived(const std::shared_ptr<engine::Object>& asset, uint32_t serial);

    std::unique_ptr<AppearanceData> aData;
    ProfileData::FaceBaseType faceBaseType{};
    ProfileData::FacePartsType facePartsType{};
    std::optional<std::string> hairModelName;
    bool isLoadingHairPrefab = false;
    // The hair request in flight; a template for an older request is ignored.
    uint32_t hairSerial = 0;
};

} // namespace kingdom
