// IncubatorData: planting, growth, models and the harvest of the incubator slots, and their record.
#include "economy/IncubatorData.h"

#include <algorithm>

#include "core/storage/SaveManager.h"
#include "core/system/GameSystem.h"
#include "core/util/EngineUtility.h"
#include "core/util/XorShift.h"
#include "master/Master.h"
#include "master/MasterCrop.h"
#include "master/MasterItem.h"
#include "master/MasterItemLottery.h"
#include "people/citizen/HumanData.h"

namespace kingdom {

namespace {

// Grows seeds in slots purely by comparing stored times with the corrected clock, so no update
// step runs between planting and harvest. Plant fills a slot with the item id, both times and the
// stage models; the queries work out progress and model from these when called. Harvest draws from
// the stage-5 crop row with numbers derived from the slot's own times, then normally empties the
// slot. An itemId of 0 marks an empty slot. The record holds only ids and times, and loading
// rebuilds the models from the master rows.
int64_t nowFileTime()
{
    return IncubatorData::ToFileTime(GameSystem::CorrectedNow());
}

const MasterItem* seedRow(uint64_t itemId)
{
    const MasterItem* row = Master::GetItemRecord(static_cast<uint32_t>(itemId));
    return row && row->Type() == ItemType::Seed ? row : nullptr;
}

uint32_t cropOf(const MasterItem& seed)
{
    return static_cast<uint32_t>(EngineUtility::FloatToInt(seed.EffectValue()));
}

} // namespace

void IncubatorData::IncubatorInfo::Clear()
{
    itemId = 0;
    startDate = 0;
    endDate = 0;
    ModelList.clear();
}

IncubatorData::IncubatorData() : incubator(incubatorCount) {}

std::optional<DateTime> IncubatorData::FromFileTime(int64_t fileTime)
{
    // The offset is subtracted from the limit instead of added to fileTime, so a huge value cannot
    // overflow before it is rejected.
    if (fileTime < 0 || fileTime > DateTime::MaxTicks - FileTimeOffset) {
        return std::nullopt;
    }
    return DateTime(fileTime + FileTimeOffset);
}

const IncubatorData::IncubatorInfo* IncubatorData::slot(int32_t num) const
{
    if (num < 0 || num >= static_cast<int32_t>(incubator.size())) {
        return nullptr;
    }
    return &incubator[static_cast<size_t>(num)];
}

bool IncubatorData::IsEmpty(int32_t num) const
{
    const IncubatorInfo* s = slot(num);
    // A number out of range is not empty either, which lets Plant reject bad slots and occupied
    // ones with this one check.
    return s && s->itemId == 0;
}

bool IncubatorData::IsFinished(int32_t num) const
{
    const IncubatorInfo* s = slot(num);
    // An empty slot has the end time 0, a valid date long past, and so counts as finished; Harvest
    // therefore asks IsEmpty first.
    if (!s || !FromFileTime(s->endDate)) {
        return false;
    }
    return s->endDate <= nowFileTime();
}

TimeSpan IncubatorData::GetRemainsTime(int32_t num) const
{
    const IncubatorInfo* s = slot(num);
    if (!s) {
        return TimeSpan();
    }
    // With exactly 10 minutes left this is 10:59.999, and with 30 seconds left 1:29.999, so the
    // minute part reads 10 and 1. It turns negative about a minute after the end.
    return TimeSpan::FromTicks(s->endDate + 59999 * TimeSpan::TicksPerMillisecond - nowFileTime());
}

DateTime IncubatorData::EndTime(int32_t num) const
{
    const IncubatorInfo* s = slot(num);
    if (!s || s->itemId == 0) {
        return DateTime::MinValue();
    }
    return FromFileTime(s->endDate).value_or(DateTime::MinValue());
}

const MasterItem* IncubatorData::GetMasterItemData(int32_t num) const
{
    const IncubatorInfo* s = slot(num);
    return s ? Master::GetItemRecord(static_cast<uint32_t>(s->itemId)) : nullptr;
}

DateTime IncubatorData::GetTimeNeeted(uint32_t itemId) const
{
    const MasterItem* seed = seedRow(itemId);
    // The zero date stands for an unknown seed, but a seed of 0 minutes gives the same value.
    if (!seed || incubator.empty()) {
        return DateTime::MinValue();
    }
    return DateTime::MinValue().AddMinutes(seed->EffectValue2());
}

bool IncubatorData::buildModels(uint32_t itemId, std::vector<std::string>& models)
{
    models.clear();
    const MasterItem* seed = seedRow(itemId);
    if (!seed) {
        return false;
    }
    auto rows = Master::GetCropRecords(cropOf(*seed));
    // Stage 5 is required because Harvest takes its lottery from that row.
    if (rows.empty() || std::none_of(rows.begin(), rows.end(), [](const auto& r) { return r->StageId() == 5; })) {
        return false;
    }
    // GetModelName picks by position, not by stage id, so the order matters: stages 5, 1, 3, 2
    // become 1, 2, 3, 5 at positions 0 to 3.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->StageId() < b->StageId(); });
    for (const auto& r : rows) {
        models.push_back(r->ModelName());
    }
    return true;
}

int64_t IncubatorData::percent(int32_t num, bool& finished) const
{
    finished = false;
    const IncubatorInfo* s = slot(num);
    // The check for an empty ModelList protects GetModelName, which divides by the model count and
    // takes the last model.
    if (!s || s->itemId == 0 || !seedRow(s->itemId) || s->ModelList.empty()) {
        return -1;
    }
    const int64_t remaining = s->endDate - nowFileTime();
    if (remaining <= 0) {
        finished = true;
        return 100;
    }
    const int64_t total = s->endDate - s->startDate;
    // Reached when a 0-minute seed's end is still ahead, as after the clock is set back; it avoids
    // dividing by zero.
    if (total == 0) {
        return 100;
    }
    // Both are below 2^63 / 100 for any date of the range.
    return 100 - (remaining * 100) / total;
}

float IncubatorData::GetProgress(int32_t num) const
{
    bool finished = false;
    const int64_t p = percent(num, finished);
    if (p < 0) {
        return 0.0f;
    }
    // The scales differ: half grown gives 0.5, and a rounded 100 percent that is still growing
    // gives 1.0, so 100.0 means finished.
    if (finished) {
        return 100.0f;
    }
    return static_cast<float>(p) / 100.0f;
}

std::optional<std::string> IncubatorData::GetModelName(int32_t num) const
{
    bool finished = false;
    const int64_t p = percent(num, finished);
    if (p < 0) {
        return std::nullopt;
    }
    // A percent of 0 or more proves that the slot exists and has at least one model.
    const std::vector<std::string>& models = slot(num)->ModelList;
    const auto count = static_cast<int64_t>(models.size());
    if (finished) {
        return models.back();
    }
    // Four models give a step of 25: percents 0 to 49 show the first, 50 the second, 75 the third
    // and 100 the fourth. More than 100 models make the step 0, and then the first is shown until
    // the end.
    const int64_t step = 100 / count;
    const int64_t n = std::clamp<int64_t>(step == 0 ? 0 : p / step, 1, count);
    return models[static_cast<size_t>(n - 1)];
}

bool IncubatorData::Plant(int32_t num, uint32_t itemId)
{
    if (!IsEmpty(num)) {
        return false;
    }
    const MasterItem* seed = seedRow(itemId);
    // The models go into a local list first, so a refused seed leaves the slot untouched.
    std::vector<std::string> models;
    if (!seed || !buildModels(itemId, models)) {
        return false;
    }
    IncubatorInfo& s = incubator[static_cast<size_t>(num)];
    // One reading of the clock serves both times, so they lie exactly the growing minutes apart.
    const DateTime now = GameSystem::CorrectedNow();
    s.itemId = itemId;
    s.ModelList = std::move(models);
    s.startDate = ToFileTime(now);
    s.endDate = ToFileTime(now.AddMinutes(seed->EffectValue2()));
    return true;
}

int32_t IncubatorData::incubatorRandom(int64_t start, int64_t end, int32_t total)
{
    if (total < 1) {
        return 0;
    }
    // The low 32 bits of the start time seed the generator, with 0 replaced by 1.
    uint32_t seed = static_cast<uint32_t>(static_cast<uint64_t>(start) & 0xFFFFFFFFu);
    if (seed == 0 || seed == 1) {
        seed = 1;
    }
    const DateTime endLocal = FromFileTime(end).value_or(DateTime::MinValue());
    // Wrapping signed arithmetic, done on unsigned values.
    uint64_t h = static_cast<uint64_t>(endLocal.Minute()) * 397u;
    h = (h ^ static_cast<uint64_t>(endLocal.Second())) * 397u;
    h = (h ^ static_cast<uint64_t>(endLocal.Millisecond())) * 397u;
    // k is 0 to 199, so the loop draws 1 to 200 numbers and keeps the last. Changing any step here
    // changes what slots already planted will yield.
    const uint64_t k = (static_cast<uint64_t>(start) ^ h) % 200u;
    XorShift random(seed);
    uint32_t value = 0;
    for (uint64_t i = 0; i <= k; ++i) {
        value = random.Next();
    }
    return static_cast<int32_t>(value % static_cast<uint32_t>(total));
}

ItemData IncubatorData::Harvest(int32_t num, const HumanData* man)
{
    // IsEmpty is false for a number out of range, so the slot check is needed before indexing.
    if (IsEmpty(num) || !slot(num) || !IsFinished(num)) {
        return ItemData::None();
    }
    IncubatorInfo& s = incubator[static_cast<size_t>(num)];
    const MasterItem* seed = seedRow(s.itemId);
    const MasterCrop* crop = seed ? Master::GetCropRecord(cropOf(*seed), 5) : nullptr;
    const MasterItemLottery* row = nullptr;
    if (crop) {
        const int64_t start = s.startDate;
        const int64_t end = s.endDate;
        // The lottery gets its random number from the slot's times, so repeating the harvest
        // cannot reroll the item while the rows stay the same.
        row = Master::GetItemLotteryResult(
            crop->ItemLotteryId(),
            [start, end](std::span<const int32_t> waits) {
                return EngineUtility::Lottery(waits, [start, end](int32_t total) { return incubatorRandom(start, end, total); });
            },
            true);
    }
    // Without a result the seed is given up, or the slot would stay occupied by something that
    // yields nothing.
    if (!row) {
        s.Clear();
        return ItemData::None();
    }
    ItemData result(row->ItemId(), row->Num());
    // A player whose bag cannot take it keeps the seed, to harvest again after making room.
    if (!(man && man->IsPlayer() && man->IsLimitStackItem(row->ItemId(), row->Num()))) {
        // A null man or a non-player also empties the slot, as the bag limit is tested for the
        // player alone. The stack is returned even when the slot is kept, so a result does not
        // prove that it was emptied.
        s.Clear();
    }
    return result;
}

void IncubatorData::Save5792() const
{
    // Load5792 compares this byte with its own incubatorCount and reads no slots if they differ.
    SaveManager::Write(static_cast<uint8_t>(incubatorCount));
    if (incubator.empty() || static_cast<int32_t>(incubator.size()) > incubatorCount) {
        SaveManager::Write(static_cast<uint8_t>(0));
        return;
    }
    SaveManager::Write(static_cast<uint8_t>(incubator.size()));
    for (const IncubatorInfo& s : incubator) {
        SaveManager::Write(s.itemId);
        SaveManager::Write(static_cast<uint64_t>(s.startDate));
        SaveManager::Write(static_cast<uint64_t>(s.endDate));
    }
}

std::shared_ptr<IncubatorData> IncubatorData::Load5792()
{
    auto data = std::make_shared<IncubatorData>();
    int32_t count = 0;
    // The order matters: each byte is read only after checking that some remain, and the second
    // only if the first matches.
    if (SaveManager::RemainingLoadBytes() > 0 && SaveManager::ReadByte() == incubatorCount &&
        SaveManager::RemainingLoadBytes() > 0) {
        count = SaveManager::ReadByte();
        // 24 bytes are one slot: three 8-byte numbers.
        if (!SaveManager::CheckCount(count, 24)) {
            count = 0;
        }
    }
    // The cap keeps the index inside the four slots; slots beyond a smaller count stay empty.
    for (int32_t i = 0; i < std::min(count, incubatorCount); ++i) {
        IncubatorInfo& s = data->incubator[static_cast<size_t>(i)];
        s.itemId = SaveManager::ReadULong() & 0xFFFFFFFFu;
        s.startDate = static_cast<int64_t>(SaveManager::ReadULong());
        s.endDate = static_cast<int64_t>(SaveManager::ReadULong());
        // Models come from the master rows, which must be loaded before this record. A seed that
        // no longer builds them is dropped.
        if (s.itemId != 0 && !buildModels(static_cast<uint32_t>(s.itemId), s.ModelList)) {
            s.Clear();
        }
    }
    return data;
}

} // namespace kingdom
