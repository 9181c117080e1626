// GardenData: one garden plot of a farm: its kind and place, the crop and stage growing on it and how often it was tended.
#pragma once

#include <cstdint>
#include <memory>

#include "master/MasterCrop.h"

namespace kingdom {

class GameDate;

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
    // Crop, stage and stage date are all set.
    bool IsCrop() const { return cropId != 0 && stageId != 0 && stageDate != nullptr; }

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
    GardenType type = GardenType::None;
    int16_t blockNo = 0;
    int16_t soilNo = 0;
    uint32_t cropId = 0;
    uint32_t stageId = 0;
    std::shared_ptr<GameDate> stageDate;
    int16_t carePoint = 0;
    std::shared_ptr<GameDate> careDate;

    static inline bool changeFlag = false;
};

} // namespace kingdom
