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
    // Transfers sent and not yet finished.
    static size_t RunningCount();
    // Aborts every running transfer and closes the connections kept open for reuse (shutdown and
    // tests); the next send starts afresh.
    static void Reset();

private:
    friend class HttpTransfer;

    // Hands a prepared transfer to the multi handle; false with the reason when it refuses.
    static bool Add(std::shared_ptr<HttpTransfer> transfer, std::string& failure);
    // Takes a running transfer off the multi handle and out of the running list.
    static void Remove(HttpTransfer& transfer);
};

} // namespace engine
