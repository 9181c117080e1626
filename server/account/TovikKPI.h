// TovikKPI: the senders of usage events, one per kind of event.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/EnumTable.h"
#include "master/ArticleType.h"
#include "server/http/RequestParams.h"
#include "world/AchievementData.h"

namespace kingdom {

class DungeonController;
class RewardData;

// Fire-and-forget: each sender builds a flat parameter dictionary and queues a KpiRequest.
class TovikKPI {
public:
#define KINGDOM_KPI_ACTION_ID(X)                                                                          \
    X(Start) X(End) X(Buy) X(Use) X(Gem) X(BegMission) X(EndMission) X(Achievement) X(NewYear) X(Trade)      \
    X(ButtonSkip) X(OrderCaravan) X(ExpressCaravan) X(BuyPremium) X(BrokenSave) X(DungeonStageClear)        \
    X(Migrant) X(Trade201) X(Trade202) X(Trade203) X(Recycle) X(DungeonWeapon) X(DungeonSkill) X(Ticket)    \
    X(Boss) X(Arena) X(DungeonInterior) X(Enchant) X(TrainingSkill)
    KINGDOM_ENUM_IN_CLASS(ActionID, int32_t, KINGDOM_KPI_ACTION_ID)
#undef KINGDOM_KPI_ACTION_ID

    static constexpr std::string_view kindOS = "android";
    static constexpr std::string_view optKey1 = "opt01";
    static constexpr std::string_view optKey2 = "opt02";
    static constexpr std::string_view optKey3 = "opt03";
    static constexpr std::string_view optPrice = "price";

    // "Start" after a login or an account creation: the creation date (when given) and the gems.
    static void SendStart(const std::optional<std::string>& createDate);
    // "End" after a logout: the date pair with the kingdom level, then the gems.
    static void SendEnd();
    // act with the date pair (kingdom level), the gems and "price" when price is not empty.
    static void SendCodeSingle(ActionID act, const std::optional<std::string>& price);

    static void SendBuy(ArticleType aType, uint32_t what, int32_t count, int32_t price);
    // "Trade201", "Trade202" or "Trade203" for those shops, else "Trade".
    static void SendTrade(ArticleType aType, uint32_t what, int32_t count, int32_t price, int32_t shopNo);
    static void SendGem(std::string_view genre, uint32_t what, int32_t price);
    static void SendGem(ArticleType aType, uint32_t what, int32_t price);
    // "opt03" = the non-zero ids joined by ","; null when there is none.
    static void SendBegMission(const std::vector<uint32_t>& whats);
    static void SendBegMission(uint32_t what);
    static void SendEndMission(uint32_t what);
    static void SendNewYear();
    static void SendOrderCaravan(uint32_t id);
    static void SendExpressCaravan(uint32_t id, int32_t leftMinute, int32_t price);
    static void SendBuyPremium(uint32_t what, int32_t add);
    static void SendBrokenSave();
    static void SendDungeonStageClear(std::string_view dungeonName, int32_t stageLevel);
    static void SendMigrant(uint32_t migId);
    // pay: the id and the count of the paid item.
    static void SendRecycle(uint32_t wepId, uint32_t payId, int32_t payCount);
    // Nothing for wepId 0.
    static void SendDungeonAreaClear(std::string_view dungeonName, int32_t stageLevel, uint32_t wepId, bool isWeapon);
    // Nothing for what 0.
    static void SendTicket(uint32_t what, int32_t dif, int32_t cnt);
    static void SendBoss(uint32_t stageId, int32_t turn);
    static void SendArena(uint32_t enemyId, int32_t turn);
    // The interior rewards summed per id ("id-count"), three in "opt01", three in "opt02", the
    // dungeon name in "opt03"; nothing without the run's dungeon name or an interior reward.
    static void SendDungeonInterior(const DungeonController* dc, const std::vector<RewardData>& rewards);
    // Nothing unless data holds exactly five texts.
    static void SendEnchant(int32_t charaType, std::string_view name, const std::vector<std::string>& data);
    static void TrainingSkill8267(uint32_t skillId, int32_t countMedal);

    // "Achievement" when the player completes an achievement: the date pair with the money and
    // the kind's member name.
    static void SendAchievement(AchievementData::Kind what);
    // "Use" when the player spends a charged article: the base, the article type's name, the id and
    // the count left.
    static void SendUse(ArticleType aType, uint32_t what, int32_t cnt);

    // "action", "appver" (third word of the app version, when it has more than two), "os",
    // "osver", "udid" (install id), "guid" (account name).
    static RequestParams makeBaseKPI(ActionID act);
    // The base, then "opt01" = the kingdom clock's date text and "opt02" = with isMoney2 the
    // player's money (-1 without a player), else the kingdom's level.
    static RequestParams createDefaultPair12(ActionID act, bool isMoney2);
    // The version word of an operating-system description: the word around its first ".".
    static std::string getOsVer(std::string_view description);

private:
    static void connectHttp(RequestParams parameters);
};

} // namespace kingdom
