// UserWorldSaveRequest: parameters and failure handling.
#include "server/world/UserWorldSaveRequest.h"

#include "core/system/GameSystem.h"
#include "core/system/PointReceiveMark.h"
#include "server/http/RequestFailure.h"
#include "server/world/ServerSaveRetry.h"

namespace kingdom {

UserWorldSaveRequest::UserWorldSaveRequest(const std::string& world) : SaveRequest(makeParam2(world), nullptr, nullptr) {}

RequestParams UserWorldSaveRequest::makeParam2(const std::string& world)
{
    RequestParams params = makeParam(world);
    if (GameSystem::Instance() && GameSystem::TestPointReceiveSave()) {
        params[std::string(PointReceiveMark::KeyPointReceive)] = "true";
    }
    return params;
}

void UserWorldSaveRequest::error()
{
    HttpRequest::error();
    RequestFailure::Log(*this, ServerSaveRetry::IsRetrying() ? "the retried server save" : "the server save");
    const bool sessionLost = RequestFailure::Classify(*this) == RequestFailure::Kind::SessionLost;
    if (sessionLost) {
        ServerSaveRetry::SessionLost();
    }
    // A retry that fails again is told by the pending mark of the HUD, not by one more alert; a
    // lost session is told, since only the title's login can help.
    if (ServerSaveRetry::IsRetrying() && !sessionLost) {
        return;
    }
    if (GameSystem* system = GameSystem::Instance()) {
        system->SetIsHttpFailed(GameSystem::HttpErrorCode::WorldSaveFailed);
    }
    setErrorMsg();
}

} // namespace kingdom
