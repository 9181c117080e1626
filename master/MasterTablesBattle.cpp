// The master tables of enemies, enemy groups and lotteries, traps and trap lotteries, dungeons, stages and dungeon lotteries: their tables, add steps, lookups and derived caches.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/PartyManager.h"
#include "core/util/EngineUtility.h"
#include "core/util/EnumUtility.h"
#include "master/Master.h"
#include "master/MasterTable.h"
#include "people/citizen/HumanData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// One static table exists per row type, and the type argument counts only on the first call that
// creates it. Each row class must therefore be used with a single Master::Type, which the named
// functions below ensure.
template <class Row>
MasterTable<Row>& table(Master::Type type)
{
    static MasterTable<Row> rows{type};
    return rows;
}

// This and the following functions tie a row class to its table type, and give the macro in
// tableOpsBattle a plain name it can call.
MasterTable<MasterEnemy>& enemyTable()
{
    return table<MasterEnemy>(Master::Type::Enemy);
}
MasterTable<MasterEnemyGroup>& enemyGroupTable()
{
    return table<MasterEnemyGroup>(Master::Type::EnemyGroup);
}
MasterTable<MasterEnemyLottery>& enemyLotteryTable()
{
    return table<MasterEnemyLottery>(Master::Type::EnemyLottery);
}
MasterTable<MasterTrap>& trapTable()
{
    return table<MasterTrap>(Master::Type::Trap);
}
MasterTable<MasterTrapLottery>& trapLotteryTable()
{
    return table<MasterTrapLottery>(Master::Type::TrapLottery);
}
MasterTable<MasterDungeon>& dungeonTable()
{
    return table<MasterDungeon>(Master::Type::Dungeon);
}
MasterTable<MasterDungeonStage>& dungeonStageTable()
{
    return table<MasterDungeonStage>(Master::Type::DungeonStage);
}
MasterTable<MasterDungeonLottery>& dungeonLotteryTable()
{
    return table<MasterDungeonLottery>(Master::Type::DungeonLottery);
}

// The enemy lottery rows grouped by lottery id. It is derived from enemyLotteryTable and is
// dropped when that table is reset or gets a row.
MasterGroupCache<MasterEnemyLottery>& enemyLotteries()
{
    static MasterGroupCache<MasterEnemyLottery> cache;
    return cache;
}
MasterGroupCache<MasterDungeonLottery>& dungeonLotteries()
{
    static MasterGroupCache<MasterDungeonLottery> cache;
    return cache;
}

// The rows that conditions accepts, in table order.
template <class Row>
std::vector<const Row*> filtered(MasterTable<Row>& rows, const std::function<bool(const Row&)>& conditions)
{
    // The pointers refer to rows the table owns, so the list is for immediate use and must not be
    // kept across a reset or an add that replaces a row.
    std::vector<const Row*> found;
    for (const auto& row : rows.List()) {
        // An empty function accepts no row, so the result is an empty list; calling it without
        // this test would throw.
        if (conditions && conditions(*row)) {
            found.push_back(row.get());
        }
    }
    return found;
}

// The weighted pick of the registry's lotteries: the engine random source unless a draw is given.
int32_t lotteryIndex(const std::vector<int32_t>& waits, const Master::LotteryDraw& draw)
{
    // The result is a position in waits, so callers build that list with one entry per row, in the
    // same order as their rows.
    return draw ? EngineUtility::Lottery(waits, draw) : EngineUtility::Lottery(waits);
}

} // namespace

