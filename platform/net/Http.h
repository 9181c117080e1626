// The engine's HTTP facility: drives every running transfer once a frame over one libcurl multi handle.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace engine {

class HttpTransfer;

// Nothing blocks and no thread is started: each Poll() sends and receives what the sockets allow,
// then finishes the transfers that got their answer, failed, timed out or were abandoned. The
// runtime's HttpPoller component calls it once a frame; code without a runtime (tests) calls it.
class Http {
public:
    static void Poll();
    // While on, each Poll() waits until every running transfer has ended (answered, failed or timed
    // out by its own time-out) before it returns, so an answer is taken in the frame after its
    // request whatever the server's speed: a run with a fixed seed against a loopback server then
    // repeats exactly, and runs at the machine's speed. Off by default.
    static void SetAwaitAnswers(bool on);
    static bool AwaitAnswers();
    // The game is asked to stop: a Poll that awaits answers returns at its next look (within 50 ms)
    // and no later one waits, so that a stop is not held up by a server that does not answer. Safe
    // to call from a signal handler or another thread; Reset clears it.
    static void StopAwaiting();
    // Transfers sent and not yet finished.
    static size_t RunningCount();
    // Aborts every running transfer, closes the connections kept open for reuse and ends the
    // awaiting of answers (shutdown and tests); the next send starts afresh.
    static void Reset();

private:
    friend class HttpTransfer;

    // Hands a prepared transfer to the multi handle; false with the reason when it refuses.
    static bool Add(std::shared_ptr<HttpTransfer> transfer, std::string& failure);
    // Takes a running transfer off the multi handle and out of the running list.
    static void Remove(HttpTransfer& transfer);
    // Sends and receives what the sockets allow, then finishes the transfers that ended.
    static void PerformAndFinish();
};

} // namespace engine
