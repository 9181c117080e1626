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
    const bool sessionLost = RequestFailure::Classify(*this) == RequestFailure::Kind::SessionLost;
    if (sessionLost) {
        ServerSaveRetry::SessionLost();
    }
    // A lost session is always told, since only the title's login can help. Otherwise a retry that
    // fails again is told by the HUD's pending mark and its own log line, not by one more alert;
    // and once this outage raised its alert, a further failed save raises none until one passes.
    if (!sessionLost && ServerSaveRetry::IsRetrying()) {
        ServerSaveRetry::NoteRetryFailure(RequestFailure::Describe(*this));
        return;
    }
    if (!sessionLost && ServerSaveRetry::IsFailureTold()) {
        RequestFailure::Log(*this, "the server save (the outage was told)", engine::Debug::Level::Warning);
        return;
    }
    RequestFailure::Log(*this, ServerSaveRetry::IsRetrying() ? "the retried server save" : "the server save");
    if (GameSystem* system = GameSystem::Instance()) {
        system->SetIsHttpFailed(GameSystem::HttpErrorCode::WorldSaveFailed);
    }
    setErrorMsg();
    if (!sessionLost) {
        ServerSaveRetry::FailureTold();
    }
}

} // namespace kingdom
