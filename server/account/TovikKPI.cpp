// TovikKPI: the base parameters of every event and the senders.
#include "server/account/TovikKPI.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "battle/DungeonData.h"
#include "battle/PartyManager.h"
#include "field/DungeonController.h"

#include "core/util/EnumUtility.h"
#include "platform/device/SystemInfo.h"
#include "server/account/KpiRequest.h"
#include "server/account/TovikGem.h"
#include "server/device/UuidPlugin.h"
#include "people/citizen/HumanData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {
// Turns game happenings into usage events, flat sets of text parameters that are handed to a
// KpiRequest. A sender starts from makeBaseKPI, directly or through Opts, or from
// createDefaultPair12, which adds a date and a money or level value; it then fills or overwrites
// the option keys and ends in connectHttp. What an option key holds therefore depends on the
// action. No state is kept between events: save, player and gem count are read during the call, so
// the moment a sender is called decides the values it reports.
std::string Text(int64_t value) { return std::to_string(value); }

// The member's name goes into the event as text, so renaming an ArticleType member changes what
// the server receives.
std::string Name(ArticleType aType) { return std::string(EnumUtility::GetName(aType)); }

// The '.' is not a separator, so a version such as 8.1.0 stays one word.
bool IsSeparator(char c)
{
    return c == ' ' || c == '/' || c == '-' || c == '(' || c == ')';
}
} // namespace

std::string TovikKPI::getOsVer(std::string_view description)
{
    const size_t dot = description.find('.');
    if (description.empty() || dot == std::string_view::npos) {
        return std::string(description);
    }
    // Both ends grow from the first '.' until a separator or the edge of the text. In "Android OS
    // 8.1.0 / API-27" the start walks back to the 8 and the end stops at the blank after the last
    // 0, which gives "8.1.0".
    size_t begin = dot;
    while (begin > 0 && !IsSeparator(description[begin - 1])) {
        --begin;
    }
    size_t end = dot;
    while (end < description.size() && !IsSeparator(description[end])) {
        ++end;
    }
    return std::string(description.substr(begin, end - begin));
}

RequestParams TovikKPI::makeBaseKPI(ActionID act)
{
    RequestParams params;
    params["action"] = std::string(EnumUtility::GetName(act));
    if (const auto& version = WorldData::AppVersion()) {
        std::vector<std::string> words;
        size_t start = 0;
        // The <= lets a text that ends in a blank yield a last empty word; the loop still ends,
        // since start is size + 1 after the last word. Two blanks in a row also give an empty
        // word, which counts. "kingdom android 1.0.0" has 21 characters and blanks at 7 and 15, so
        // the words start at 0, 8 and 16 and words[2] is "1.0.0".
        while (start <= version->size()) {
            const size_t blank = version->find(' ', start);
            const size_t end = blank == std::string::npos ? version->size() : blank;
            words.push_back(version->substr(start, end - start));
            start = end + 1;
        }
        if (words.size() > 2) {
            params["appver"] = words[2];
        }
    }
    params["os"] = std::string(kindOS);
    params["osver"] = getOsVer(engine::SystemInfo::OperatingSystem());
    params["udid"] = UuidPlugin::GetUUID();
    params["guid"] = WorldData::MyAccountName();
    return params;
}

RequestParams TovikKPI::createDefaultPair12(ActionID act, bool isMoney2)
{
    RequestParams params = makeBaseKPI(act);
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    // Without a save or a current day the key is still written, with a null value, rather than
    // left out.
    params[std::string(optKey1)] = info && info->Today() ? info->Today()->GetString() : std::nullopt;
    if (isMoney2) {
        const HumanData* player = WorldData::PlayerData();
        params[std::string(optKey2)] = std::to_string(player ? player->Money() : -1);
    } else {
        params[std::string(optKey2)] = std::to_string(info ? info->CurrentCountryLevel() : 0);
    }
    return params;
}

