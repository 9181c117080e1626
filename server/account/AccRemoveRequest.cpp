// AccRemoveRequest: parameters.
#include "server/account/AccRemoveRequest.h"

#include "server/account/LoginRequest.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {
// Builds the parameters that the constructor hands to HttpRequest. The account to remove goes
// under del_ keys, apart from what addLoginKey adds, and addUniqArg is applied last, to the
// complete set.
RequestParams MakeParam(uint32_t userId, std::string name, std::string pass)
{
    RequestParams params = WorldData::MakeSkipParam();
    params["del_uid"] = std::to_string(userId);
    params["del_name"] = std::move(name);
    params["del_pass"] = std::move(pass);
    LoginRequest::addLoginKey(params);
    return HttpRequest::addUniqArg(params);
}
} // namespace

// MakeParam is a free function, so it can run before the base class is constructed.
AccRemoveRequest::AccRemoveRequest(uint32_t userId, std::string name, std::string pass,
                                   SuccessDelegate successDelegate, ErrorDelegate errorDelegate)
    : HttpRequest(MakeParam(userId, std::move(name), std::move(pass)), std::move(successDelegate),
                  std::move(errorDelegate))
{
}

} // namespace kingdom
