// GooglePlayZeroTapSignIn: the single instance and its busy state.
#include "server/account/GooglePlayZeroTapSignIn.h"

#include "platform/device/GamesSignIn.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"

namespace kingdom {

// Keeps one sign-in component in a static reference. The first to awake takes it and starts
// unverified, a later one destroys itself, and the static queries answer false or none while the
// reference is empty.
void GooglePlayZeroTapSignIn::Awake()
{
    if (singleton && singleton.Get() != this) {
        engine::Destroy(this);
        return;
    }
    singleton = this;
    isVerified = false;
    nowAuthenticate = false;
    isInitialized = false;
    googlePlayerId.reset();
    lastTime = DateTime::MinValue();
}

void GooglePlayZeroTapSignIn::OnDestroy()
{
    // A rejected duplicate is destroyed too; the check keeps it from clearing the reference to the
    // live instance.
    if (singleton.Get() == this) {
        singleton.Reset();
    }
}

bool GooglePlayZeroTapSignIn::IsBusy()
{
    const GooglePlayZeroTapSignIn* instance = singleton.Get();
    return instance && (instance->nowAuthenticate || engine::GamesSignIn::IsBusy());
}

std::optional<std::string> GooglePlayZeroTapSignIn::GetPlayerId()
{
    const GooglePlayZeroTapSignIn* instance = singleton.Get();
    return instance ? instance->GooglePlayerId() : std::nullopt;
}

const std::optional<std::string>& GooglePlayZeroTapSignIn::GooglePlayerId() const
{
    // Static, because a reference to it is returned.
    static const std::optional<std::string> none;
    return isVerified ? googlePlayerId : none;
}

} // namespace kingdom