void TovikKPI::SendAchievement(AchievementData::Kind what)
{
    RequestParams params = createDefaultPair12(ActionID::Achievement, true);
    params[std::string(optKey3)] = std::string(EnumUtility::GetName(what));
    connectHttp(std::move(params));
}

void TovikKPI::SendUse(ArticleType aType, uint32_t what, int32_t cnt)
{
    RequestParams params = makeBaseKPI(ActionID::Use);
    params[std::string(optKey1)] = std::string(EnumUtility::GetName(aType));
    params[std::string(optKey2)] = std::to_string(what);
    params[std::string(optKey3)] = std::to_string(cnt);
    connectHttp(std::move(params));
}

void TovikKPI::SendStart(const std::optional<std::string>& createDate)
{
    RequestParams params = makeBaseKPI(ActionID::Start);
    if (createDate && !createDate->empty()) {
        params[std::string(optKey2)] = *createDate;
    }
    params[std::string(optKey3)] = std::to_string(TovikGem::GetGemCount());
    connectHttp(std::move(params));
}

void TovikKPI::SendEnd() { SendCodeSingle(ActionID::End, std::nullopt); }

void TovikKPI::SendCodeSingle(ActionID act, const std::optional<std::string>& price)
{
    RequestParams params = createDefaultPair12(act, false);
    params[std::string(optKey3)] = Text(TovikGem::GetGemCount());
    if (price && !price->empty()) {
        params[std::string(optPrice)] = *price;
    }
    connectHttp(std::move(params));
}

namespace {
// The base with "opt01" .. "opt03" and, when given, "price".
RequestParams Opts(TovikKPI::ActionID act, std::optional<std::string> o1, std::optional<std::string> o2,
                   std::optional<std::string> o3, std::optional<std::string> price = std::nullopt)
{
    RequestParams params = TovikKPI::makeBaseKPI(act);
    // An absent option leaves its key out of the event, unlike the null that createDefaultPair12
    // and SendBegMission can write.
    if (o1) {
        params[std::string(TovikKPI::optKey1)] = std::move(o1);
    }
    if (o2) {
        params[std::string(TovikKPI::optKey2)] = std::move(o2);
    }
    if (o3) {
        params[std::string(TovikKPI::optKey3)] = std::move(o3);
    }
    if (price) {
        params[std::string(TovikKPI::optPrice)] = std::move(price);
    }
    return params;
}

// The date pair with the player's full name in "opt02" when there is one.
RequestParams MissionPair()
{
    RequestParams params = TovikKPI::createDefaultPair12(TovikKPI::ActionID::BegMission, true);
    if (const HumanData* player = WorldData::PlayerData()) {
        // A missing or empty name keeps what the pair put there: the player's money, or -1 without
        // a player.
        if (std::optional<std::string> name = player->FullName(); name && !name->empty()) {
            params[std::string(TovikKPI::optKey2)] = std::move(name);
        }
    }
    return params;
}
} // namespace

void TovikKPI::SendBuy(ArticleType aType, uint32_t what, int32_t count, int32_t price)
{
    connectHttp(Opts(ActionID::Buy, Name(aType), Text(what), Text(count), Text(price)));
}

void TovikKPI::SendTrade(ArticleType aType, uint32_t what, int32_t count, int32_t price, int32_t shopNo)
{
    ActionID act = ActionID::Trade;
    // The shop number itself is not sent: shop 202 shows as Trade202, while shop 5 becomes a plain
    // Trade that no longer tells which shop it was.
    switch (shopNo) {
    case 201: act = ActionID::Trade201; break;
    case 202: act = ActionID::Trade202; break;
    case 203: act = ActionID::Trade203; break;
    default: break;
    }
    connectHttp(Opts(act, Name(aType), Text(what), Text(count), Text(price)));
}