// Null for a type outside this group is an expected answer: Master::tableOps then goes on to the
// next group.
const Master::TableOps* Master::tableOpsBattle(Type type)
{
    // The operations of one table; the lottery tables also drop their lottery cache on a reset.
#define KINGDOM_BATTLE_TABLE_OPS(name, rows, Table, extraReset)                                          \
    static const TableOps name{                                                                        \
        [] {                                                                                           \
            rows().Reset();                                                                            \
            extraReset;                                                                                \
        },                                                                                             \
        [] { rows().List(); },                                                                         \
        [] { return rows().IsLoaded(); },                                                              \
        &MasterAddFromJson<Master##Table, &Master::Add##Table##Record>,                                \
        nullptr,                                                                                       \
        [] { return rows().Save(); },                                                                  \
    }
    // The third argument is pasted into both the row class and the add method, here MasterEnemy
    // and Master::AddEnemyRecord, so it must match their spelling. The last one has to be an
    // expression; (void)0 stands for a table without a further cache.
    KINGDOM_BATTLE_TABLE_OPS(enemy, enemyTable, Enemy, (void)0);
    KINGDOM_BATTLE_TABLE_OPS(enemyGroup, enemyGroupTable, EnemyGroup, (void)0);
    // The lottery groups point at the rows of this table, so a reset drops both in one operation.
    KINGDOM_BATTLE_TABLE_OPS(enemyLottery, enemyLotteryTable, EnemyLottery, enemyLotteries().Reset());
    KINGDOM_BATTLE_TABLE_OPS(trap, trapTable, Trap, (void)0);
    KINGDOM_BATTLE_TABLE_OPS(trapLottery, trapLotteryTable, TrapLottery, (void)0);
    KINGDOM_BATTLE_TABLE_OPS(dungeon, dungeonTable, Dungeon, (void)0);
    KINGDOM_BATTLE_TABLE_OPS(dungeonStage, dungeonStageTable, DungeonStage, (void)0);
    KINGDOM_BATTLE_TABLE_OPS(dungeonLottery, dungeonLotteryTable, DungeonLottery, dungeonLotteries().Reset());
#undef KINGDOM_BATTLE_TABLE_OPS
    // The operations above are static, so the addresses handed out here remain valid after the
    // call.
    switch (type) {
    case Type::Enemy:
        return &enemy;
    case Type::EnemyGroup:
        return &enemyGroup;
    case Type::EnemyLottery:
        return &enemyLottery;
    case Type::Trap:
        return &trap;
    case Type::TrapLottery:
        return &trapLottery;
    case Type::Dungeon:
        return &dungeon;
    case Type::DungeonStage:
        return &dungeonStage;
    case Type::DungeonLottery:
        return &dungeonLottery;
    default:
        return nullptr;
    }
}

// ---- Enemies ----

const MasterEnemy* Master::GetEnemyRecord(uint32_t id, LookupCaller where)
{
    // Passes the way to read a row's id along with the id, because the table template knows
    // nothing of the row's members. The row found stays owned by the table.
    return enemyTable().LookupId(id, [](const MasterEnemy& row) { return row.Id(); }, where);
}

void Master::AddEnemyRecord(MasterEnemy row)
{
    enemyTable().AddReplace(std::move(row), [](const MasterEnemy& r) { return r.Id(); });
}

// ---- Enemy groups ----

const MasterEnemyGroup* Master::GetEnemyGroupRecord(uint32_t id, LookupCaller where)
{
    return enemyGroupTable().LookupId(id, [](const MasterEnemyGroup& row) { return row.Id(); }, where);
}

void Master::AddEnemyGroupRecord(MasterEnemyGroup row)
{
    enemyGroupTable().AddReplace(std::move(row), [](const MasterEnemyGroup& r) { return r.Id(); });
}

// ---- Enemy lotteries ----

void Master::AddEnemyLotteryRecord(MasterEnemyLottery row)
{
    // Replaced by the row's own Id and not by LotteryId: many rows share one lottery, and keying
    // by the lottery would leave only the last of them.
    enemyLotteryTable().AddReplace(std::move(row), [](const MasterEnemyLottery& r) { return r.Id(); });
    // The groups may still hold the row just replaced and lack the new one, so they are dropped
    // and built again at the next lookup.
    enemyLotteries().Reset();
}

const Master::Rows<MasterEnemyLottery>& Master::GetEnemyLotteryRecords(uint32_t lotteryId, LookupCaller where)
{
    return enemyLotteries().Lookup(
        enemyLotteryTable(), lotteryId, [](const MasterEnemyLottery& row) { return row.LotteryId(); }, "lottery", where);
}

const MasterEnemyLottery* Master::GetEnemyLotteryResult(uint32_t lotteryId, const HumanData* hd,
                                                        const LotteryDraw& draw, LookupCaller where)
{
    // The missing lottery is dealt with inside this lookup, so the empty case below only has to
    // answer null.
    const Rows<MasterEnemyLottery>& rows = GetEnemyLotteryRecords(lotteryId, where);
    if (rows.empty()) {
        return nullptr;
    }
    // The citizen's values are taken once, before the loop, and the local optional keeps them
    // alive for every row's test. Without a citizen the rows are tested against null.
    const std::optional<MasterLotteryCitizen> citizen =
        hd ? std::optional<MasterLotteryCitizen>(MasterLotteryCitizen::Of(*hd)) : std::nullopt;
    std::vector<int32_t> waits;
    waits.reserve(rows.size());
    for (const auto& row : rows) {
        // A row that fails its test gets weight 0 and is not left out, so positions in waits and
        // rows stay equal. With weights 5, 3, 2 and a failing second row the list is {5, 0, 2},
        // and position 2 still means the third row.
        waits.push_back(row->TestLottery(citizen ? &*citizen : nullptr) ? row->Wait() : 0);
    }
    return rows[static_cast<size_t>(lotteryIndex(waits, draw))].get();
}

