// GardenData: one garden plot of a farm: its kind and place, the crop and stage growing on it and how often it was tended.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "core/util/EnumTable.h"
#include "economy/ItemData.h"
#include "master/MasterCrop.h"
#include "master/MasterItemLottery.h"

namespace kingdom {

class GameDate;
class HumanData;

// The names of the stage ids the farm lookups use.
#define KINGDOM_GARDEN_STAGE(X) X(None, 0) X(Seed, 1) X(Bud, 2) X(Growing_1, 3) X(Growing_2, 4) X(Harvest, 5) X(Withered, 6)
KINGDOM_ENUM(GardenStage, int32_t, KINGDOM_GARDEN_STAGE)
#undef KINGDOM_GARDEN_STAGE

class GardenData {
public:
    // An empty plot of that kind at that block and soil number.
    GardenData(int16_t blockNo, int16_t soilNo, GardenType type);
    ~GardenData();
    GardenData(const GardenData& other);
    GardenData& operator=(const GardenData&) = delete;

    GardenType Type() const { return type; }
    int16_t BlockNo() const { return blockNo; }
    int16_t SoilNo() const { return soilNo; }
    uint32_t CropId() const { return cropId; }
    uint32_t StageId() const { return stageId; }
    const std::shared_ptr<GameDate>& StageDate() const { return stageDate; }
    int16_t CarePoint() const { return carePoint; }
    const std::shared_ptr<GameDate>& CareDate() const { return careDate; }
    GardenStage Stage() const { return static_cast<GardenStage>(stageId); }
    // Crop, stage and stage date are all set.
    bool IsCrop() const { return cropId != 0 && stageId != 0 && stageDate != nullptr; }

    // The values of the crop row of (cropId, stageId); 0 or none without a row.
    int32_t Days() const;
    int32_t care() const;
    int32_t Fatigue() const;
    uint32_t ItemLotteryId() const;
    uint32_t FailItemLotteryId() const;
    std::optional<std::string> ModelName() const;
    std::optional<std::string> CropName() const;
    GardenType CropType() const;

    // Whether a crop kind may be sown on a plot kind today (house kinds count as their field
    // kind; no wheat on days 2 to 22; wheat and vegetable plots take each other's seeds).
    static bool IsPlantType(GardenType seedType, GardenType farmType);
    // An empty plot, a crop row for the stage and a kind that fits.
    bool IsPlant(uint32_t newCropId, uint32_t newStageId) const;
    bool Plant(uint32_t newCropId, uint32_t newStageId);
    // The daily step: once the stage's days have passed, the next stage (none: the plot empties).
    // A stage that began today stays until the next day, so a stage of 0 days lasts its day
    // whatever the number of calls; a crop whose row is gone empties at once.
    void UpdateStage();
    // The harvest of the citizen: the good lottery when its luck holds (better when well tended),
    // else the poor one; a drawn row empties the plot, nothing drawn keeps the crop.
    ItemData Harvest(const HumanData* man);
    // The crop straight to stage 5, counted as well tended.
    void ForceHarvest();
    // Item id to the largest count the stage-5 lotteries can give.
    tsl::ordered_map<uint32_t, int32_t> GetExpectedHarvest() const;
    bool IsExistHarvestItem() const;
    int32_t progressDays() const;
    int32_t RemainDays() const;

    // Empties the plot: no crop, stage or dates, no care points.
    void Reset();
    // Sets crop and stage; the stage begins today when both are set, else has no date.
    void setCrop(uint32_t newCropId, uint32_t newStageId);

    // Not yet tended on today's day of the year (the year is not compared).
    bool IsCare() const;
    bool IsCareFinished() const { return !IsCare(); }
    // Tends the plot once a day, crop or not: the care date becomes today and the care points
    // rise by one. False when already tended today.
    bool Care();
    // Takes over the other plot's crop, stage, dates and care points and empties the other
    // plot (no change mark: the caller marks the move).
    void MoveGarden(GardenData& copy);

    // Shared by all plots: set by every change of a plot and of a farm's owner.
    static bool IsChanged() { return changeFlag; }
    static void ChangeCancel() { changeFlag = false; }
    static void ChangeOwner() { changeFlag = true; }

    // type (byte), block, soil (int16), crop, stage (uint32), stage date, care points (int16),
    // care date (dates behind presence bytes).
    void Save5792() const;
    // The same fields; clears the shared change mark.
    static std::shared_ptr<GardenData> Load5792();

private:
    const MasterCrop* crop() const;
    std::vector<std::shared_ptr<MasterItemLottery>> getItemLotteryRecord() const;

    GardenType type = GardenType::None;
    int16_t blockNo = 0;
    int16_t soilNo = 0;
    uint32_t cropId = 0;
    uint32_t stageId = 0;
    std::shared_ptr<GameDate> stageDate;
    int16_t carePoint = 0;
    std::shared_ptr<GameDate> careDate;
    mutable std::shared_ptr<MasterCrop> _masterCrop;

    static inline bool changeFlag = false;
};

} // namespace kingdom
