// The master tables of costumes, accessories, interiors, crops, food, fortunes, fish and fish lotteries: their tables, add steps, lookups and draws.
#include <string>
#include <utility>
#include <vector>

#include "core/util/EngineUtility.h"
#include "core/util/EnumUtility.h"
#include "master/Master.h"
#include "master/MasterTable.h"
#include "people/citizen/HumanData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Keeps eight tables, looks rows up by their keys and makes two random draws. The accessors, the
// operation sets and the Master methods all reach a table through one template, so they work on
// the same rows. Adding uses AddReplace throughout, with a pair of crop and stage as the key for
// crops. A fortune is drawn from the rows that fit an adult or a child. A fish lottery first
// narrows its rows by quest, country level, season and the row's own test, then draws among the
// rest by their waits.
template <class Row, Master::Type T>
MasterTable<Row>& lifeTable()
{
    // Built on the first call and kept for the rest of the run. Each pair of template arguments
    // has its own static, so two accessors share rows only if they name the same pair.
    static MasterTable<Row> rows{T};
    return rows;
}

auto& costumeTable() { return lifeTable<MasterCostume, Master::Type::Costume>(); }
auto& accessoryTable() { return lifeTable<MasterAccessory, Master::Type::Accessory>(); }
auto& interiorTable() { return lifeTable<MasterInterior, Master::Type::Interior>(); }
auto& cropTable() { return lifeTable<MasterCrop, Master::Type::Crop>(); }
auto& foodTable() { return lifeTable<MasterFood, Master::Type::Food>(); }
auto& fortuneTable() { return lifeTable<MasterFortune, Master::Type::Fortune>(); }
auto& fishTable() { return lifeTable<MasterFish, Master::Type::Fish>(); }
auto& fishLotteryTable() { return lifeTable<MasterFishLottery, Master::Type::FishLottery>(); }

// Collects the fitting rows first and then draws an index among them. IsAdult and IsChild are
// asked separately, so a row for which both hold takes part in both draws. The result points into
// the table and must not be deleted by the caller.
const MasterFortune* randomFortune(bool adult)
{
    std::vector<const MasterFortune*> fitting;
    for (const auto& row : fortuneTable().List()) {
        if (adult ? row->IsAdult() : row->IsChild()) {
            fitting.push_back(row.get());
        }
    }
    // Without this test an empty list would be indexed below.
    if (fitting.empty()) {
        return nullptr;
    }
    // The upper bound passed is the size itself, so this relies on RangeRandom leaving it out:
    // three fitting rows give the bounds 0 and 3, and only 0, 1 and 2 are valid positions.
    const int32_t index = EngineUtility::RangeRandom(0, static_cast<int32_t>(fitting.size()));
    return fitting[static_cast<size_t>(index)];
}

} // namespace

const Master::TableOps* Master::tableOpsLife(Type type)
{
// The initializer fills TableOps by position, so the order matters: reset, load, loaded test, add
// from JSON, delete from JSON, save. The load step calls List for its effect and drops the result.
// The null is the delete step, so code that uses a set must test that slot first.
#define KINGDOM_LIFE_OPS(name, tableFn, Row, add)                                                    \
    static const TableOps name{                                                                      \
        [] { tableFn().Reset(); }, [] { tableFn().List(); }, [] { return tableFn().IsLoaded(); },    \
        &MasterAddFromJson<Row, &Master::add>, nullptr, [] { return tableFn().Save(); },             \
    }
    KINGDOM_LIFE_OPS(costume, costumeTable, MasterCostume, AddCostumeRecord);
    KINGDOM_LIFE_OPS(accessory, accessoryTable, MasterAccessory, AddAccessoryRecord);
    KINGDOM_LIFE_OPS(interior, interiorTable, MasterInterior, AddInteriorRecord);
    KINGDOM_LIFE_OPS(crop, cropTable, MasterCrop, AddCropRecord);
    KINGDOM_LIFE_OPS(food, foodTable, MasterFood, AddFoodRecord);
    KINGDOM_LIFE_OPS(fortune, fortuneTable, MasterFortune, AddFortuneRecord);
    KINGDOM_LIFE_OPS(fish, fishTable, MasterFish, AddFishRecord);
    KINGDOM_LIFE_OPS(fishLottery, fishLotteryTable, MasterFishLottery, AddFishLotteryRecord);
#undef KINGDOM_LIFE_OPS
    switch (type) {
    case Type::Costume:
        return &costume;
    case Type::Accessory:
        return &accessory;
    case Type::Interior:
        return &interior;
    case Type::Crop:
        return &crop;
    case Type::Food:
        return &food;
    case Type::Fortune:
        return &fortune;
    case Type::Fish:
        return &fish;
    case Type::FishLottery:
        return &fishLottery;
    // Types outside the eight cases give null, which the caller has to test for.
    default:
        return nullptr;
    }
}