// ---- Traps ----

const MasterTrap* Master::GetTrapRecord(uint32_t id, LookupCaller where)
{
    return trapTable().LookupId(id, [](const MasterTrap& row) { return row.Id(); }, where);
}

void Master::AddTrapRecord(MasterTrap row)
{
    trapTable().AddReplace(std::move(row), [](const MasterTrap& r) { return r.Id(); });
}

// ---- Trap lotteries ----

std::vector<const MasterTrapLottery*> Master::GetTrapLotteryRecords(
    const std::function<bool(const MasterTrapLottery&)>& conditions)
{
    // Takes no caller and records no miss: an empty list is an ordinary answer to a free
    // condition.
    return filtered(trapLotteryTable(), conditions);
}

void Master::AddTrapLotteryRecord(MasterTrapLottery row)
{
    trapLotteryTable().AddReplace(std::move(row), [](const MasterTrapLottery& r) { return r.Id(); });
}

const MasterTrapLottery* Master::GetTrapLotteryResult(uint32_t lotteryId, const LotteryDraw& draw, LookupCaller where)
{
    // Trap lotteries have no group cache, so each call walks the whole table. Unlike the enemy
    // rows, these are weighted without a test of their own.
    std::vector<const MasterTrapLottery*> rows =
        GetTrapLotteryRecords([lotteryId](const MasterTrapLottery& row) { return row.LotteryId() == lotteryId; });
    if (rows.empty()) {
        // The filter above does not report anything, so the missing lottery has to be recorded
        // here, before the answer is null.
        RecordMissingLottery(Type::TrapLottery, lotteryId, where);
        return nullptr;
    }
    std::vector<int32_t> waits;
    waits.reserve(rows.size());
    for (const MasterTrapLottery* row : rows) {
        // One weight per filtered row, in the same order, so the drawn position can be used on
        // this list directly; it is not a position in the table.
        waits.push_back(row->Wait());
    }
    return rows[static_cast<size_t>(lotteryIndex(waits, draw))];
}

// ---- Dungeons ----

const Master::Rows<MasterDungeon>& Master::Dungeon()
{
    return dungeonTable().List();
}

const MasterDungeon* Master::GetDungeonRecord(uint32_t id, LookupCaller where)
{
    return dungeonTable().LookupId(id, [](const MasterDungeon& row) { return row.Id(); }, where);
}

const MasterDungeon* Master::GetDungeonRecord(AreaName area, LookupCaller where)
{
    // The unknown area stands for no dungeon, so it is answered before the lookup and leaves no
    // recorded miss.
    if (area == AreaName::unknown) {
        return nullptr;
    }
    // The text for a miss is handed over as a function, so it does not have to be put together
    // here for a lookup that succeeds.
    return dungeonTable().Lookup([area](const MasterDungeon& row) { return row.Area() == area; },
                                 [area] { return "area " + std::string(EnumUtility::GetName(area)); }, where);
}

void Master::AddDungeonRecord(MasterDungeon row)
{
    dungeonTable().AddReplace(std::move(row), [](const MasterDungeon& r) { return r.Id(); });
}

// ---- Dungeon stages ----

const MasterDungeonStage* Master::GetDungeonStageRecord(uint32_t dungeonId, uint32_t stageId, LookupCaller where)
{
    // Stage ids are matched within their dungeon: stage 1 of dungeon 2 and stage 1 of dungeon 3
    // are different rows, just as in the add step below.
    return dungeonStageTable().Lookup(
        [dungeonId, stageId](const MasterDungeonStage& row) {
            return row.DungeonId() == dungeonId && row.StageId() == stageId;
        },
        [dungeonId, stageId] { return "dungeon " + std::to_string(dungeonId) + " stage " + std::to_string(stageId); },
        where);
}

