// CreateRequest: "create.php", a new account with a typed name and password.
#pragma once

#include <string>

#include "server/http/HttpRequest.h"

namespace kingdom {

class CreateRequest : public HttpRequest {
public:
    CreateRequest(std::string userName, std::string password, SuccessDelegate successDelegate,
                  ErrorDelegate errorDelegate);
    std::string_view File() const override { return "create.php"; }
    // The parameters of the latest creation.
    static const RequestParams& DicAccount() { return dicAccount; }

protected:
    // Applies the answer as a login does (no nickname, staff flag or guest account), stores the
    // account with the sent name and password, then the owner's callback and the "Start" event.
    void success() override;

private:
    static RequestParams makeParam(std::string userName, std::string password);
    static inline RequestParams dicAccount;
};

} // namespace kingdom