// ---- Costumes and accessories ----

const MasterCostume* Master::GetCostumeRecord(uint32_t id, LookupCaller where)
{
    return costumeTable().LookupId(id, [](const MasterCostume& row) { return row.Id(); }, where);
}

void Master::AddCostumeRecord(MasterCostume row)
{
    costumeTable().AddReplace(std::move(row), [](const MasterCostume& r) { return r.Id(); });
}

const MasterAccessory* Master::GetAccessoryRecord(uint32_t id, LookupCaller where)
{
    return accessoryTable().LookupId(id, [](const MasterAccessory& row) { return row.Id(); }, where);
}

void Master::AddAccessoryRecord(MasterAccessory row)
{
    accessoryTable().AddReplace(std::move(row), [](const MasterAccessory& r) { return r.Id(); });
}

// ---- Interiors ----

const Master::Rows<MasterInterior>& Master::Interior()
{
    return interiorTable().List();
}

// Interiors are found by the item they belong to, the same field AddInteriorRecord uses as key.
const MasterInterior* Master::GetInteriorRecord(uint32_t itemId, LookupCaller where)
{
    return interiorTable().Lookup([itemId](const MasterInterior& row) { return row.ItemId() == itemId; },
                                  [itemId] { return "item " + std::to_string(itemId); }, where);
}

// Passes the caller's location on, so the row lookup gets the original caller and not this method.
// A missing row gives no value, which keeps it apart from a row whose name is empty.
std::optional<std::string> Master::GetInteriorName(uint32_t itemId, LookupCaller where)
{
    const MasterInterior* row = GetInteriorRecord(itemId, where);
    return row ? std::optional<std::string>(row->PrefabName()) : std::nullopt;
}

void Master::AddInteriorRecord(MasterInterior row)
{
    interiorTable().AddReplace(std::move(row), [](const MasterInterior& r) { return r.ItemId(); });
}

// ---- Crops ----

const MasterCrop* Master::GetCropRecord(uint32_t cropId, uint32_t stageId, LookupCaller where)
{
    // Both numbers must match, since the crop id alone is shared by all stages of that crop. Crop
    // 4 at stage 2 is worded "crop 4 stage 2".
    return cropTable().Lookup(
        [cropId, stageId](const MasterCrop& row) { return row.CropId() == cropId && row.StageId() == stageId; },
        [cropId, stageId] { return "crop " + std::to_string(cropId) + " stage " + std::to_string(stageId); }, where);
}

// Returns the stages in table order, without sorting by stage. The list shares its rows with the
// table through shared pointers.
Master::Rows<MasterCrop> Master::GetCropRecords(uint32_t cropId, LookupCaller where)
{
    Rows<MasterCrop> stages;
    for (const auto& row : cropTable().List()) {
        if (row->CropId() == cropId) {
            stages.push_back(row);
        }
    }
    // This loop does not go through Lookup, so the miss is recorded by hand. The caller still gets
    // an empty list.
    if (stages.empty()) {
        RecordMiss(Type::Crop, "crop " + std::to_string(cropId), where);
    }
    return stages;
}

void Master::AddCropRecord(MasterCrop row)
{
    // The pair keeps stages apart: (4, 1) and (4, 2) are two rows, while a second (4, 2) has the
    // key of the first. With the crop id alone, all stages of a crop would share one key.
    cropTable().AddReplace(std::move(row), [](const MasterCrop& r) { return std::pair(r.CropId(), r.StageId()); });
}

// ---- Food ----

