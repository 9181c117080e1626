// The master tables of skills, weapons, items and the item and reward lotteries: their tables, add steps, lookups and derived caches.
#include <utility>
#include <vector>

#include "core/util/EngineUtility.h"
#include "master/Master.h"
#include "master/MasterIdIndex.h"
#include "master/MasterTable.h"
#include "people/citizen/HumanData.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// A table with a two-level id index, looked up and replaced by id.
template <class Row>
struct IndexedTable {
    explicit IndexedTable(Master::Type type) : table(type) {}

    // Table and index are cleared together, since the index is built from the table's rows and
    // would point to ones that are gone.
    void Reset()
    {
        table.Reset();
        index.Reset();
    }

    // Rows must come in through here and not through the table directly. Only the drop of the
    // index happens per row; the rebuild waits for the next Find, so adding a hundred rows in a
    // run costs one build and not a hundred.
    void Add(Row row)
    {
        table.AddReplace(std::move(row), [](const Row& r) { return r.Id(); });
        index.Reset();
    }

    // Id 0 names no row: its miss is the answer, not recorded.
    const Row* Find(uint32_t id, const LookupCaller& where)
    {
        if (id == 0) {
            return nullptr;
        }
        const Row* row = nullptr;
        // List also loads the table on first use. An empty table skips the index and goes straight
        // to the miss below, so even then an id other than 0 is recorded.
        if (!table.List().empty()) {
            // The build function runs only if the table changed since the last Get; otherwise the
            // index at hand is used.
            const auto& built = index.Get(table, [](const Master::Rows<Row>& rows) {
                return MasterIdIndex<Row>::Build(rows, [](const Row& r) { return r.Id(); });
            });
            row = built.Find(id);
        }
        if (!row) {
            // The type comes from the table itself, so the one template reports skills, weapons
            // and items each under their own type.
            Master::RecordMissingId(table.TableType(), id, where);
        }
        return row;
    }

    MasterTable<Row> table;
    // Derived from the rows of the table above and never filled by hand; dropping it loses nothing
    // but the time to build it again.
    MasterDerived<MasterIdIndex<Row>> index;
};

IndexedTable<MasterSkill>& skills()
{
    static IndexedTable<MasterSkill> t{Master::Type::Skill};
    return t;
}

IndexedTable<MasterWeapon>& weapons()
{
    static IndexedTable<MasterWeapon> t{Master::Type::Weapon};
    return t;
}

IndexedTable<MasterItem>& items()
{
    static IndexedTable<MasterItem> t{Master::Type::Item};
    return t;
}

MasterTable<MasterItemLottery>& itemLotteryTable()
{
    static MasterTable<MasterItemLottery> table{Master::Type::ItemLottery};
    return table;
}

MasterTable<MasterRewardLottery>& rewardLotteryTable()
{
    static MasterTable<MasterRewardLottery> table{Master::Type::RewardLottery};
    return table;
}

// The reward rows grouped by lottery id. Item lotteries have no such cache, because their rows are
// filtered by date and state on each call.
MasterGroupCache<MasterRewardLottery>& rewardLotteries()
{
    static MasterGroupCache<MasterRewardLottery> cache;
    return cache;
}

} // namespace

const Master::TableOps* Master::tableOpsGoods(Type type)
{
    // The reset goes through IndexedTable so that the index goes too, while loading and saving
    // concern the rows alone and use the table directly. Weapons and items below follow the same
    // pattern.
    static const TableOps skill{
        [] { skills().Reset(); },
        [] { skills().table.List(); },
        [] { return skills().table.IsLoaded(); },
        &MasterAddFromJson<MasterSkill, &Master::AddSkillRecord>,
        nullptr,
        [] { return skills().table.Save(); },
    };
    static const TableOps weapon{
        [] { weapons().Reset(); },
        [] { weapons().table.List(); },
        [] { return weapons().table.IsLoaded(); },
        &MasterAddFromJson<MasterWeapon, &Master::AddWeaponRecord>,
        nullptr,
        [] { return weapons().table.Save(); },
    };
    static const TableOps item{
        [] { items().Reset(); },
        [] { items().table.List(); },
        [] { return items().table.IsLoaded(); },
        &MasterAddFromJson<MasterItem, &Master::AddItemRecord>,
        nullptr,
        [] { return items().table.Save(); },
    };
    static const TableOps itemLottery{
        [] { itemLotteryTable().Reset(); },
        [] { itemLotteryTable().List(); },
        [] { return itemLotteryTable().IsLoaded(); },
        &MasterAddFromJson<MasterItemLottery, &Master::AddItemLotteryRecord>,
        nullptr,
        [] { return itemLotteryTable().Save(); },
    };
    static const TableOps rewardLottery{
        [] {
            // The cached groups hold rows of this table, so they are dropped in the same
            // operation.
            rewardLotteryTable().Reset();
            rewardLotteries().Reset();
        },
        [] { rewardLotteryTable().List(); },
        [] { return rewardLotteryTable().IsLoaded(); },
        &MasterAddFromJson<MasterRewardLottery, &Master::AddRewardLotteryRecord>,
        nullptr,
        [] { return rewardLotteryTable().Save(); },
    };
    switch (type) {
    case Type::Skill:
        return &skill;
    case Type::Weapon:
        return &weapon;
    case Type::Item:
        return &item;
    case Type::ItemLottery:
        return &itemLottery;
    case Type::RewardLottery:
        return &rewardLottery;
    default:
        return nullptr;
    }
}

