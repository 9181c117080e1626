// HumanModelDrawer: a citizen's live model inside a panel, from the citizen's shown looks or from explicit looks being edited.
#pragma once

#include <cstdint>
#include <memory>

#include "people/profile/ProfileData.h"
#include "ui/screens/characters/models/AnimalModelDrawer.h"

namespace kingdom {

class AppearanceData;
class HumanModel;
class MasterCostume;

class HumanModelDrawer : public AnimalModelDrawer {
public:
    std::string_view TypeName() const override { return "HumanModelDrawer"; }

    using AnimalModelDrawer::Initialize;
    // Only for a citizen: the looks on display (its shown character slot's or its own).
    void Initialize(AnimalData* ad, LoadedDelegate loadedDelegate) override;
    void Initialize(const AppearanceData* aData, uint32_t cosId, std::shared_ptr<AccessoryData> accessoryData,
                    ProfileData::FaceBaseType faceBaseType, ProfileData::FacePartsType facePartsType,
                    LoadedDelegate loadedDelegate);
    void ReloadModel(AnimalData* ad, LoadedDelegate loadedDelegate) override;

    // The model component when it is a citizen model.
    HumanModel* GetHumanModel() const;
    void LoadAccessoryModel(const MasterCostume* costume, const std::shared_ptr<AccessoryData>& accessoryData);
    void SetBattleAnimation(bool flag);

private:
    void createCitizen(HumanModel& model, const AppearanceData* aData, uint32_t cosId,
                       std::shared_ptr<AccessoryData> accessoryData, ProfileData::FaceBaseType faceBaseType,
                       ProfileData::FacePartsType facePartsType);
};

} // namespace kingdom
