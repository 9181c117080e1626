// CreateRequest: parameters and the answer.
#include "server/account/CreateRequest.h"

#include <nlohmann/json.hpp>

#include "server/account/LoginRequest.h"
#include "server/account/TovikGem.h"
#include "server/account/TovikKPI.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Sends a typed name and password with the current gem count, and on success stores the account
// under what was sent. The parameters are built before the base class takes them, and success
// reads them back through Param().
CreateRequest::CreateRequest(std::string userName, std::string password, SuccessDelegate successDelegate,
                             ErrorDelegate errorDelegate)
    : HttpRequest(makeParam(std::move(userName), std::move(password)), std::move(successDelegate),
                  std::move(errorDelegate))
{
}

RequestParams CreateRequest::makeParam(std::string userName, std::string password)
{
    RequestParams params;
    params[std::string(LoginRequest::keyUserName)] = std::move(userName);
    params[std::string(LoginRequest::keyUserPass)] = std::move(password);
    params[std::string(LoginRequest::KeyCurGem)] = std::to_string(TovikGem::GetGemCount());
    addUniqArg(params);
    // Copied after addUniqArg, so the kept set equals the one sent; each new creation overwrites
    // it.
    dicAccount = params;
    return params;
}

void CreateRequest::success()
{
    // A missing response is read as an empty object.
    static const JsonValue empty = JsonValue::object();
    const JsonValue& answer = Response() ? *Response() : empty;
    const LoginRequest::CommonAnswer common = LoginRequest::applyCommonAnswer(answer);
    const auto sent = [this](std::string_view key) {
        auto it = Param().find(std::string(key));
        return it != Param().end() ? it->second.value_or("") : std::string();
    };
    // The account is stored before the base class runs the owner's callback, so that callback
    // already finds it.
    WorldData::SaveAccount(sent(LoginRequest::keyUserName), sent(LoginRequest::keyUserPass), common.skipCount,
                           std::nullopt, false, common.skipDate);
    HttpRequest::success();
    TovikKPI::SendStart(common.createDate);
}

} // namespace kingdom
