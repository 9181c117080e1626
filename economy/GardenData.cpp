// GardenData: a plot's crop, tending and saved form.
#include "economy/GardenData.h"

#include <algorithm>
#include <limits>

#include "core/storage/SaveManager.h"
#include "economy/GardenTypeExt.h"
#include "master/Master.h"
#include "people/citizen/HumanData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// A new date equal to today with no seconds run; null without a kingdom clock.
std::shared_ptr<GameDate> todayCopy()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    // The copy matters: the clock's date object can be changed in place, and a plot that shared it
    // would see its stage begin anew each day.
    return info && info->Today() ? std::make_shared<GameDate>(info->Today()->Value()) : nullptr;
}

std::shared_ptr<GameDate> copyOf(const std::shared_ptr<GameDate>& date)
{
    return date ? std::make_shared<GameDate>(date->Value()) : nullptr;
}

} // namespace

GardenData::GardenData(int16_t blockNo, int16_t soilNo, GardenType type) : type(type), blockNo(blockNo), soilNo(soilNo)
{
    // Reset also raises the shared change mark, so merely creating a plot counts as a change.
    Reset();
}

GardenData::~GardenData() = default;

// The dates are cloned, so the two plots do not share date objects. The cached crop row is left
// out and looked up again on first use; the change mark is not touched.
GardenData::GardenData(const GardenData& other)
    : type(other.type), blockNo(other.blockNo), soilNo(other.soilNo), cropId(other.cropId), stageId(other.stageId),
      stageDate(copyOf(other.stageDate)), carePoint(other.carePoint), careDate(copyOf(other.careDate))
{
}

const MasterCrop* GardenData::crop() const
{
    // The cached row is used only while both ids still match, so code that writes cropId or
    // stageId need not clear it. After going from crop 1 stage 1 to stage 5, the next call
    // searches again.
    if (_masterCrop && _masterCrop->CropId() == cropId && _masterCrop->StageId() == stageId) {
        return _masterCrop.get();
    }
    _masterCrop.reset();
    if (cropId == 0) {
        return nullptr;
    }
    for (const std::shared_ptr<MasterCrop>& row : Master::GetCropRecords(cropId)) {
        if (row && row->StageId() == stageId) {
            _masterCrop = row;
            break;
        }
    }
    return _masterCrop.get();
}

int32_t GardenData::Days() const
{
    const MasterCrop* row = crop();
    return row ? row->Days() : 0;
}

int32_t GardenData::care() const
{
    const MasterCrop* row = crop();
    return row ? row->Care() : 0;
}

int32_t GardenData::Fatigue() const
{
    const MasterCrop* row = crop();
    return row ? row->Fatigue() : 0;
}

uint32_t GardenData::ItemLotteryId() const
{
    const MasterCrop* row = crop();
    return row ? row->ItemLotteryId() : 0;
}

uint32_t GardenData::FailItemLotteryId() const
{
    const MasterCrop* row = crop();
    return row ? row->FailItemLotteryId() : 0;
}

std::optional<std::string> GardenData::ModelName() const
{
    const MasterCrop* row = crop();
    return row ? std::optional<std::string>(row->ModelName()) : std::nullopt;
}

std::optional<std::string> GardenData::CropName() const
{
    const MasterCrop* row = crop();
    return row ? std::optional<std::string>(row->Name()) : std::nullopt;
}

GardenType GardenData::CropType() const
{
    const MasterCrop* row = crop();
    return row ? row->GardenType() : GardenType::None;
}

namespace {

int32_t gardenTodayDay()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    // Without a clock the day counts as 0, which lies outside the wheat ban.
    return info && info->Today() ? info->Today()->ValueDay() : 0;
}

} // namespace

bool GardenData::IsPlantType(GardenType seedType, GardenType farmType)
{
    const GardenType seed = GardenTypeExt::Kind(seedType);
    const GardenType farm = GardenTypeExt::Kind(farmType);
    // The ban is tested before the kinds are compared, so it also stops wheat on a wheat plot. It
    // looks at the seed alone: on day 12 a vegetable may still go on a wheat plot.
    if (seed == GardenType::Wheat) {
        const int32_t day = gardenTodayDay();
        if (day >= 2 && day <= 22) {
            return false;
        }
    }
    if (seed == farm) {
        return true;
    }
    return (seed == GardenType::Wheat && farm == GardenType::Vegetable) ||
           (seed == GardenType::Vegetable && farm == GardenType::Wheat);
}

bool GardenData::IsPlant(uint32_t newCropId, uint32_t newStageId) const
{
    if (IsCrop()) {
        return false;
    }
    const MasterCrop* row = Master::GetCropRecord(newCropId, newStageId);
    return row && IsPlantType(row->GardenType(), type);
}

bool GardenData::Plant(uint32_t newCropId, uint32_t newStageId)
{
    if (!IsPlant(newCropId, newStageId)) {
        return false;
    }
    setCrop(newCropId, newStageId);
    return true;
}

int32_t GardenData::progressDays() const
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    if (!stageDate || !info || !info->Today()) {
        return 0;
    }
    return GameDate::DiffDay(*stageDate, *info->Today());
}

int32_t GardenData::RemainDays() const
{
    // An overdue stage gives 0: 1 day of growth after 2 days would be -1.
    return std::max(Days() - progressDays(), 0);
}

