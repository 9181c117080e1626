// ServerSaveRetry: sends a server save again, after a growing wait, while the game runs in the field and the last one did not reach the server.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "server/http/RequestBackoff.h"

namespace kingdom {

// A component of the persistent game-system object (the request queue adds it). A server save whose
// upload or local step failed leaves the server-save condition at LocalSaving or ServerSaving;
// while that holds and no save runs, this component starts a server save again once the wait is
// over: 5 seconds after it first sees the failure, then twice as long after each failed retry, at
// most 2 minutes. Retries run only while the player walks in a field area, without a gauge, and
// their failures are logged at warning level with their try number but raise no communication-error
// alert. Once a failed server save has raised its alert, further failures of server saves raise none
// (the alert open, or answered with the button that lets play go on) until a save reaches the
// server; the next failure then asks again. The next start of the game still resumes the save from
// the condition, as before.
// A save that fails because the server no longer knows the session (an answer that rolled its key
// was lost) cannot pass by trying again: retries then hold until a login has brought a new key,
// and the communication-error alert stays raised, whose button leads to the title and its login.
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
    // A server save failed because the server no longer knows the session's key.
    static void SessionLost();
    // Retries hold until a login brings another key.
    bool IsHeldForLogin() const { return sessionLost; }
    // A failed server save raised the communication-error alert, and no save reached the server since.
    static bool IsFailureTold();
    static void FailureTold();
    // The cause of the running retry's failed upload, for its log line.
    static void NoteRetryFailure(std::string cause);

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    static bool isServerBehind();
    static bool isWalkingInField();
    static bool canRetryNow();
    void startRetry();
    static std::optional<std::string> currentKey();
    // Raises the communication-error alert of the lost session when no other alert is pending.
    static void tellSessionLost();

    static engine::Ref<ServerSaveRetry> current;
    RequestBackoff backoff{firstWaitSeconds, capWaitSeconds};
    bool waiting = false;
    bool retrying = false;
    int32_t failedRetries = 0;
    bool sessionLost = false;
    std::optional<std::string> lostKey;
    bool failureTold = false;
    std::string retryCause;
};

} // namespace kingdom
