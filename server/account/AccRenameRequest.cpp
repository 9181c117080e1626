// AccRenameRequest: parameters.
#include "server/account/AccRenameRequest.h"

#include "server/account/LoginRequest.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {
// Prepares the parameters for the constructor below: the new name and password go under new_ keys,
// separate from what addLoginKey adds, and addUniqArg receives the finished set.
RequestParams MakeRenameParam(std::string newName, std::string newPass)
{
    RequestParams params = WorldData::MakeSkipParam();
    params["new_name"] = std::move(newName);
    params["new_pass"] = std::move(newPass);
    LoginRequest::addLoginKey(params);
    return HttpRequest::addUniqArg(params);
}
} // namespace

// Both texts are taken by value and moved through, so the caller's strings stay untouched unless
// it moves them in.
AccRenameRequest::AccRenameRequest(std::string newName, std::string newPass, SuccessDelegate successDelegate,
                                   ErrorDelegate errorDelegate)
    : HttpRequest(MakeRenameParam(std::move(newName), std::move(newPass)), std::move(successDelegate),
                  std::move(errorDelegate))
{
}

} // namespace kingdom
