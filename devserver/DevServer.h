// DevServer: the development game server: a loopback HTTP server that speaks the game's request envelope.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/codec/Json.h"
#include "devserver/DevServerState.h"
#include "devserver/ScriptRegistry.h"

namespace httplib {
class Server;
}

namespace kingdom::devserver {

struct DevServerOptions {
    std::string host = "127.0.0.1";
    int port = 0;              // 0: any free port
    // Empty: everything in memory only. Otherwise the accounts, their user tables and the server
    // copies of their world saves are kept there (a restart knows them), and so are the master
    // tables ("<dataDir>/master", filled with the shipped tables when it holds none).
    std::string dataDir;
    std::string settingsFile;  // empty: DevSettings::DefaultPath()
    // The folder of master tables to serve; empty: as dataDir says, or the shipped tables.
    std::string masterDir;
    // A save outage: the first this many world-save uploads ("save2.php") answer HTTP 500 before the
    // script runs (nothing is stored); the later ones are taken.
    int refusedSaves = 0;
    // Another event running: the sample event table "<name>" (SampleEventTableFolder()/<name>.json) is
    // served as the limited-event table; empty: the master folder's own.
    std::string eventTable;
    // The server's clock is the device clock of the process (engine::DeviceClock), as a seeded game
    // keeps it with its frames, so that the game and the server it embeds tell the same time.
    bool deviceClock = false;
};

// One call as the server received it, for tests.
struct ReceivedCall {
    std::string script;
    std::string acc;           // the form field as sent (Base64)
    std::string json;          // the deciphered parameters' text, fill removed; empty when undecodable
    engine::JsonValue params;  // the same, parsed (null when undecodable)
    std::string lang;
    std::string contentType;
    std::string customHeader;  // "X-VESSGARD"
    std::chrono::steady_clock::time_point at; // when the call arrived
};

// Scripts are POSTs to "/qpx04/<name>" with the form fields "acc" (Base64 of the Rijndael-256
// enciphered JSON parameters) and "lang"; requests without the header "X-VESSGARD:
// VessgardApplication" are refused (403). The answer is "." + Base64 of the enciphered JSON
// {"result", "info"} and a line feed, or a plain text a script chose. Scripts of the protocol's
// catalogue without a handler answer ServerCode::NotBuilt; other paths are 404.
//
// Handlers run on the server's threads one at a time, under the state lock. Register scripts and
// mount extra routes (HttpServer()) before Start.
class DevServer {
public:
    explicit DevServer(DevServerOptions options = {});
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // Reads the settings, binds and starts serving; false with Error() when it could not.
    bool Start();
    // Stops serving and waits for the server thread; also done by the destructor.
    void Stop();
    bool IsRunning() const;
    const std::string& Error() const { return error; }

    int Port() const { return port; }
    // "http://127.0.0.1:<port>/": the game's application (and asset) server base address.
    std::string BaseUrl() const;
    const DevServerOptions& Options() const { return options; }
    const std::string& DataDir() const { return options.dataDir; }

    // Adds or replaces a script (may be called while running).
    void Register(std::string script, ScriptAccess access, ScriptHandler handler);
    void Unregister(std::string_view script);
    // The underlying HTTP server, to mount further routes (asset bundles) before Start.
    httplib::Server& HttpServer();

    // Runs f with the state locked (after Start).
    template <class F>
    decltype(auto) WithState(F&& f)
    {
        std::lock_guard lock(mutex);
        return f(*state);
    }
    std::vector<ReceivedCall> Received() const;
    void ClearReceived();

    // The envelope, for tests and the scripts: the JSON text of an answer enciphered as the server
    // sends it, and the deciphered text of an "acc" field (nullopt when it does not decipher).
    std::string EncodeAnswer(const engine::JsonValue& answer) const;
    std::optional<std::string> DecodeAcc(const std::string& acc) const;

private:
    struct HttpHandler;
    // hostile: the switch of the script, when a test set one; the answer is already broken for
    // the kinds that break the body, the caller breaks the transport for the others.
    void handle(const std::string& script, const std::string& body, const std::string& contentType,
                const std::string& customHeader, int& status, std::string& answer,
                std::optional<HostileAnswer>& hostile, double& silenceSeconds);
    engine::JsonValue makeInfo(const ScriptReply& reply, const DevAccount* account) const;

    DevServerOptions options;
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    int port = 0;
    std::string error;
    // Why the options forbid a start (an event table that is not there); empty when they do not.
    std::string startRefusal;
    std::string cipherKey;

    mutable std::mutex mutex;
    std::unique_ptr<DevServerState> state;
    ScriptRegistry scripts;
    std::vector<ReceivedCall> received;
};

} // namespace kingdom::devserver
