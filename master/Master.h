// Master: the static registry of the 40 design tables: names, lazy loads from the cache files, the add steps, the date index and the lookups.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/resources/LookupCaller.h"
#include "core/util/EnumTable.h"
#include "master/MasterJson.h"
#include "master/MasterGroupGoods.h"
#include "master/MasterGroupLibrary.h"
#include "master/MasterGroupPremium.h"
#include "master/MasterGroupBattle.h"
#include "master/MasterGroupQuests.h"
#include "master/MasterGroupLife.h"
#include "platform/codec/ObjectSerializer.h"

namespace kingdom {

class ConvertMessage;
class MasterEffect;
class MasterExp;
class MasterVersion;
template <class Row>
class MasterTable;

// Every table is absent until first used; its first use reads it from its cache file (an empty
// table when there is none). Only the download adds rows, each through its table's add step.
// A lookup by key (an id, a name, a level, a lottery) that finds no row answers as always and
// records the miss with its table, key and caller (LookupMisses: told once); its last parameter,
// where, is left to its default, which names the caller.
class Master {
public:
#define KINGDOM_MASTER_TYPE(X)                                                                       \
    X(Version, 0) X(Skill) X(Weapon) X(Enemy) X(EnemyGroup) X(EnemyLottery) X(Trap) X(TrapLottery)     \
    X(Dungeon) X(DungeonStage) X(DungeonLottery) X(Item) X(ItemLottery) X(ItemFusion) X(RewardLottery) \
    X(Shop) X(Crop) X(Exp) X(Costume) X(Accessory) X(Fish) X(FishLottery) X(Loginbonus) X(Quest)       \
    X(Message) X(Fortune) X(Food) X(Guide) X(Book) X(Distribution) X(History) X(GuideBook) X(Gem)      \
    X(LimitedEvent) X(LocalNotice) X(Effect) X(Interior) X(Gacha) X(Premium) X(Sale)
    KINGDOM_ENUM_IN_CLASS(Type, int32_t, KINGDOM_MASTER_TYPE)
#undef KINGDOM_MASTER_TYPE
    static constexpr int32_t TypeCount = 40;

    // A table's rows in list order, shared with the callers that hold them.
    template <class Row>
    using Rows = std::vector<std::shared_ptr<Row>>;

    // One entry of the cache date index: the table's member name and its cache date.
    struct CashIndex {
        std::string key;
        std::string date;
    };

    // The cache date of a table that was never downloaded.
    static constexpr std::string_view InitialDate = "2014-01-01 00:00:00";
    static constexpr std::string_view fileNameCashIndex = "c_index";

    // ---- Names ----

    // The server table name ("master_skill"); empty for a value outside the list.
    static std::string GetName(Type type);
    // The cache file name: the server name with "master" replaced by "c" ("c_skill").
    static std::string GetCashName(Type type);
    // The table of a server table name; nullopt for any other name.
    static std::optional<Type> FindType(std::string_view serverName);

    // ---- Registry ----

    // Re-reads the date index (giving every table without a date the initial date, and writing
    // the index when that changed it) and forgets every loaded table with its derived indexes
    // and lottery caches, so that each is read again from its cache file when first used.
    static void Initialize();

    // True when either text is empty or "NULL" (any letter case); otherwise whether now lies in
    // [begDate, endDate) on the server-corrected clock (true without a game-system object).
    static bool TestRangeLotteryDate(std::string_view begDate, std::string_view endDate);

    // Reads the table from its cache file unless it is loaded (what a first lookup does).
    static void LoadTable(Type type);
    static bool IsTableLoaded(Type type);
    // Builds a row of the table's type from one downloaded JSON row and adds it with the table's
    // add step. False when the row is unreadable or the type names no table.
    static bool AddJsonRecord(Type type, const engine::JsonValue& row);
    // Removes the rows that a downloaded row is to replace as a set (the sale table's rows of the
    // row's sale id, before the answer's rows are appended). False when the row is unreadable or
    // the table has no such step.
    static bool DelJsonRecord(Type type, const engine::JsonValue& row);

    // ---- Date index and cache files ----

    // The date index in its stored order.
    static const std::vector<CashIndex>& CashIndexList() { return cashIndex; }
    // Sets the table's date unless its entry already holds a date that is not earlier; an updated
    // entry moves to the end. True when the index changed.
    static bool SetCashDate(Type type, std::string_view date);
    // The table's date; nullopt when the index has no entry for it.
    static std::optional<std::string> GetCashDate(Type type);
    // Sets the table's date and writes the index; true when the file was written.
    static bool SaveCashIndex(Type type, std::string_view date);
    // Writes the table (loading it first when absent) to its cache file and then, once that
    // succeeded, dates it with the server-corrected now in the index. True when both were written;
    // a failed table write leaves the index as it was.
    static bool SaveCash(Type type);

