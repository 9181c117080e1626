// UserGemRequest: the gem record's parameters, answer and retries.
#include "server/user/UserGemRequest.h"

#include "core/system/GameSystem.h"
#include "server/account/TovikGem.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Sends one gem record and repeats it on failure, with the record kept in retryArg as the sign
// that it is still unsaved. Later assignments win here: record entries replace common parameters,
// and "os" replaces both.
RequestParams gemParams(const UserGemRequest::Record& record)
{
    RequestParams params = WorldData::MakeSkipParam();
    for (const auto& [key, value] : record) {
        params[key] = value;
    }
    params["os"] = "android";
    return params;
}

} // namespace

// The base is initialised before the members, so gemParams reads the record before it is moved
// away.
UserGemRequest::UserGemRequest(Record record, int32_t retryCount)
    : HttpRequest(gemParams(record), nullptr, nullptr), retryCount(retryCount), retryArg(std::move(record))
{
}

void UserGemRequest::success()
{
    // Once emptied, error() neither resends nor calls ErrorSaveGem.
    retryArg.clear();
    TovikGem::DoneSaveGem();
    HttpRequest::success();
}

void UserGemRequest::error()
{
    if (retryWriting(retryCount, !retryArg.empty(),
                     [this](int32_t count) { return std::make_shared<UserGemRequest>(retryArg, count); })) {
        return;
    }
    if (!IsMaintenance() && !retryArg.empty()) {
        TovikGem::ErrorSaveGem();
    }
    failWriting(static_cast<int32_t>(GameSystem::HttpErrorCode::IlligalGem));
}

} // namespace kingdom
