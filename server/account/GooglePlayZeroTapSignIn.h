// GooglePlayZeroTapSignIn: the games-platform sign-in component, a single instance whose busy state the start-up waits on.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/util/DateTime.h"
#include "platform/engine/Component.h"

namespace kingdom {

class GooglePlayZeroTapSignIn : public engine::Component {
public:
    std::string_view TypeName() const override { return "GooglePlayZeroTapSignIn"; }

    static GooglePlayZeroTapSignIn* Instance() { return singleton.Get(); }
    // The instance exists and an authentication runs (one it started, or the platform's sign-in
    // service reports one). Nothing in the game starts one, so this is false unless the platform
    // says otherwise.
    static bool IsBusy();
    // The verified player id; none, since nobody is ever verified.
    static std::optional<std::string> GetPlayerId();
    const std::optional<std::string>& GooglePlayerId() const;

    bool IsVerified() const { return isVerified; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<GooglePlayZeroTapSignIn> singleton;
    bool nowAuthenticate = false;
    bool isInitialized = false;
    bool isVerified = false;
    DateTime lastTime;
    std::optional<std::string> googlePlayerId;
};

} // namespace kingdom