std::vector<const MasterDungeonStage*> Master::GetDungeonStageRecords(
    const std::function<bool(const MasterDungeonStage&)>& conditions)
{
    return filtered(dungeonStageTable(), conditions);
}

void Master::AddDungeonStageRecord(MasterDungeonStage row)
{
    // The key has the same two parts that the stage lookup compares, so that lookup can meet at
    // most one row added this way.
    dungeonStageTable().AddReplace(std::move(row),
                                   [](const MasterDungeonStage& r) { return std::pair(r.DungeonId(), r.StageId()); });
}

// ---- Dungeon lotteries ----

const MasterDungeonLottery* Master::GetDungeonLotteryRecord(uint32_t id, LookupCaller where)
{
    return dungeonLotteryTable().LookupId(id, [](const MasterDungeonLottery& row) { return row.Id(); }, where);
}

void Master::AddDungeonLotteryRecord(MasterDungeonLottery row)
{
    // As with the enemy lotteries, the row's own Id is the key, and the groups by lottery id are
    // dropped after the change.
    dungeonLotteryTable().AddReplace(std::move(row), [](const MasterDungeonLottery& r) { return r.Id(); });
    dungeonLotteries().Reset();
}

const Master::Rows<MasterDungeonLottery>& Master::GetDungeonLotteryRecords(uint32_t lotteryId, LookupCaller where)
{
    // Groups by LotteryId, while GetDungeonLotteryRecord searches by Id; the two numbers must not
    // be mixed up. The returned reference belongs to the cache, so it should not be held across an
    // add or a reset.
    return dungeonLotteries().Lookup(
        dungeonLotteryTable(), lotteryId, [](const MasterDungeonLottery& row) { return row.LotteryId(); }, "lottery",
        where);
}

// Weighs the rows of a lottery for a party and a player, but a confirmed row that can be drawn at
// all beats the draw. If rows 12 and 8 are both confirmed and have a weight, 8 is the answer
// whatever the other weights are.
const MasterDungeonLottery* Master::GetDungeonLotteryResult(uint32_t lotteryId, const MasterLotteryParty* pd,
                                                            const MasterLotteryCitizen* player,
                                                            const LotteryDraw& draw, LookupCaller where)
{
    const Rows<MasterDungeonLottery>& rows = GetDungeonLotteryRecords(lotteryId, where);
    if (rows.empty()) {
        return nullptr;
    }
    std::vector<int32_t> waits;
    waits.reserve(rows.size());
    const MasterDungeonLottery* confirmed = nullptr;
    for (const auto& row : rows) {
        // Failing rows stay in the list with weight 0, which keeps the positions in waits equal to
        // those in rows for the draw at the end.
        const int32_t wait = row->TestLottery(pd, player) ? row->Wait() : 0;
        waits.push_back(wait);
        // A confirmed row counts only if it passed its test and has a weight. Among several the
        // lowest Id wins, so the choice does not depend on table order, which changes when a row
        // is replaced.
        if (wait != 0 && row->IsConfirm() && (!confirmed || row->Id() < confirmed->Id())) {
            confirmed = row.get();
        }
    }
    // Decided before the draw, so a confirmed result uses up no random number.
    if (confirmed) {
        return confirmed;
    }
    return rows[static_cast<size_t>(lotteryIndex(waits, draw))].get();
}

const MasterDungeonLottery* Master::GetDungeonLotteryResult(uint32_t lotteryId, const PartyManager::PartyData* pd,
                                                            const LotteryDraw& draw, LookupCaller where)
{
    // Turns the live party into the plain record that the other overload tests against. It is held
    // in a local because only its address is passed on, and it has to live until that call is
    // over.
    const std::optional<MasterLotteryParty> party =
        pd ? std::optional<MasterLotteryParty>(MasterLotteryParty::Of(*pd)) : std::nullopt;
    // The player is looked up here and not passed in, so callers that need a different or fixed
    // player use the overload above. No player leads to a null record.
    const HumanData* player = WorldData::PlayerData();
    const std::optional<MasterLotteryCitizen> playerRecord =
        player ? std::optional<MasterLotteryCitizen>(MasterLotteryCitizen::Of(*player)) : std::nullopt;
    // The pointer types choose the overload: a MasterLotteryParty pointer reaches the one that
    // does the weighing and not this method again.
    return GetDungeonLotteryResult(lotteryId, party ? &*party : nullptr, playerRecord ? &*playerRecord : nullptr, draw,
                                   where);
}

} // namespace kingdom
