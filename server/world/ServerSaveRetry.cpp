// ServerSaveRetry: when a retry may start, the retry run and its outcome.
#include "server/world/ServerSaveRetry.h"

#include "core/system/GameSystem.h"
#include "field/AreaController.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Debug.h"
#include "server/http/HttpSystem.h"
#include "server/http/RequestFailure.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Repeats a server save that did not reach the server, driven by Update from the server-save
// condition. While the server is behind, Update first arms the backoff, then starts a run once the
// wait is over and canRetryNow agrees; once the server is level, it clears the state. startRetry
// gives the save run two callbacks, which end the retry and prepare the next round. The static
// calls let the save request report into the current component and have no effect without one. A
// lost session stops the cycle until the key differs from the one noted at the loss.
engine::Ref<ServerSaveRetry> ServerSaveRetry::current;

void ServerSaveRetry::Awake()
{
    current = this;
}

void ServerSaveRetry::OnDestroy()
{
    // A component that a later Awake has already replaced must not clear its successor.
    if (current.Get() == this) {
        current.Reset();
    }
}

bool ServerSaveRetry::isServerBehind()
{
    const ServerSaveCondition condition = GameSystem::GetServerSaveCondition();
    return condition == ServerSaveCondition::LocalSaving || condition == ServerSaveCondition::ServerSaving;
}

bool ServerSaveRetry::IsRetrying()
{
    const ServerSaveRetry* self = Current();
    return self && self->retrying;
}

bool ServerSaveRetry::IsPending()
{
    const GameSystem* gs = GameSystem::Instance();
    if (!gs || !isServerBehind()) {
        return false;
    }
    return !gs->IsNowSaving() || IsRetrying();
}

bool ServerSaveRetry::isWalkingInField()
{
    const GameSystem* gs = GameSystem::Instance();
    const AreaController* area = AreaController::Instance();
    return gs && !gs->IsNowFade() && !gs->loadingSceneName() && area &&
           area->CurrentState() == AreaController::State::Walking;
}

bool ServerSaveRetry::canRetryNow()
{
    const GameSystem* gs = GameSystem::Instance();
    // gs needs no null check of its own: isWalkingInField is false without a game system, and the
    // test stops there.
    if (!isWalkingInField() || gs->IsNowSaving()) {
        return false;
    }
    if (!HumanData::IsEnablePlayer() || WorldData::IsDailyAngel() || GameSystem::IsDisableCommunicationByMaintenance()) {
        return false;
    }
    const HttpSystem* http = gs->HttpManager();
    return HttpSystem::IsReachable() && http && !http->IsCommunication();
}

std::optional<std::string> ServerSaveRetry::currentKey()
{
    const GameSystem* gs = GameSystem::Instance();
    const HttpSystem* http = gs ? gs->HttpManager() : nullptr;
    return http ? http->CryptKeyOnServer() : std::nullopt;
}

void ServerSaveRetry::SessionLost()
{
    ServerSaveRetry* self = Current();
    if (!self) {
        return;
    }
    self->sessionLost = true;
    // Noted at the moment of the loss, so that Update can recognise a login by a changed key.
    self->lostKey = currentKey();
}

bool ServerSaveRetry::IsFailureTold()
{
    const ServerSaveRetry* self = Current();
    return self && self->failureTold;
}

void ServerSaveRetry::FailureTold()
{
    if (ServerSaveRetry* self = Current()) {
        self->failureTold = true;
    }
}

void ServerSaveRetry::NoteRetryFailure(std::string cause)
{
    if (ServerSaveRetry* self = Current()) {
        self->retryCause = std::move(cause);
    }
}

void ServerSaveRetry::tellSessionLost()
{
    // May be null; isWalkingInField then ends the function before gs is used.
    GameSystem* gs = GameSystem::Instance();
    // Only in the field: on the way to the title the login there is about to renew the session.
    if (!isWalkingInField() || gs->IsViewFailed() || gs->IsHttpFailed() != GameSystem::HttpErrorCode::NoError) {
        return;
    }
    // Another alert's button may have cleared the code meanwhile; the player still has to log in.
    gs->SetIsHttpFailed(GameSystem::HttpErrorCode::WorldSaveFailed);
    gs->SetMsgAssetBundleFailed(std::string(RequestFailure::sessionLostText));
}

void ServerSaveRetry::Update()
{
    // During a run its callbacks settle the state, so nothing is reset or started from here.
    if (retrying) {
        return;
    }
    if (!isServerBehind()) {
        waiting = false;
        failedRetries = 0;
        sessionLost = false;
        failureTold = false;
        backoff.Reset();
        return;
    }
    if (sessionLost) {
        // Two absent keys compare equal, so a loss noted without a key holds until there is one.
        if (currentKey() == lostKey) {
            tellSessionLost();
            return;
        }
        // A login has opened a new session: the save may pass again.
        sessionLost = false;
        // Sends the code below through the first wait again, so the save is not repeated in the
        // same frame as the login.
        waiting = false;
        failedRetries = 0;
        backoff.Reset();
    }
    const GameSystem* gs = GameSystem::Instance();
    if (!gs || gs->IsNowSaving()) {
        return;
    }
    if (!waiting) {
        // The failed run has just ended (or the condition came from an earlier start): wait first.
        waiting = true;
        // Starts the first wait. The flag set above keeps later frames from calling this again,
        // which would push the retry further away each time.
        backoff.Failed();
        return;
    }
    if (backoff.IsDue() && canRetryNow()) {
        startRetry();
    }
}

void ServerSaveRetry::startRetry()
{
    GameSystem* gs = GameSystem::Instance();
    // Set before the save starts: a callback that ran at once would otherwise have its false
    // overwritten, and an upload that failed early would not count as a retry.
    retrying = true;
    // A run that fails without an upload error must not log the cause of the try before it.
    retryCause.clear();
    engine::Debug::Log("server save: retry " + std::to_string(failedRetries + 1) + " of a save that did not reach the server");
    // The callbacks test this reference, since the component may be gone when the run ends.
    const engine::Ref<ServerSaveRetry> self = this;
    gs->StartSaveProc(
        [self] {
            if (ServerSaveRetry* r = self.Get()) {
                r->retrying = false;
                r->waiting = false;
                r->failedRetries = 0;
                r->backoff.Reset();
                engine::Debug::Log("server save: the retry reached the server");
            }
        },
        [self] {
            if (ServerSaveRetry* r = self.Get()) {
                r->retrying = false;
                ++r->failedRetries;
                // waiting stays true, so Update does not count this failure a second time. With
                // the waits given in the header, 5 seconds are followed by 10, 20, 40 and 80, then
                // 120 because 160 is over the cap.
                r->backoff.Failed();
                // Set during this run by the failed upload through SessionLost. No next wait is
                // logged, because Update holds the retries whatever the backoff says.
                if (r->sessionLost) {
                    engine::Debug::LogError("server save: retry " + std::to_string(r->failedRetries) +
                                            " failed; retries hold until a new login");
                    return;
                }
                // Expected while the server stays away: the first failure was told at error level.
                engine::Debug::LogWarning("server save: retry " + std::to_string(r->failedRetries) + " failed" +
                                          (r->retryCause.empty() ? std::string() : ": " + r->retryCause) +
                                          "; the next in " + std::to_string(static_cast<int>(r->backoff.Delay())) +
                                          " s");
            }
        },
        true, false);
}

} // namespace kingdom
