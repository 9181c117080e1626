// MasterCrop: one row of the crop table: one growth stage of a garden crop with its days, care, tending cost and harvest lotteries.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/util/EnumTable.h"
#include "master/MasterJson.h"

namespace kingdom {

template <class Row>
class MasterRowReader;

// The kind of bed a crop grows in.
#define KINGDOM_GARDEN_TYPE(X)                                                                       \
    X(None, 0) X(Wheat, 1) X(Vegetable, 2) X(Garden, 3) X(TropicalBee, 4) X(TropicalFruit, 5)          \
    X(TropicalFlower, 6) X(AtriumFlower1, 7) X(AtriumFlower2, 8) X(HouseWheat, 9) X(HouseVegetable, 10)
KINGDOM_ENUM(GardenType, int32_t, KINGDOM_GARDEN_TYPE)
#undef KINGDOM_GARDEN_TYPE

class MasterCrop {
public:
    static constexpr std::string_view SerialTypeName = "MasterCrop";
    // Stages 1 to 4 grow; stage 5 is ripe.
    static constexpr uint32_t RipeStage = 5;

    MasterCrop() = default;
    // Every key is required; nullopt without one, when a number does not read within its width or
    // a value is no JSON string.
    static std::optional<MasterCrop> FromJson(const engine::JsonValue& row);
    static MasterCrop FromCache(const engine::SerialInfo& entry);
    engine::SerialObject GetObjectData() const;

    uint32_t CropId() const { return cropId; }
    uint32_t StageId() const { return stageId; }
    const std::string& Name() const { return name; }
    // The bed kind parsed from its member name (unknown: None, with the enumeration-error mark).
    ::kingdom::GardenType GardenType() const;
    // 0 clears the plot when the stage is over.
    uint32_t NextStageId() const { return nextStageId; }
    uint32_t ItemLotteryId() const { return itemLotteryId; }
    uint32_t FailItemLotteryId() const { return failItemLotteryId; }
    uint8_t Days() const { return days; }
    uint8_t Care() const { return care; }
    uint8_t Fatigue() const { return fatigue; }
    const std::string& ModelName() const { return modelName; }
    const std::string& Date() const { return date; }

private:
    static const MasterRowReader<MasterCrop>& reader();

    uint32_t cropId = 0;
    uint32_t stageId = 0;
    std::string name;
    std::string gardenType;
    uint32_t nextStageId = 0;
    uint32_t itemLotteryId = 0;
    uint32_t failItemLotteryId = 0;
    uint8_t days = 0;
    uint8_t care = 0;
    uint8_t fatigue = 0;
    std::string modelName;
    std::string date;
};

} // namespace kingdom
