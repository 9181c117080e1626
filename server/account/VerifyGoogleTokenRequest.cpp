// VerifyGoogleTokenRequest: parameters and the one-shot report.
#include "server/account/VerifyGoogleTokenRequest.h"

#include "world/registry/WorldData.h"

namespace kingdom {

namespace {
// Builds the parameters of a token check on top of the skip parameters and passes the outcome,
// true from success or false from error, to the caller's callback through report.
RequestParams MakeGoogleParam(std::string googleId, std::string tokenId)
{
    RequestParams params = WorldData::MakeSkipParam();
    params["google_id"] = std::move(googleId);
    params["token_id"] = std::move(tokenId);
    return params;
}
} // namespace

VerifyGoogleTokenRequest::VerifyGoogleTokenRequest(std::string googleId, std::string tokenId, Callback callback)
    : HttpRequest(MakeGoogleParam(std::move(googleId), std::move(tokenId)), nullptr, nullptr), callback(std::move(callback))
{
}

void VerifyGoogleTokenRequest::success() { report(true); }

void VerifyGoogleTokenRequest::error() { report(false); }

void VerifyGoogleTokenRequest::report(bool verified)
{
    // The member is cleared before the call, so a second report, even from inside the callback,
    // finds nothing to run. An empty callback is skipped, as calling it would throw.
    Callback once = std::move(callback);
    callback = nullptr;
    if (once) {
        once(verified);
    }
}

} // namespace kingdom
