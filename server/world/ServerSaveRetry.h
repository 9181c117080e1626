// ServerSaveRetry: sends a server save again, after a growing wait, while the game runs in the field and the last one did not reach the server.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/engine/Component.h"
#include "server/http/RequestBackoff.h"

namespace kingdom {

// A component of the persistent game-system object (the request queue adds it). A server save whose
// upload or local step failed leaves the server-save condition at LocalSaving or ServerSaving;
// while that holds and no save runs, this component starts a server save again once the wait is
// over: 5 seconds after it first sees the failure, then twice as long after each failed retry, at
// most 2 minutes. Retries run only while the player walks in a field area, without a gauge, and
// their failures are logged but raise no communication-error alert. The next start of the game
// still resumes the save from the condition, as before.
class ServerSaveRetry : public engine::Component {
public:
    static constexpr float firstWaitSeconds = 5.0f;
    static constexpr float capWaitSeconds = 120.0f;

    std::string_view TypeName() const override { return "ServerSaveRetry"; }

    static ServerSaveRetry* Current() { return current.Get(); }
    // The server copy is behind the device: the last server save did not finish, and no ordinary
    // save run is on the way (a retry run counts as pending).
    static bool IsPending();
    // A retry run is going.
    static bool IsRetrying();
    // Failed retries since the failure was first seen.
    int32_t FailedRetries() const { return failedRetries; }
    // Seconds the next retry waits.
    float NextWait() const { return backoff.Delay(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    static bool isServerBehind();
    static bool canRetryNow();
    void startRetry();

    static engine::Ref<ServerSaveRetry> current;
    RequestBackoff backoff{firstWaitSeconds, capWaitSeconds};
    bool waiting = false;
    bool retrying = false;
    int32_t failedRetries = 0;
};

} // namespace kingdom
