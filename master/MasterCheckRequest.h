// MasterCheckRequest: the title's master check ("check.php"): which tables are current, the notice, and the cache clear on a new app version.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "master/Master.h"
#include "server/http/HttpRequest.h"

namespace kingdom {

// Made and queued with HttpRequest::Make<MasterCheckRequest>(). Every table starts in the load
// list; a table whose cache date is at or after the server's date of it moves to the skip list.
class MasterCheckRequest : public HttpRequest {
public:
    // The preference that remembers the app version of the cached tables.
    static constexpr std::string_view keyUpdateVersion = "update_version";

    MasterCheckRequest();

    std::string_view File() const override { return "check.php"; }

    // The table is still to be loaded.
    bool IsMasterLoad(Master::Type type) const;
    // The tables whose cache is current, in the order the answer named them; the title takes
    // them from the back as it reads each from its cache.
    const std::vector<Master::Type>& MasterSkipList() const { return listSkips; }
    std::vector<Master::Type>& MasterSkipList() { return listSkips; }
    // The notice of the answer; absent when it named none.
    const std::optional<std::string>& NoticeTitle() const { return noticeTitle; }
    const std::optional<std::string>& NoticeDetails() const { return noticeDetails; }

    // A new app version (appVersion differs from the stored "update_version", both non-empty):
    // deletes every "c_*" file, runs Master::Initialize, stores the version and saves the
    // preferences; true then. False (and nothing done) otherwise.
    static bool isChangeVersion(const std::optional<std::string>& appVersion);
    // Whether the local cache date is at or after the server's date; nullopt when either text is
    // no date ("yyyy-MM-dd HH:mm:ss", '/' also allowed in the date).
    static std::optional<bool> checkCacheDate(std::string_view local, std::string_view server);
    // The member loop of the success step over the decoded answer: the notice texts (a notice with
    // a title goes on to the world's notice), and the tables to skip unless changed is set.
    void ApplyResult(const JsonValue& result, bool changed);

protected:
    void success() override;

private:
    std::vector<Master::Type> listMasters;
    std::vector<Master::Type> listSkips;
    std::optional<std::string> noticeTitle;
    std::optional<std::string> noticeDetails;
};

} // namespace kingdom