void TovikKPI::SendGem(std::string_view genre, uint32_t what, int32_t price)
{
    connectHttp(Opts(ActionID::Gem, std::string(genre), Text(what), Text(TovikGem::GetGemCount()), Text(price)));
}

// Name returns a string, which picks the string_view overload, so this does not call itself; the
// temporary lives until that call returns.
void TovikKPI::SendGem(ArticleType aType, uint32_t what, int32_t price) { SendGem(Name(aType), what, price); }

void TovikKPI::SendBegMission(const std::vector<uint32_t>& whats)
{
    std::string joined;
    for (const uint32_t what : whats) {
        // The comma goes in only before a later id, so {0, 12, 0, 40} gives "12,40" with no stray
        // comma for the zeros.
        if (what != 0) {
            joined += (joined.empty() ? "" : ",") + Text(what);
        }
    }
    RequestParams params = MissionPair();
    params[std::string(optKey3)] = joined.empty() ? std::nullopt : std::optional<std::string>(joined);
    connectHttp(std::move(params));
}

void TovikKPI::SendBegMission(uint32_t what)
{
    RequestParams params = MissionPair();
    // A single id is not filtered, so 0 goes out as "0" and not as null.
    params[std::string(optKey3)] = Text(what);
    connectHttp(std::move(params));
}

void TovikKPI::SendEndMission(uint32_t what)
{
    RequestParams params = createDefaultPair12(ActionID::EndMission, true);
    params[std::string(optKey3)] = Text(what);
    connectHttp(std::move(params));
}

void TovikKPI::SendNewYear()
{
    // The level takes "opt02", which leaves "opt03" for the money, so this event carries both.
    RequestParams params = createDefaultPair12(ActionID::NewYear, false);
    const HumanData* player = WorldData::PlayerData();
    params[std::string(optKey3)] = Text(player ? player->Money() : -1);
    connectHttp(std::move(params));
}

void TovikKPI::SendOrderCaravan(uint32_t id)
{
    connectHttp(Opts(ActionID::OrderCaravan, Text(id), std::nullopt, Text(TovikGem::GetGemCount())));
}

void TovikKPI::SendExpressCaravan(uint32_t id, int32_t leftMinute, int32_t price)
{
    connectHttp(Opts(ActionID::ExpressCaravan, Text(id), Text(leftMinute), Text(TovikGem::GetGemCount()), Text(price)));
}

void TovikKPI::SendBuyPremium(uint32_t what, int32_t add)
{
    connectHttp(Opts(ActionID::BuyPremium, Text(what), Text(add), Text(TovikGem::GetGemCount())));
}

void TovikKPI::SendBrokenSave()
{
    RequestParams params = createDefaultPair12(ActionID::BrokenSave, false);
    // Drops the level that the pair has added, so only the date is left beside the base.
    params.erase(std::string(optKey2));
    connectHttp(std::move(params));
}

void TovikKPI::SendDungeonStageClear(std::string_view dungeonName, int32_t stageLevel)
{
    RequestParams params = createDefaultPair12(ActionID::DungeonStageClear, false);
    // The pair serves only for its date here: the dungeon name replaces its level, and "price"
    // carries the left skip count instead of a price.
    params[std::string(optKey2)] = std::string(dungeonName);
    params[std::string(optKey3)] = Text(stageLevel);
    params[std::string(optPrice)] = Text(WorldData::GetLeftSkipCount());
    connectHttp(std::move(params));
}

void TovikKPI::SendMigrant(uint32_t migId)
{
    RequestParams params = createDefaultPair12(ActionID::Migrant, false);
    params[std::string(optKey2)] = Text(migId);
    connectHttp(std::move(params));
}

void TovikKPI::SendRecycle(uint32_t wepId, uint32_t payId, int32_t payCount)
{
    connectHttp(Opts(ActionID::Recycle, Text(wepId), Text(payId), Text(payCount)));
}