    // ---- Version (one row) ----

    // The table's row; null for an empty table.
    static const MasterVersion* GetVersionRecord();
    // Replaces the first row, so the table holds one row.
    static void AddVersionRecord(MasterVersion row);

    // ---- Experience curves ----

    // The rows of one curve in table order, gathered once per curve; the list stays valid until
    // the table changes.
    static const Rows<MasterExp>& GetExpRecords(uint32_t id, LookupCaller where = {});
    // The first row of the curve at that level; null when none.
    static const MasterExp* GetExpRecord(uint32_t id, int32_t level, LookupCaller where = {});
    // Replaces the rows of the same curve and level; the new row goes to the end.
    static void AddExpRecord(MasterExp row);
    // The level reached with exp on the curve, from 1 up to levelMax; 0 when levelMax is below 1.
    static int32_t GetLevelFromExp(uint32_t expId, int32_t exp, int32_t levelMax, LookupCaller where = {});
    // The experience total at which the level begins (the next_exp of levels 1 .. level - 1).
    static int32_t GetExpFromLevel(uint32_t expId, int32_t level, LookupCaller where = {});

    // ---- Effects ----

    static const Rows<MasterEffect>& Effect();
    // Replaces the rows of the same id; the new row goes to the end.
    static void AddEffectRecord(MasterEffect row);
    static const MasterEffect* GetEffectRecord(uint32_t id, LookupCaller where = {});
    // The first row whose effect object's name is name, shared with the table (a playing effect keeps
    // its row when a download replaces it); null when none.
    static std::shared_ptr<const MasterEffect> GetEffectRecord(std::string_view name, LookupCaller where = {});
    // The effect object's name; nullopt when no row has the id (or the row names none).
    static std::optional<std::string> GetEffectName(uint32_t id, LookupCaller where = {});

    // ---- Misses ----

    // A lookup of the table found no row for the key (LookupMisses: told once, kept for the tests).
    static void RecordMiss(Type type, std::string_view key, const LookupCaller& where);
    // The same with the key "id N".
    static void RecordMissingId(Type type, uint32_t id, const LookupCaller& where);
    // The same with the key "lottery N": no row of the table draws for that lottery.
    static void RecordMissingLottery(Type type, uint32_t lotteryId, const LookupCaller& where);

    // The lookups of each group of tables, one fragment per group.
#include "master/MasterGroupGoods.inc"
#include "master/MasterGroupLibrary.inc"
#include "master/MasterGroupPremium.inc"
#include "master/MasterGroupBattle.inc"
#include "master/MasterGroupQuests.inc"
#include "master/MasterGroupLife.inc"

private:
    template <class Row>
    friend class MasterTable;

    // What the registry does with a table without knowing its row type.
    struct TableOps {
        void (*reset)();                              // forget the rows and every derived cache
        void (*load)();                               // read from the cache file unless loaded
        bool (*isLoaded)();
        bool (*addJson)(const engine::JsonValue& row); // build a row from a downloaded one and add it
        bool (*delJson)(const engine::JsonValue& row); // only for tables whose rows come as sets
        bool (*save)();                               // write the cache file
    };
    static const TableOps* tableOps(Type type);
    // Each group's tables; null for a type outside the group.
    static const TableOps* tableOpsGoods(Type type);
    static const TableOps* tableOpsLibrary(Type type);
    static const TableOps* tableOpsPremium(Type type);
    static const TableOps* tableOpsBattle(Type type);
    static const TableOps* tableOpsQuests(Type type);
    static const TableOps* tableOpsLife(Type type);

    static void initCashIndex();
    static bool writeCashIndex();
    // The table's cache file as its list of entries; nullopt when it is missing or unreadable (its
    // date then goes back to the initial date, so the next check loads the table again).
    static std::optional<engine::SerialValue::List> loadCache(Type type);
    // The table's cache file holds entries that are no rows of the table: as loadCache's nullopt.
    static void cacheUnreadable(Type type);
    static bool writeCache(Type type, engine::SerialValue::List entries);
    static std::string nowDateString();

    static inline std::vector<CashIndex> cashIndex;
};

} // namespace kingdom