// ---- Skills ----

const Master::Rows<MasterSkill>& Master::Skill()
{
    return skills().table.List();
}

void Master::AddSkillRecord(MasterSkill row)
{
    skills().Add(std::move(row));
}

const MasterSkill* Master::GetSkillRecord(uint32_t id, LookupCaller where)
{
    return skills().Find(id, where);
}

// ---- Weapons ----

void Master::AddWeaponRecord(MasterWeapon row)
{
    weapons().Add(std::move(row));
}

const MasterWeapon* Master::GetWeaponRecord(uint32_t id, LookupCaller where)
{
    return weapons().Find(id, where);
}

// ---- Items ----

const Master::Rows<MasterItem>& Master::Item()
{
    return items().table.List();
}

void Master::AddItemRecord(MasterItem row)
{
    items().Add(std::move(row));
}

const MasterItem* Master::GetItemRecord(uint32_t id, LookupCaller where)
{
    return items().Find(id, where);
}

// ---- Item lotteries ----

Master::ItemLotteryState Master::CurrentItemLotteryState()
{
    ItemLotteryState state;
    if (const HumanData* player = WorldData::PlayerData()) {
        // The function keeps a plain pointer to the player, so the state is meant for use within
        // the current call and not for storing. Without a player it stays empty, which the quest
        // filter treats as no quest completed.
        state.IsCompletedQuest = [player](uint32_t questId) { return player->IsCompletedQuest(questId, false); };
    }
    if (const std::shared_ptr<SaveInfo>& info = WorldData::SaveData()) {
        state.CountryLevel = info->CurrentCountryLevel();
        // Only borrowed from the save data, like the player above. Without save data the state
        // keeps its defaults.
        state.Today = info->Today().get();
    }
    return state;
}

void Master::AddItemLotteryRecord(MasterItemLottery row)
{
    itemLotteryTable().AddReplace(std::move(row), [](const MasterItemLottery& r) { return r.Id(); });
}

Master::Rows<MasterItemLottery> Master::GetItemLotteryRecord(uint32_t lotteryId, bool fource, LookupCaller where)
{
    // A forced lookup never reaches the quest, level and season filters, so an empty state is
    // enough and the world data is not read.
    if (fource) {
        return GetItemLotteryRecord(lotteryId, true, ItemLotteryState{}, where);
    }
    return GetItemLotteryRecord(lotteryId, false, CurrentItemLotteryState(), where);
}

// Narrows the table in steps: rows of the lottery, then those whose own test passes, then quest,
// country level and season. fource skips the last three but not the row's own test, so a closed
// row stays out even then.
Master::Rows<MasterItemLottery> Master::GetItemLotteryRecord(uint32_t lotteryId, bool fource,
                                                             const ItemLotteryState& state, LookupCaller where)
{
    Rows<MasterItemLottery> rows;
    bool hasRows = false; // a row of the lottery, whether its date window is open or not
    for (const auto& row : itemLotteryTable().List()) {
        if (row->LotteryId() != lotteryId) {
            continue;
        }
        hasRows = true;
        if (row->TestLottery()) {
            rows.push_back(row);
        }
    }
    // Depends on hasRows and not on rows being empty: a lottery whose rows are all closed at
    // present exists and is no miss.
    if (!hasRows) {
        RecordMissingLottery(Type::ItemLottery, lotteryId, where);
    }
    if (rows.empty() || fource) {
        return rows;
    }
    // Quest id 0 means no condition. For any other id the function is tested before it is called,
    // as an empty one would throw; without it the row is dropped.
    std::erase_if(rows, [&](const std::shared_ptr<MasterItemLottery>& r) {
        return r->FinishedQuestId() != 0 && !(state.IsCompletedQuest && state.IsCompletedQuest(r->FinishedQuestId()));
    });
    // The row's level is a minimum: at country level 2 a row of level 3 is dropped, and at level 3
    // it stays.
    std::erase_if(rows, [&](const std::shared_ptr<MasterItemLottery>& r) { return r->CountryLevel() > state.CountryLevel; });
    std::erase_if(rows, [&](const std::shared_ptr<MasterItemLottery>& r) {
        const GameDate::Season season = r->Season();
        // A row without a season fits any date, even when no date is known. A seasonal row needs
        // Today and is dropped without it.
        if (season == GameDate::Season::None) {
            return false;
        }
        return !(state.Today && state.Today->IsMatchLotterySeason(season, false));
    });
    return rows;
}