void TovikKPI::SendDungeonAreaClear(std::string_view dungeonName, int32_t stageLevel, uint32_t wepId, bool isWeapon)
{
    if (wepId == 0) {
        return;
    }
    connectHttp(Opts(isWeapon ? ActionID::DungeonWeapon : ActionID::DungeonSkill, Text(wepId),
                     std::string(dungeonName), Text(stageLevel)));
}

void TovikKPI::SendTicket(uint32_t what, int32_t dif, int32_t cnt)
{
    if (what == 0) {
        return;
    }
    connectHttp(Opts(ActionID::Ticket, Text(what), Text(dif), Text(cnt)));
}

void TovikKPI::SendBoss(uint32_t stageId, int32_t turn)
{
    connectHttp(Opts(ActionID::Boss, Text(stageId), Text(turn), std::nullopt));
}

void TovikKPI::SendArena(uint32_t enemyId, int32_t turn)
{
    connectHttp(Opts(ActionID::Arena, Text(enemyId), Text(turn), std::nullopt));
}

void TovikKPI::SendDungeonInterior(const DungeonController* dc, const std::vector<RewardData>& rewards)
{
    const DungeonData* data = dc ? dc->DungeonData() : nullptr;
    const std::string name = data ? data->DungeonName() : std::string();
    if (name.empty()) {
        return;
    }
    // Counts per id, ids in order of first appearance.
    std::vector<std::pair<uint32_t, int64_t>> sums;
    for (const RewardData& reward : rewards) {
        if (!reward.IsRewardInterior()) {
            continue;
        }
        const ArticleData article = reward.Data();
        // The linear search over a vector keeps the ids in the order they were found; a sorted map
        // would lose it and change which ids make the cut below.
        auto it = std::find_if(sums.begin(), sums.end(), [&](const auto& e) { return e.first == article.Id(); });
        if (it == sums.end()) {
            sums.emplace_back(article.Id(), article.Count());
        } else {
            it->second += article.Count();
        }
    }
    if (sums.empty()) {
        return;
    }
    std::string groups[2];
    // At most six ids are sent and later ones are dropped. The limit also keeps i / 3 at 0 or 1,
    // the valid indexes of groups: ids 0 to 2 fill the first text, 3 to 5 the second. Id 5 with a
    // sum of 2, then 7 and 9 with 1 each, give "5-2:7-1:9-1".
    for (size_t i = 0; i < sums.size() && i < 6; ++i) {
        std::string& group = groups[i / 3];
        group += (group.empty() ? "" : ":") + Text(sums[i].first) + "-" + Text(sums[i].second);
    }
    // The first text cannot be empty, as sums holds at least one id; with three ids or fewer the
    // second is empty and "opt02" is left out.
    connectHttp(Opts(ActionID::DungeonInterior, groups[0],
                     groups[1].empty() ? std::nullopt : std::optional<std::string>(groups[1]), name));
}

void TovikKPI::SendEnchant(int32_t charaType, std::string_view name, const std::vector<std::string>& data)
{
    // The exact size keeps data[0] to data[4] in range below. The five texts take up "opt02" and
    // "opt03", so charaType travels under "price".
    if (data.size() != 5) {
        return;
    }
    connectHttp(Opts(ActionID::Enchant, std::string(name), data[0] + ":" + data[1] + ":" + data[2],
                     data[3] + ":" + data[4], Text(charaType)));
}

void TovikKPI::TrainingSkill8267(uint32_t skillId, int32_t countMedal)
{
    connectHttp(Opts(ActionID::TrainingSkill, Text(skillId), Text(countMedal), std::nullopt));
}

// The common exit of the senders. It takes the parameters by value and moves them into the
// request, and it hands nothing back, so a caller cannot learn whether the event arrived.
void TovikKPI::connectHttp(RequestParams parameters)
{
    HttpRequest::Make<KpiRequest>(std::move(parameters));
}

} // namespace kingdom
