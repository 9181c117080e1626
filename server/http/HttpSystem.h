// HttpSystem: the request queue on the persistent game-system object, its user info pair and network reachability.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"

namespace engine {
class HttpTransfer;
}

namespace kingdom {

class HttpRequest;

// One request is sent at a time, in the order the requests were queued: a request's answer is
// handled, the next frame it leaves the queue, and the frame after that the next one starts.
// The transfers go through the engine's HTTP facility, polled once a frame by an HttpPoller on
// the same scene object (added at creation when the object has none, as is the ServerSaveRetry
// that sends a failed server save again).
class HttpSystem : public engine::Component {
public:
    static constexpr std::string_view key_content_type = "Content-Type";
    static constexpr std::string_view key_content_value = "application/x-www-form-urlencoded";
    static constexpr std::string_view key_user_agent_type = "X-VESSGARD";
    static constexpr std::string_view key_user_agent_value = "VessgardApplication";
    static constexpr std::string_view key_request_arg = "acc";
    static constexpr std::string_view key_lang_arg = "lang";
    // A transfer still running after this many seconds ends the request like a transport failure.
    static constexpr float TransferTimeoutSeconds = 30.0f;
    // The time-out of the transfers sent from now on (tests shorten it); back to the default with
    // TransferTimeoutSeconds.
    static void SetTransferTimeout(float seconds) { transferTimeout = seconds; }
    static float TransferTimeout() { return transferTimeout; }

    std::string_view TypeName() const override { return "HttpSystem"; }

    // Appends the request at the end of the queue.
    void AddHttpQueue(std::shared_ptr<HttpRequest> request);
    // Keeps the request aside while the network is unreachable; it joins the end of the queue in
    // the first pass that finds the network back (a writing request that could not be sent).
    void AddHttpQueueWhenReachable(std::shared_ptr<HttpRequest> request);
    // Starts the queue routine unless it already runs (it starts with the component).
    void StartHttpQueue();
    // Stops the queue: at its next pass the routine drops every request not being sent and ends.
    void StopHttpQueue();
    bool IsEnableHttpQueue() const { return enableHttpQueue; }

    // The queue holds a request (a finished one counts until the routine removes it).
    bool IsCommunication() const { return !listHttpReq.empty(); }
    size_t QueueCount() const { return listHttpReq.size(); }
    // Requests waiting aside for the network.
    size_t WaitingForNetworkCount() const { return waitReachable.size(); }

    // The engine reports some network reachability and the device's connectivity test says it
    // is connected.
    static bool IsReachable();
    // The engine reports reachability through a local area network.
    static bool IsWiFi();

    const std::optional<std::string>& UserNumberOnServer() const { return user_number; }
    const std::optional<std::string>& CryptKeyOnServer() const { return crypt_key; }
    void UpdateUserInfoPair(std::optional<std::string> uid, std::optional<std::string> pas);

    // The POST of a request as the queue builds it: marks it Wait; offline it tells the request
    // that nothing was sent and gives null. Exposed for tests of the wire form.
    std::shared_ptr<engine::HttpTransfer> connectWWW(HttpRequest& request);

protected:
    void Awake() override;
    void OnApplicationQuit() override;

private:
    engine::Routine httpQueue();
    engine::Routine httpConnect(std::shared_ptr<HttpRequest> request);
    void finishWWW(engine::HttpTransfer& transfer, HttpRequest& request);

    static inline float transferTimeout = TransferTimeoutSeconds;
    bool enableHttpQueue = false;
    std::deque<std::shared_ptr<HttpRequest>> listHttpReq;
    std::vector<std::shared_ptr<HttpRequest>> waitReachable;
    std::optional<std::string> user_number;
    std::optional<std::string> crypt_key;
};

} // namespace kingdom