const MasterItemLottery* Master::GetItemLotteryResult(uint32_t lotteryId, bool fource, LookupCaller where)
{
    // Supplies the engine's weighted draw as the pick function, so this form and the one with a
    // caller's own pick share the same path.
    return GetItemLotteryResult(
        lotteryId, [](std::span<const int32_t> waits) { return EngineUtility::Lottery(waits); }, fource, where);
}

const MasterItemLottery* Master::GetItemLotteryResult(uint32_t lotteryId, const ItemLotteryPick& lotteryFunc,
                                                      bool fource, LookupCaller where)
{
    if (fource) {
        return GetItemLotteryResult(lotteryId, lotteryFunc, true, ItemLotteryState{}, where);
    }
    return GetItemLotteryResult(lotteryId, lotteryFunc, false, CurrentItemLotteryState(), where);
}

const MasterItemLottery* Master::GetItemLotteryResult(uint32_t lotteryId, const ItemLotteryPick& lotteryFunc,
                                                      bool fource, const ItemLotteryState& state, LookupCaller where)
{
    // The candidates are gathered before the pick function is checked, so a missing lottery is
    // recorded even if there is nothing to pick with.
    const Rows<MasterItemLottery> candidates = GetItemLotteryRecord(lotteryId, fource, state, where);
    if (candidates.empty() || !lotteryFunc) {
        return nullptr;
    }
    std::vector<int32_t> waits;
    waits.reserve(candidates.size());
    for (const auto& row : candidates) {
        // Unsuitable rows were already removed, not weighted 0, so the position drawn refers to
        // this shorter list and not to the table or the whole lottery.
        waits.push_back(row->Wait());
    }
    const int32_t index = lotteryFunc(waits);
    // The pick function comes from the caller and may answer any number, for example -1 for no
    // choice; a position outside the list gives null.
    if (index < 0 || static_cast<size_t>(index) >= candidates.size()) {
        return nullptr;
    }
    // The candidate list is a copy; the table keeps the row.
    return candidates[static_cast<size_t>(index)].get();
}

// ---- Reward lotteries ----

void Master::AddRewardLotteryRecord(MasterRewardLottery row)
{
    rewardLotteryTable().AddReplace(std::move(row), [](const MasterRewardLottery& r) { return r.Id(); });
    // Dropped after the change so that the next lookup groups the new row and no longer finds the
    // one it replaced.
    rewardLotteries().Reset();
}

const Master::Rows<MasterRewardLottery>& Master::GetRewardLotteryRecords(uint32_t lotteryId, LookupCaller where)
{
    return rewardLotteries().Lookup(
        rewardLotteryTable(), lotteryId, [](const MasterRewardLottery& r) { return r.LotteryId(); }, "lottery", where);
}

// Draws a reward with weights that depend on who receives it. Rows that fail their test keep their
// place with weight 0, so the drawn position fits the cached group as it is.
const MasterRewardLottery* Master::GetRewardLotteryResult(uint32_t lotteryId, const MasterLotteryCitizen* hd,
                                                          bool isImu, const std::function<int32_t(int32_t)>& draw,
                                                          LookupCaller where)
{
    const Rows<MasterRewardLottery>& rows = GetRewardLotteryRecords(lotteryId, where);
    if (rows.empty()) {
        return nullptr;
    }
    std::vector<int32_t> waits;
    waits.reserve(rows.size());
    for (const auto& row : rows) {
        int32_t wait = row->TestLottery(hd, isImu) ? row->Wait() : 0;
        // For a citizen other than the player, weapons and skills weigh ten times as much: an item
        // and a weapon of weight 5 each give {5, 50}, but {5, 5} for the player or without a
        // citizen. A row that failed its test stays at 0.
        if (hd && !hd->IsPlayer &&
            (row->ArticleType() == ArticleType::Weapon || row->ArticleType() == ArticleType::Skill)) {
            wait *= 10;
        }
        waits.push_back(wait);
    }
    // A given draw replaces the engine's random source, which makes the result repeatable for a
    // caller that controls it.
    const int32_t index = draw ? EngineUtility::Lottery(waits, draw) : EngineUtility::Lottery(waits);
    // A position outside the group, negative ones included, means that nothing was drawn and gives
    // null instead of a read past the rows.
    if (index < 0 || static_cast<size_t>(index) >= rows.size()) {
        return nullptr;
    }
    return rows[static_cast<size_t>(index)].get();
}

} // namespace kingdom
