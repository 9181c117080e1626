// LogoutRequest: parameters and the end event.
#include "server/account/LogoutRequest.h"

#include "server/account/TovikKPI.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Sends the skip parameters WorldData supplies at construction and, after a successful logout,
// runs the base handling before sending the end event.
LogoutRequest::LogoutRequest(SuccessDelegate successDelegate, ErrorDelegate errorDelegate)
    : HttpRequest(WorldData::MakeSkipParam(), std::move(successDelegate), std::move(errorDelegate))
{
}

void LogoutRequest::success()
{
    HttpRequest::success();
    TovikKPI::SendEnd();
}

} // namespace kingdom