void GardenData::UpdateStage()
{
    if (!IsCrop()) {
        return;
    }
    const MasterCrop* row = crop();
    // A stage moves on at most once a day: one that began today waits for the next day's step,
    // however often its plot is stepped today (a stage of 0 days included).
    const int32_t progress = progressDays();
    // For a stage of 2 days, progress 1 leaves 1 and the crop stays; progress 2 leaves 0 and it
    // moves on. One call moves one stage at most, and the new stage starts today, so missed days
    // are not caught up.
    if (row && (progress == 0 || row->Days() - progress >= 1)) {
        return;
    }
    // A crop whose row is gone has no next stage: the plot empties.
    const uint32_t next = row ? row->NextStageId() : 0;
    if (next == 0) {
        Reset();
        return;
    }
    // setCrop leaves the care points and care date alone, so tending adds up over the stages until
    // Reset.
    setCrop(cropId, next);
}

ItemData GardenData::Harvest(const HumanData* man)
{
    if (!IsCrop()) {
        return ItemData::None();
    }
    // Enough care points for the current row add 35 to the citizen's chance. Without a citizen the
    // poor lottery is used.
    const int32_t correct = carePoint >= care() ? 35 : 0;
    const bool good = man && man->HitOrMiss(correct);
    // The lottery id has to be read before Reset, because it is looked up through the crop and
    // stage ids that Reset clears.
    const uint32_t lottery = good ? ItemLotteryId() : FailItemLotteryId();
    if (lottery == 0) {
        Reset();
        return ItemData::None();
    }
    const MasterItemLottery* drawn = Master::GetItemLotteryResult(lottery, false);
    // This exit leaves the crop standing, unlike the one for lottery 0. Both return None, so a
    // caller has to ask IsCrop to tell them apart.
    if (!drawn) {
        return ItemData::None();
    }
    ItemData harvest(drawn->ItemId(), drawn->Num());
    Reset();
    return harvest;
}

void GardenData::ForceHarvest()
{
    // On an empty plot this sets a stage but no crop and no date, so IsCrop stays false.
    setCrop(cropId, MasterCrop::RipeStage);
    const MasterCrop* ripe = Master::GetCropRecord(cropId, MasterCrop::RipeStage);
    carePoint = ripe ? ripe->Care() : 0;
}

std::vector<std::shared_ptr<MasterItemLottery>> GardenData::getItemLotteryRecord() const
{
    std::vector<std::shared_ptr<MasterItemLottery>> rows;
    // The ripe row is used whatever the current stage, so a seedling already has an estimate.
    // IsExistHarvestItem, in contrast, reads the row of the current stage.
    const MasterCrop* ripe = Master::GetCropRecord(cropId, MasterCrop::RipeStage);
    if (!ripe) {
        return rows;
    }
    for (uint32_t lottery : {ripe->ItemLotteryId(), ripe->FailItemLotteryId()}) {
        Master::Rows<MasterItemLottery> part = Master::GetItemLotteryRecord(lottery, false);
        rows.insert(rows.end(), part.begin(), part.end());
    }
    return rows;
}

tsl::ordered_map<uint32_t, int32_t> GardenData::GetExpectedHarvest() const
{
    tsl::ordered_map<uint32_t, int32_t> most;
    for (const std::shared_ptr<MasterItemLottery>& row : getItemLotteryRecord()) {
        if (!row || row->ItemId() == 0 || row->Num() == 0) {
            continue;
        }
        auto it = most.find(row->ItemId());
        if (it == most.end()) {
            most.emplace(row->ItemId(), row->Num());
        } else if (it->second < row->Num()) {
            // The ordered map hands out its values as const through the iterator; value() gives
            // write access. An item with counts 4 and 6 ends at 6 and keeps its first place in the
            // order.
            it.value() = row->Num();
        }
    }
    return most;
}

bool GardenData::IsExistHarvestItem() const
{
    return ItemLotteryId() != 0 || FailItemLotteryId() != 0;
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
    // Without a clock the plot can be tended at any time.
    return !info || !info->Today() || careDate->ValueDay() != info->Today()->ValueDay();
}

bool GardenData::Care()
{
    if (!IsCare()) {
        return false;
    }
    careDate = todayCopy();
    // The counter stops at 32767 instead of overflowing; the day still counts as tended.
    if (carePoint < std::numeric_limits<int16_t>::max()) {
        carePoint += 1;
    }
    changeFlag = true;
    return true;
}

void GardenData::MoveGarden(GardenData& copy)
{
    // Kind, block and soil number stay with each plot. The argument must be a different plot,
    // since the source is emptied at the end.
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
    // Load5792 reads the fields back in this same order and width, so the two methods have to
    // change together.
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
    // The ids are written directly, because setCrop would replace the saved stage date with today.
    plot->cropId = SaveManager::ReadUInt();
    plot->stageId = SaveManager::ReadUInt();
    plot->stageDate = SaveManager::ReadGameDate();
    plot->carePoint = SaveManager::ReadShort();
    plot->careDate = SaveManager::ReadGameDate();
    // The constructor above raised the mark, and loading is not a change. The mark is shared, so
    // this also drops one raised earlier by another plot.
    changeFlag = false;
    return plot;
}

} // namespace kingdom
