// A test HTTP server on 127.0.0.1 and a free port, run in its own thread.
#pragma once

#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>

namespace kingdom::testing {

// Routes are added through Server() before Start(); Stop() (or the destructor) stops the server and
// joins its thread. Call Stop() before the data the handlers use goes away.
class LoopbackServer {
public:
    LoopbackServer() = default;
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer() { Stop(); }

    // Binds to a free port and waits (at most five seconds) until the server accepts; false when it
    // could not bind or did not come up.
    bool Start()
    {
        port = server.bind_to_any_port("127.0.0.1");
        if (port <= 0) {
            return false;
        }
        thread = std::thread([this] { server.listen_after_bind(); });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!server.is_running() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return server.is_running();
    }

    void Stop()
    {
        server.stop();
        if (thread.joinable()) {
            thread.join();
        }
    }

    int Port() const { return port; }
    // "http://127.0.0.1:<port>/"
    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }
    httplib::Server& Server() { return server; }

private:
    httplib::Server server;
    std::thread thread;
    int port = 0;
};

} // namespace kingdom::testing
