// PvpArenaRequest: the arena command's parameters and its re-sends.
#include "server/features/PvpArenaRequest.h"

#include "core/system/GameSystem.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Sends an arena command over the common parameters and repeats it on failure. The command's own
// pairs are kept beside the request, since a re-send is a new object built from them.
RequestParams arenaRequestWithCommon(const RequestParams& arg)
{
    RequestParams params = WorldData::MakeSkipParam();
    for (const auto& [key, value] : arg) {
        params[key] = value;
    }
    return params;
}

} // namespace

// The initialisers read the parameters, which hide the members of the same names.
PvpArenaRequest::PvpArenaRequest(const RequestParams& retryArg, SuccessDelegate successDelegate,
                                 ErrorDelegate errorDelegate, int32_t retryCount)
    : HttpRequest(arenaRequestWithCommon(retryArg), std::move(successDelegate), std::move(errorDelegate)), retryCount(retryCount),
      retryArg(retryArg)
{
}

void PvpArenaRequest::success()
{
    // An empty command is the mark that nothing is left to re-send.
    retryArg.clear();
    HttpRequest::success();
}

void PvpArenaRequest::error()
{
    // Local copies give the next request the same command and the owner's callbacks.
    const RequestParams arg = retryArg;
    const SuccessDelegate ok = SuccessCallback();
    const ErrorDelegate ng = ErrorCallback();
    if (retryWriting(retryCount, !arg.empty(), [&](int32_t count) {
            return std::make_shared<PvpArenaRequest>(arg, ok, ng, count);
        })) {
        return;
    }
    failWriting(static_cast<int32_t>(GameSystem::HttpErrorCode::IlligalPvP));
}

} // namespace kingdom