const MasterFood* Master::GetFoodRecord(uint32_t foodId, LookupCaller where)
{
    return foodTable().LookupId(foodId, [](const MasterFood& row) { return row.FoodId(); }, where);
}

void Master::AddFoodRecord(MasterFood row)
{
    foodTable().AddReplace(std::move(row), [](const MasterFood& r) { return r.FoodId(); });
}

// ---- Fortunes ----

const MasterFortune* Master::GetFortuneRecord(uint32_t fortuneId, LookupCaller where)
{
    return fortuneTable().LookupId(fortuneId, [](const MasterFortune& row) { return row.FortuneId(); }, where);
}

void Master::AddFortuneRecord(MasterFortune row)
{
    fortuneTable().AddReplace(std::move(row), [](const MasterFortune& r) { return r.FortuneId(); });
}

const MasterFortune* Master::GetRandomAdult()
{
    return randomFortune(true);
}

const MasterFortune* Master::GetRandomChild()
{
    return randomFortune(false);
}

// ---- Fish ----

const MasterFish* Master::GetFishRecord(uint32_t fishId, LookupCaller where)
{
    return fishTable().LookupId(fishId, [](const MasterFish& row) { return row.FishId(); }, where);
}

void Master::AddFishRecord(MasterFish row)
{
    fishTable().AddReplace(std::move(row), [](const MasterFish& r) { return r.FishId(); });
}

void Master::AddFishLotteryRecord(MasterFishLottery row)
{
    // The key is the row's own Id and not LotteryId, because one lottery consists of several rows.
    fishLotteryTable().AddReplace(std::move(row), [](const MasterFishLottery& r) { return r.Id(); });
}

// Gathers the rows of this lottery and outcome whose conditions hold now, then draws one of them.
// Null means that no row qualified; a miss is recorded only if the lottery has no row for that
// outcome at all.
const MasterFishLottery* Master::GetFishLotteryResult(uint32_t lotteryId, MasterFishLottery::LotteryAttribute attribute,
                                                      LookupCaller where)
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const GameDate* today = info ? info->Today().get() : nullptr;
    // Without save data the level counts as 0, so rows that ask for level 1 or more drop out.
    const int32_t countryLevel = info ? info->CurrentCountryLevel() : 0;
    const HumanData* player = WorldData::PlayerData();
    std::vector<const MasterFishLottery*> entries;
    std::vector<int32_t> waits;
    bool hasRows = false; // an entry of the lottery and outcome, whether its conditions hold now or not
    for (const auto& row : fishLotteryTable().List()) {
        if (row->LotteryId() != lotteryId || row->Attribute() != attribute) {
            continue;
        }
        // Set before the conditions are tested, so that a lottery whose rows are all closed at the
        // moment is not reported as missing.
        hasRows = true;
        // A quest condition needs a player who completed the quest.
        if (row->FinishedQuestId() != 0 && (!player || !player->IsCompletedQuest(row->FinishedQuestId(), false))) {
            continue;
        }
        // The required level is inclusive: at country level 4 a row for level 5 is skipped and a
        // row for level 4 stays.
        if (row->CountryLevel() > countryLevel) {
            continue;
        }
        // Without a kingdom clock only the rows without a season condition can hold.
        if (row->Season() != GameDate::Season::None && (!today || !today->IsMatchLotterySeason(row->Season(), false))) {
            continue;
        }
        // Comes last, so it is asked only of rows that passed the quest, level and season
        // conditions.
        if (!row->TestLottery()) {
            continue;
        }
        // Both lists grow together, so a position in waits names the same row in entries. Adding
        // to one without the other would make the draw return the wrong row.
        entries.push_back(row.get());
        waits.push_back(row->Wait());
    }
    if (!hasRows) {
        RecordMiss(Type::FishLottery,
                   "lottery " + std::to_string(lotteryId) + " " + std::string(EnumUtility::GetName(attribute)), where);
    }
    // Leaves before the draw, which needs at least one entry to index.
    if (entries.empty()) {
        return nullptr;
    }
    // The answer is a position among the kept rows, not in the table. With waits of 30 and 70,
    // position 1 is the second kept row, even if skipped rows stood between the two.
    const int32_t index = EngineUtility::Lottery(waits);
    return entries[static_cast<size_t>(index)];
}

} // namespace kingdom
