// HttpSystem: the request queue on the persistent game-system object, its user info pair and network reachability.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"

namespace kingdom {

class HttpRequest;

class HttpSystem : public engine::Component {
public:
    std::string_view TypeName() const override { return "HttpSystem"; }

    // Appends the request at the end of the queue.
    void AddHttpQueue(std::shared_ptr<HttpRequest> request);
    // Starts the queue routine unless it already runs (it starts with the component).
    void StartHttpQueue();
    // Stops the queue: at its next pass the routine drops every request not being sent and ends.
    void StopHttpQueue();
    bool IsEnableHttpQueue() const { return enableHttpQueue; }

    // The queue holds a request (a finished one counts until the routine removes it).
    bool IsCommunication() const { return !listHttpReq.empty(); }
    size_t QueueCount() const { return listHttpReq.size(); }

    // The engine reports some network reachability and the device's connectivity test says it
    // is connected (a failing test counts as not connected).
    static bool IsReachable();
    // The engine reports reachability through a local area network.
    static bool IsWiFi();

    const std::optional<std::string>& UserNumberOnServer() const { return user_number; }
    const std::optional<std::string>& CryptKeyOnServer() const { return crypt_key; }
    void UpdateUserInfoPair(std::optional<std::string> uid, std::optional<std::string> pas);

protected:
    void Awake() override;
    void OnApplicationQuit() override;

private:
    engine::Routine httpQueue();

    bool enableHttpQueue = false;
    std::deque<std::shared_ptr<HttpRequest>> listHttpReq;
    std::optional<std::string> user_number;
    std::optional<std::string> crypt_key;
};

} // namespace kingdom
