// TovikKPI: the base parameters of every event and the senders.
#include "server/account/TovikKPI.h"

#include <vector>

#include "core/util/EnumUtility.h"
#include "platform/device/SystemInfo.h"
#include "server/account/KpiRequest.h"
#include "server/account/TovikGem.h"
#include "server/device/UuidPlugin.h"
#include "people/HumanData.h"
#include "world/GameDate.h"
#include "world/SaveInfo.h"
#include "world/WorldData.h"

namespace kingdom {

namespace {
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

void TovikKPI::SendEnd()
{
    RequestParams params = makeBaseKPI(ActionID::End);
    params[std::string(optKey3)] = std::to_string(TovikGem::GetGemCount());
    connectHttp(std::move(params));
}

void TovikKPI::connectHttp(RequestParams parameters)
{
    HttpRequest::Make<KpiRequest>(std::move(parameters));
}

} // namespace kingdom
