// TovikKPI: the senders of usage events; so far the start and the end of play and the achievements.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/util/EnumTable.h"
#include "master/ArticleType.h"
#include "server/http/RequestParams.h"
#include "world/AchievementData.h"

namespace kingdom {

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
    // "End" after a logout: the gems. (The in-game date and the kingdom level of the date pair
    // join once the world's progress record carries its clock and level.)
    static void SendEnd();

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
