// LoginRequest: parameters, the answer's account, skip counter, login key, boost and gems, and the waiting account.
#include "server/account/LoginRequest.h"

#include <nlohmann/json.hpp>

#include "core/system/AppSettings.h"
#include "core/util/EngineUtility.h"
#include "platform/codec/Json.h"
#include "platform/engine/PlayerPrefs.h"
#include "server/account/GooglePlayZeroTapSignIn.h"
#include "server/account/TovikGem.h"
#include "server/account/TovikKPI.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Builds a login's parameters, applies the server's answer and hands the resulting account to
// WorldData. Both constructors run makeParam before the request base exists; the one taking a name
// and password also sets isPanel, which decides whether saveAccount stores at once or parks the
// account in the login9101 fields until FlushSaveAccountCache. On success the parts shared with a
// create answer are applied first, then the account is saved, then the base's handling runs, and
// the start event goes out last. dicAccount is shared by all instances and holds the parameters of
// the login built last.
const std::string& LoginRequest::AnonymousPass()
{
    return AppSettings::GuestPassword();
}

LoginRequest::LoginRequest(RequestParams account, SuccessDelegate successDelegate, ErrorDelegate errorDelegate)
    : HttpRequest(makeParam(std::move(account)), std::move(successDelegate), std::move(errorDelegate))
{
}

// makeParam is static and runs before isPanel is set, so it cannot tell the two kinds of login
// apart.
LoginRequest::LoginRequest(std::string userName, std::string password, SuccessDelegate successDelegate,
                           ErrorDelegate errorDelegate)
    : HttpRequest(makeParam(RequestParams{{std::string(keyUserName), std::move(userName)},
                                          {std::string(keyUserPass), std::move(password)}}),
                  std::move(successDelegate), std::move(errorDelegate)),
      isPanel(true)
{
}

void LoginRequest::addLoginKey(RequestParams& parameters)
{
    const std::string key(nameKeySession);
    // Without a stored key the parameter is left out rather than sent empty.
    if (engine::PlayerPrefs::HasKey(key)) {
        parameters[key] = engine::PlayerPrefs::GetString(key, "");
    }
}

RequestParams LoginRequest::makeParam(RequestParams account)
{
    RequestParams params = std::move(account);
    // Assignment by key replaces an entry of the same name passed in by the caller.
    params[std::string(KeyCurGem)] = std::to_string(TovikGem::GetGemCount());
    addLoginKey(params);
    addUniqArg(params);
    // The platform's sign-in never verifies a player here, so "google_id" is not sent.
    if (auto playerId = GooglePlayZeroTapSignIn::GetPlayerId(); playerId && !playerId->empty()) {
        params["google_id"] = *playerId;
    }
    // Copied after the additions, so DicAccount() also shows the gem count and the login key.
    dicAccount = params;
    return params;
}

LoginRequest::CommonAnswer LoginRequest::applyCommonAnswer(const JsonValue& answer)
{
    CommonAnswer common;
    if (auto count = engine::Json::GetString(answer, "skip_count")) {
        common.skipCount = EngineUtility::ParseInt(*count);
    }
    common.skipDate = engine::Json::GetString(answer, "skip_date");
    // An answer without a key leaves the stored one in place; a key stored here goes out with the
    // next login through addLoginKey.
    if (auto loginKey = engine::Json::GetString(answer, nameKeySession)) {
        engine::PlayerPrefs::SetString(nameKeySession, *loginKey);
        engine::PlayerPrefs::Save();
    }
    // The update date is read only together with a limit date; otherwise both are passed as none,
    // so dates of an earlier login do not linger.
    if (auto limit = engine::Json::GetString(answer, "boost_limit_date")) {
        WorldData::InitBoostCom(limit);
        WorldData::UpdateBoostCom(engine::Json::GetString(answer, "boost_update_date"));
    } else {
        WorldData::InitBoostCom(std::nullopt);
        WorldData::UpdateBoostCom(std::nullopt);
    }
    TovikGem::Login(&answer);
    common.createDate = engine::Json::GetString(answer, "create_date");
    return common;
}

void LoginRequest::success()
{
    // Stands in when there is no response, so the lookups find nothing and the defaults apply,
    // such as a skip count of -1.
    static const JsonValue empty = JsonValue::object();
    const JsonValue& answer = Response() ? *Response() : empty;
    const CommonAnswer common = applyCommonAnswer(answer);

    const std::string sentName = Param().contains(std::string(keyUserName))
                                     ? Param().at(std::string(keyUserName)).value_or("")
                                     : std::string();
    const std::string sentPass = Param().contains(std::string(keyUserPass))
                                     ? Param().at(std::string(keyUserPass)).value_or("")
                                     : std::string();
    std::string name = sentName;
    std::string pass = sentPass;
    // Both halves must match the guest pair; any other login stores the name and password exactly
    // as they were sent.
    if (sentName == AnonymousName && sentPass == AnonymousPass()) {
        // The guest identity: the server generated the account.
        name = engine::Json::GetString(answer, keyUserName).value_or("");
        pass = engine::Json::GetString(answer, keyUserPass).value_or("");
    }
    const std::optional<std::string> nickname = engine::Json::GetString(answer, "nick_name");
    const std::optional<std::string> group = engine::Json::GetString(answer, "user_group");
    // A group of "2" gives true; "1", an empty text or a missing group gives false.
    const bool isStaff = group && !group->empty() && EngineUtility::ParseInt(*group) == 2;

    // Saved before the base runs the owner's callback, so the callback already finds the account
    // stored or, for an account-screen login, waiting to be flushed.
    saveAccount(name, pass, common.skipCount, nickname, isStaff, common.skipDate);
    HttpRequest::success();
    TovikKPI::SendStart(common.createDate);
}

void LoginRequest::saveAccount(const std::string& name, const std::string& pass, int32_t left,
                               const std::optional<std::string>& nickname, bool isStaff,
                               const std::optional<std::string>& begSkip)
{
    if (!isPanel) {
        WorldData::SaveAccount(name, pass, left, nickname, isStaff, begSkip);
        return;
    }
    enableSaveAccount = true;
    login9101name = name;
    login9101pass = pass;
    login9101left = left;
    login9101nick = nickname;
    login9101staff = isStaff;
    login9101skip = begSkip;
}

void LoginRequest::FlushSaveAccountCache()
{
    if (!isPanel || !enableSaveAccount) {
        return;
    }
    // Cleared before storing, so a second call returns above and the same account is not stored
    // twice.
    enableSaveAccount = false;
    WorldData::SaveAccount(login9101name, login9101pass, login9101left, login9101nick, login9101staff, login9101skip);
}

} // namespace kingdom
