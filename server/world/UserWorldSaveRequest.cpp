// UserWorldSaveRequest: parameters and failure handling.
#include "server/world/UserWorldSaveRequest.h"

#include "core/system/GameSystem.h"
#include "core/system/PointReceiveMark.h"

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
    if (GameSystem* system = GameSystem::Instance()) {
        system->SetIsHttpFailed(GameSystem::HttpErrorCode::WorldSaveFailed);
    }
    setErrorMsg();
}

} // namespace kingdom
