// VerifyGoogleTokenRequest: "token.php", a games-platform token check that reports true or false once.
#pragma once

#include <functional>
#include <string>

#include "server/http/HttpRequest.h"

namespace kingdom {

// Nothing in the game makes one: the platform's sign-in never verifies a player.
class VerifyGoogleTokenRequest : public HttpRequest {
public:
    using Callback = std::function<void(bool verified)>;

    VerifyGoogleTokenRequest(std::string googleId, std::string tokenId, Callback callback);
    std::string_view File() const override { return "token.php"; }

protected:
    void success() override;
    void error() override;

private:
    void report(bool verified);
    Callback callback;
};

} // namespace kingdom
