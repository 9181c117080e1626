// LoginRequest: "login.php" with a stored or guest account (title screen) or a typed name and password (account screen).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "server/http/HttpRequest.h"

namespace kingdom {

// The answer gives the user info pair (taken by the request base), the skip counter, the login
// key, the gem balance and, for the guest identity, the generated account. A title-screen login
// stores the account at once; an account-screen login keeps it waiting until the screen calls
// FlushSaveAccountCache.
class LoginRequest : public HttpRequest {
public:
    static constexpr std::string_view KeyCurGem = "local_gem";
    static constexpr std::string_view nameKeySession = "login_key";
    static constexpr std::string_view keyUserName = "user_name";
    static constexpr std::string_view keyUserPass = "user_pass";
    static constexpr std::string_view AnonymousName = "anonymous";
    // The guest password known to the server (a setting).
    static const std::string& AnonymousPass();

    // Title screen: the stored account's or the guest's parameters.
    LoginRequest(RequestParams account, SuccessDelegate successDelegate, ErrorDelegate errorDelegate);
    // Account screen: a typed name and password.
    LoginRequest(std::string userName, std::string password, SuccessDelegate successDelegate,
                 ErrorDelegate errorDelegate);

    std::string_view File() const override { return "login.php"; }

    // Stores the account waiting from an account-screen login; nothing when none waits.
    void FlushSaveAccountCache();
    bool IsPanel() const { return isPanel; }
    bool EnableSaveAccount() const { return enableSaveAccount; }
    // The parameters of the latest login.
    static const RequestParams& DicAccount() { return dicAccount; }

    // "login_key" = the stored preference, when there is one.
    static void addLoginKey(RequestParams& parameters);
    // Reads the parts of a login or create answer that both share: skip count (-1 when absent)
    // and begin, login key, boost dates, gem balance, creation date.
    struct CommonAnswer {
        int32_t skipCount = -1;
        std::optional<std::string> skipDate;
        std::optional<std::string> createDate;
    };
    static CommonAnswer applyCommonAnswer(const JsonValue& answer);

protected:
    void success() override;

private:
    static RequestParams makeParam(RequestParams account);
    void saveAccount(const std::string& name, const std::string& pass, int32_t left,
                     const std::optional<std::string>& nickname, bool isStaff, const std::optional<std::string>& begSkip);

    static inline RequestParams dicAccount;
    bool isPanel = false;
    bool enableSaveAccount = false;
    std::string login9101name;
    std::string login9101pass;
    int32_t login9101left = -1;
    std::optional<std::string> login9101nick;
    bool login9101staff = false;
    std::optional<std::string> login9101skip;
};

} // namespace kingdom
