// OfflineData: what the last offline answer said about the running caravan, and the caravans offered now with their costs and warnings.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/util/DateTime.h"
#include "economy/ItemData.h"
#include "master/MasterLoginbonus.h"

namespace kingdom {

class OfflineInfo;

class OfflineData {
public:
    OfflineData() = delete;

    // One offline row for the player (defined below).
    using OfflineInfo = kingdom::OfflineInfo;

    // Records an offline answer: the caravan state is known; with an id and a finish time that
    // caravan runs, and its row gives the gauge its length.
    static void UpdateOfflineChecked(uint32_t oid, const std::string& end);
    static bool IsCheckEnable() { return setFlag; }
    static bool IsOfflineActive() { return !strFinishDate.empty(); }
    static uint32_t OfflineId() { return offlineId; }
    // The finish time; the server-corrected now when it does not read.
    static DateTime FinishDate();
    // Seconds until the finish; 0 when none runs or it is past.
    static double LeftFinishSec();
    // The running caravan's length in seconds; 0 when none runs.
    static double GetFinishMaxSex();
    // The caravans offered now, in table order; none when there are none.
    static std::optional<std::vector<OfflineInfo>> ListALL();
    // A duration in minutes as text: hours and minutes, each only when not 0.
    static std::string MakeLeftTime(int32_t min);

    // Back to the start of the program.
    static void ResetClassState();

private:
    static bool isOffered(const MasterLoginbonus& row, const std::string& now);

    static inline bool setFlag = false;
    static inline uint32_t offlineId = 0;
    static inline std::string strFinishDate;
    static inline int32_t orgSec = 0;
};

// One offline row with the tests and texts the caravan screens show, for the player.
class OfflineInfo {
public:
    explicit OfflineInfo(std::shared_ptr<const MasterLoginbonus> mst);

    const MasterLoginbonus& Master() const { return *mst; }
    uint32_t ID() const { return mst->Id(); }
    ArticleType Kind() const { return mst->Kind(); }
    uint32_t ItemId() const { return mst->ItemId(); }
    uint32_t Count() const { return mst->Count(); }
    const std::string& EndDate() const { return mst->EndDate(); }
    int32_t Sort() const { return mst->OfflineSort(); }
    int32_t Tab() const { return mst->Tab(); }
    int32_t Gold() const { return mst->OfflineGold(); }
    std::optional<std::string> IconName() const { return mst->IconName(); }
    // The duration (halved for premium members) and its text.
    int32_t Minutes() const { return mst->OfflineMinutes(); }
    std::string Time() const { return OfflineData::MakeLeftTime(Minutes()); }

    const ItemData& MaterialItem1() const { return matItem1; }
    const ItemData& MaterialItem2() const { return matItem2; }
    // 0 for a material that does not exist, else the pieces the player holds.
    int32_t HaveMaterialNum1() const { return haveMaterialNum(matItem1); }
    int32_t HaveMaterialNum2() const { return haveMaterialNum(matItem2); }
    // True for a material that does not exist, else whether enough pieces are held.
    bool IsHaveMaterialItem1() const { return isHaveMaterial(matItem1); }
    bool IsHaveMaterialItem2() const { return isHaveMaterial(matItem2); }
    bool IsHaveMaterialItem() const { return IsHaveMaterialItem1() && IsHaveMaterialItem2(); }
    bool IsHaveMoney() const;
    // None when the player may take the action, else the licence that fails.
    ShopLicense TestLicense() const;
    // Why the caravan cannot be ordered: a reward waiting in a mail or already held, the
    // licence, the materials, the gold; none when it can.
    std::optional<std::string> WarningText() const;
    bool IsBuy() const { return !WarningText().has_value(); }
    // The server-corrected now plus Minutes, as "yyyy-MM-dd HH:mm:ss".
    std::string GetFinishedTime() const;

private:
    static int32_t haveMaterialNum(const ItemData& material);
    static bool isHaveMaterial(const ItemData& material);

    std::shared_ptr<const MasterLoginbonus> mst;
    ItemData matItem1;
    ItemData matItem2;
};

} // namespace kingdom
