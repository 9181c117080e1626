// ZoneFarm: a farm block (tag Farm) that makes a plot zone for each of its soils and shows the block's name plate; ZoneGarden: one plot with its crop model, wet soil and the action it offers.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/resources/SystemTextList.h"
#include "economy/ItemData.h"
#include "field/Zone.h"
#include "economy/GardenData.h"
#include "master/MasterCrop.h"
#include "platform/engine/GameObject.h"

namespace engine {
class Object;
}

namespace kingdom {

class GardenData;
class MasterItem;

class ZoneFarm : public Zone {
public:
    std::string_view TypeName() const override { return "ZoneFarm"; }
    int32_t BlockNo() const { return blockNo; }

protected:
    // The block from the object's name after its first "_"; a ZoneGarden on each child named by
    // a soil number of the block's plots.
    void initialize() override;
    // The name plate's owner (or "vacant"); house plots show the plate of block 1.
    void addZoneCell() override;

private:
    int32_t blockNo = 0;
};

class ZoneGarden : public Zone {
public:
    std::string_view TypeName() const override { return "ZoneGarden"; }

    // Sets the zone up for its plot: the object takes the plot type as its tag.
    void Initialize(int32_t blockNo, std::shared_ptr<GardenData> data);

    const std::shared_ptr<GardenData>& Data() const { return data; }
    GardenType Type() const;
    std::optional<std::string> CropName() const;
    std::optional<GardenType> CropType() const;
    bool IsCare() const;
    bool IsExistHarvestItem() const;
    GardenStage CurrentStage() const { return currentStage; }
    bool IsSowingStage() const { return currentStage == GardenStage::None; }
    bool IsCultivationStage() const;
    bool IsHarvestStage() const;
    // The object's name as a decimal number, -1 when it is not one; parsed once.
    int32_t SoilNo();
    int32_t BlockNo() const { return blockNo; }
    void SetBlockNo(int32_t value) { blockNo = value; }
    engine::GameObject* target() const { return GetGameObject().FindChild("target"); }
    engine::GameObject* LookMarker() override { return target(); }

    // The first stage of a new crop: Withered on a flower garden, Seed elsewhere.
    GardenStage getGardenStage() const;
    // The grow-farm item of the crop's kind; null without one.
    const MasterItem* GetGrowFarmItem() const;
    std::string HarvestSEString() const;
    // Days left in this stage and in the growth stages still to come.
    int32_t HarvestRemainDays() const;
    bool IsPlant(const ItemData& item);
    bool IsPlant(uint32_t cropId);
    bool Plant(uint32_t cropId);
    bool Care();
    ItemData Harvest(HumanData* human);
    bool IsMyGarden(HumanData* human);
    // The action text's id for the citizen; None for nothing.
    SystemText GetActionType(HumanData* human);
    std::optional<std::string> GetActionName(HumanData* human) override;

    // The crop model shown, or null.
    engine::GameObject* Model() const { return model.Get(); }

protected:
    // A plot is set up only through Initialize.
    void Start() override {}
    void Update() override;
    void addZoneCell() override;

private:
    friend class ZoneGardenTestAccess;

    void updateStage();
    void updateModel();
    void updateWetSoil();
    // The crop model asset arrived for the model load numbered forLoad.
    void modelLoaded(const std::shared_ptr<engine::Object>& asset, uint64_t forLoad);

    std::shared_ptr<GardenData> data;
    std::optional<int32_t> soilNo;
    int32_t blockNo = 0;
    engine::Ref<engine::GameObject> model;
    GardenStage currentStage = GardenStage::None;
    int32_t remainDays = 0;
    uint64_t modelLoad = 0; // counts the model loads: a late arrival of an earlier one is ignored
    std::string modelName;
};

} // namespace kingdom
