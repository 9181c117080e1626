// Master: the static registry of the design tables: table names, the cache date index, Initialize and the item rows.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/EnumTable.h"
#include "master/MasterItem.h"
#include "master/MasterLimitedEvent.h"

namespace kingdom {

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

    // One entry of the cache date index: the table's member name and its cache date.
    struct CashIndex {
        std::string key;
        std::string date;
    };

    // The cache date of a table that was never downloaded.
    static constexpr std::string_view InitialDate = "2014-01-01 00:00:00";
    static constexpr std::string_view fileNameCashIndex = "c_index";

    // The server table name ("master_skill"); empty for a value outside the list.
    static std::string GetName(Type type);
    // The cache file name: the server name with "master" replaced by "c" ("c_skill").
    static std::string GetCashName(Type type);

    // Re-reads the date index (giving every table without a date the initial date, and writing
    // the index when that changed it) and forgets every loaded table, so that each is read again
    // when first used.
    static void Initialize();

    // The date index in its stored order.
    static const std::vector<CashIndex>& CashIndexList() { return cashIndex; }
    // Sets the table's date unless its entry already holds a date that is not earlier; an updated
    // entry moves to the end. True when the index changed.
    static bool SetCashDate(Type type, std::string_view date);
    // The table's date; nullopt when the index has no entry for it.
    static std::optional<std::string> GetCashDate(Type type);
    // Sets the table's date and writes the index; true when the file was written.
    static bool SaveCashIndex(Type type, std::string_view date);

    // ---- Item table ----

    // The item rows in table order (empty until the table is filled by the download).
    static const std::vector<MasterItem>& Item();
    // Replaces a row of the same id (the new row goes to the end) or appends it.
    static void AddItemRecord(const MasterItem& row);
    // The row of that id; null for id 0 or an id that no row has.
    static const MasterItem* GetItemRecord(uint32_t id);

    // ---- Limited-event table ----

    static const std::vector<MasterLimitedEvent>& LimitedEvent();
    // Replaces a row of the same event id (the new row goes to the end) or appends it.
    static void AddLimitedEventRecord(const MasterLimitedEvent& row);
    // The first row that is active now; null when none is or the table is empty.
    static const MasterLimitedEvent* GetLimitedEventRecord();

private:
    static void initCashIndex();
    static bool writeCashIndex();

    static inline std::vector<CashIndex> cashIndex;
    static inline std::optional<std::vector<MasterItem>> cacheMasterItem;
    static inline std::optional<std::vector<MasterLimitedEvent>> cacheMasterLimitedEvent;
};

} // namespace kingdom
