// SaveSkipRequest: parameters and failure handling.
#include "server/account/SaveSkipRequest.h"

#include "core/system/GameSystem.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Sends the skip parameters WorldData supplies at construction; on failure it runs the base
// handling, records SkipSaveFailed if a game system exists, and sets the error text last.
SaveSkipRequest::SaveSkipRequest(SuccessDelegate successDelegate, ErrorDelegate errorDelegate)
    : HttpRequest(WorldData::MakeSkipParam(), std::move(successDelegate), std::move(errorDelegate))
{
}

void SaveSkipRequest::error()
{
    HttpRequest::error();
    if (GameSystem* system = GameSystem::Instance()) {
        system->SetIsHttpFailed(GameSystem::HttpErrorCode::SkipSaveFailed);
    }
    setErrorMsg();
}

} // namespace kingdom
