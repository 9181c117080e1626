// GardenData: a plot's crop, tending and saved form.
#include "economy/GardenData.h"

#include <limits>

#include "core/storage/SaveManager.h"
#include "world/GameDate.h"
#include "world/SaveInfo.h"
#include "world/WorldData.h"

namespace kingdom {

namespace {

// A new date equal to today with no seconds run; null without a kingdom clock.
std::shared_ptr<GameDate> todayCopy()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    return info && info->Today() ? std::make_shared<GameDate>(info->Today()->Value()) : nullptr;
}

std::shared_ptr<GameDate> copyOf(const std::shared_ptr<GameDate>& date)
{
    return date ? std::make_shared<GameDate>(date->Value()) : nullptr;
}

} // namespace

GardenData::GardenData(int16_t blockNo, int16_t soilNo, GardenType type) : type(type), blockNo(blockNo), soilNo(soilNo)
{
    Reset();
}

GardenData::~GardenData() = default;

GardenData::GardenData(const GardenData& other)
    : type(other.type), blockNo(other.blockNo), soilNo(other.soilNo), cropId(other.cropId), stageId(other.stageId),
      stageDate(copyOf(other.stageDate)), carePoint(other.carePoint), careDate(copyOf(other.careDate))
{
}

void GardenData::Reset()
{
    cropId = 0;
    stageId = 0;
    stageDate.reset();
    carePoint = 0;
    careDate.reset();
    changeFlag = true;
}

void GardenData::setCrop(uint32_t newCropId, uint32_t newStageId)
{
    cropId = newCropId;
    stageId = newStageId;
    stageDate = cropId != 0 && stageId != 0 ? todayCopy() : nullptr;
    changeFlag = true;
}

bool GardenData::IsCare() const
{
    if (!careDate) {
        return true;
    }
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    return !info || !info->Today() || careDate->ValueDay() != info->Today()->ValueDay();
}

bool GardenData::Care()
{
    if (!IsCare()) {
        return false;
    }
    careDate = todayCopy();
    if (carePoint < std::numeric_limits<int16_t>::max()) {
        carePoint += 1;
    }
    changeFlag = true;
    return true;
}

void GardenData::MoveGarden(GardenData& copy)
{
    cropId = copy.cropId;
    stageId = copy.stageId;
    stageDate = std::move(copy.stageDate);
    carePoint = copy.carePoint;
    careDate = std::move(copy.careDate);
    copy.cropId = 0;
    copy.stageId = 0;
    copy.stageDate.reset();
    copy.carePoint = 0;
    copy.careDate.reset();
}

void GardenData::Save5792() const
{
    SaveManager::Write(static_cast<uint8_t>(type));
    SaveManager::Write(blockNo);
    SaveManager::Write(soilNo);
    SaveManager::Write(cropId);
    SaveManager::Write(stageId);
    SaveManager::Write(stageDate);
    SaveManager::Write(carePoint);
    SaveManager::Write(careDate);
}

std::shared_ptr<GardenData> GardenData::Load5792()
{
    const auto type = static_cast<GardenType>(SaveManager::ReadByte());
    const int16_t block = SaveManager::ReadShort();
    const int16_t soil = SaveManager::ReadShort();
    auto plot = std::make_shared<GardenData>(block, soil, type);
    plot->cropId = SaveManager::ReadUInt();
    plot->stageId = SaveManager::ReadUInt();
    plot->stageDate = SaveManager::ReadGameDate();
    plot->carePoint = SaveManager::ReadShort();
    plot->careDate = SaveManager::ReadGameDate();
    changeFlag = false;
    return plot;
}

} // namespace kingdom
