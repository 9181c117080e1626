// HumanModel: creation from the looks, the hair template requests, hair colour and the body texture by skin colour.
#include "field/models/HumanModel.h"

#include <algorithm>

#include "master/Master.h"
#include "master/MasterCostume.h"
#include "people/AccessoryData.h"
#include "platform/engine/AssetBundleAsset.h"
#include "platform/engine/GameObject.h"

namespace kingdom {

bool HumanModel::CreateModel(const AppearanceData* appearance, uint32_t id, std::shared_ptr<AccessoryData> accessories,
                             ProfileData::FaceBaseType baseType, ProfileData::FacePartsType partsType,
                             LoadedDelegate delegate)
{
    aData = appearance ? std::make_unique<AppearanceData>(*appearance) : std::make_unique<AppearanceData>();
    faceBaseType = baseType;
    facePartsType = partsType;
    if (!AnimalModel::CreateModel(id, std::move(delegate), std::move(accessories), 0, {})) {
        return false;
    }
    // pending: the head accessory's hair override (HairModelOverride, setHairData)
    LoadHairPrefab(id, aData->HairStyle());
    SetHairColor(aData->CustomHairColor());
    return true;
}

void HumanModel::LoadHairPrefab(uint32_t id, int32_t hairStyle)
{
    ++hairSerial;
    isLoadingHairPrefab = false;
    if (!aData) {
        aData = std::make_unique<AppearanceData>();
    }
    aData->SetHairStyle(hairStyle);
    hairModelName = AppearanceData::GetHairModelName(id, static_cast<AppearanceData::HairType>(aData->HairStyle()));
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

void HumanModel::hairPrefabArrived(const std::shared_ptr<engine::Object>& /*asset*/, uint32_t serial)
{
    // A template for a request since replaced neither applies nor ends the newer load.
    if (serial != hairSerial) {
        return;
    }
    // pending: the hair template's mesh and material on the model's hair mesh (the citizen model's hair step)
    isLoadingHairPrefab = false;
}

bool HumanModel::SetHairColor(int32_t hairColor)
{
    if (!aData) {
        return false;
    }
    aData->SetCustomHairColor(std::clamp(hairColor, 0, AppearanceData::CountCustomHairColor - 1));
    // pending: the hair mesh's tint (the citizen model's hair step)
    return false;
}

void HumanModel::SetBeard(int32_t /*beardType*/, int32_t /*hairColor*/)
{
    // pending: the beard material on the body (the citizen model's face and beard)
}

void HumanModel::SetFacePartsTexture(const AppearanceData* /*appearance*/, ProfileData::FacePartsType /*partsType*/,
                                     HumanData::Expression /*exEyebrow*/, HumanData::Expression /*exEyes*/,
                                     HumanData::Expression /*exMouse*/)
{
    // pending: the composed face-parts texture (HumanFaceTexture)
}

void HumanModel::LoadAccessoryModel(const MasterCostume* row, const std::shared_ptr<AccessoryData>& accessories)
{
    // pending: the hair reload when the head accessory changes the hair override
    AnimalModel::LoadAccessoryModel(row, accessories);
}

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

} // namespace kingdom
