// MasterCheckRequest: the check answer's member loop, the cache-date comparison and the app-version test.
#include "master/MasterCheckRequest.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/storage/FileSystem.h"
#include "core/system/GameSystem.h"
#include "platform/engine/PlayerPrefs.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Decides which tables the title must download and which it can read from its cache. Construction
// puts every table in the load list; on success the app version is compared first, because a new
// version wipes the caches that the answer's dates would be judged against. The answer's members
// are then walked, and a table whose local date is not behind the server's moves from the load
// list to the skip list. Whatever cannot be compared stays to be loaded.
MasterCheckRequest::MasterCheckRequest() : HttpRequest(RequestParams{}, nullptr, nullptr)
{
    listMasters.reserve(Master::TypeCount);
    for (int32_t i = 0; i < Master::TypeCount; ++i) {
        listMasters.push_back(static_cast<Master::Type>(i));
    }
}

bool MasterCheckRequest::IsMasterLoad(Master::Type type) const
{
    return std::find(listMasters.begin(), listMasters.end(), type) != listMasters.end();
}

bool MasterCheckRequest::isChangeVersion(const std::optional<std::string>& appVersion)
{
    // The default "unknown" makes a first run, with nothing stored, count as a change for any
    // other non-empty version.
    const std::string stored = engine::PlayerPrefs::GetString(keyUpdateVersion, "unknown");
    if (!appVersion || appVersion->empty() || stored.empty() || *appVersion == stored) {
        return false;
    }
    if (FileSystem* fs = FileSystem::Current()) {
        // The files go before Initialize, which would otherwise read the old index back. The
        // version is stored last, so a run broken off in between clears again next time.
        fs->DeleteFiles("c_*");
    }
    Master::Initialize();
    engine::PlayerPrefs::SetString(keyUpdateVersion, *appVersion);
    engine::PlayerPrefs::Save();
    return true;
}

std::optional<bool> MasterCheckRequest::checkCacheDate(std::string_view local, std::string_view server)
{
    // Two different fall-backs tell a date that does not read from one that equals a fall-back.
    const auto read = [](std::string_view text) -> std::optional<DateTime> {
        // "2020-02-30 10:00:00" gives the minimum once and the maximum once, so it is no date;
        // "0001-01-01 00:00:00" gives the minimum both times and is accepted.
        const DateTime low = GameSystem::DateString2Time(text, DateTime::MinValue());
        const DateTime high = GameSystem::DateString2Time(text, DateTime::MaxValue());
        return low == high ? std::optional<DateTime>(low) : std::nullopt;
    };
    const std::optional<DateTime> localDate = read(local);
    const std::optional<DateTime> serverDate = read(server);
    if (!localDate || !serverDate) {
        return std::nullopt;
    }
    return *localDate >= *serverDate;
}

void MasterCheckRequest::ApplyResult(const JsonValue& result, bool changed)
{
    if (!result.is_object()) {
        return;
    }
    for (const auto& [name, value] : result.items()) {
        if (name == "notice_title") {
            if (value.is_string()) {
                noticeTitle = value.get<std::string>();
            }
            continue;
        }
        if (name == "notice_details") {
            if (value.is_string()) {
                noticeDetails = value.get<std::string>();
            }
            continue;
        }
        // This test comes after the notice members, so a notice still passes after a version
        // change.
        if (changed || !value.is_object()) {
            continue;
        }
        const std::optional<Master::Type> type = Master::FindType(name);
        if (!type) {
            continue;
        }
        const auto date = value.find("date");
        const std::optional<std::string> local = Master::GetCashDate(*type);
        if (date == value.end() || !date->is_string() || !local) {
            continue;
        }
        // An unreadable date on either side counts as not current, which leaves the table in the
        // load list.
        if (checkCacheDate(*local, date->get_ref<const std::string&>()).value_or(false)) {
            std::erase(listMasters, *type);
            // Keeps a table from being listed twice when an answer is applied again.
            if (std::find(listSkips.begin(), listSkips.end(), *type) == listSkips.end()) {
                listSkips.push_back(*type);
            }
        }
    }
    // Done after the loop so that the details are known whichever member came first; details
    // without a title are not passed on.
    if (noticeTitle && !noticeTitle->empty()) {
        WorldData::UpdateNoticeMessage(*noticeTitle, noticeDetails.value_or(std::string()));
    }
}

void MasterCheckRequest::success()
{
    // The request base sent the app version under "$_sys_ver_$".
    const auto version = Param().find(std::string(key_server_sys_ver));
    // Runs even when there is no decoded answer, so the version change takes effect regardless of
    // it.
    const bool changed = isChangeVersion(version != Param().end() ? version->second : std::nullopt);
    if (const JsonValue* result = Response()) {
        ApplyResult(*result, changed);
    }
    HttpRequest::success();
}

} // namespace kingdom
