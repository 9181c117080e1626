// HttpSystem: the queue routine, one pass a frame, and the user info pair.
#include "server/http/HttpSystem.h"

#include "platform/device/ConnectivityManager.h"
#include "platform/net/Network.h"
#include "server/http/HttpRequest.h"

namespace kingdom {

void HttpSystem::Awake()
{
    StartHttpQueue();
}

void HttpSystem::OnApplicationQuit()
{
    enableHttpQueue = false;
}

bool HttpSystem::IsReachable()
{
    if (engine::Network::Reachability() == engine::NetworkReachability::NotReachable) {
        return false;
    }
    const auto connected = engine::ConnectivityManager::IsConnected();
    return !connected.Failed() && connected.value;
}

bool HttpSystem::IsWiFi()
{
    return engine::Network::Reachability() == engine::NetworkReachability::ReachableViaLocalAreaNetwork;
}

void HttpSystem::AddHttpQueue(std::shared_ptr<HttpRequest> request)
{
    listHttpReq.push_back(std::move(request));
}

void HttpSystem::StartHttpQueue()
{
    if (enableHttpQueue) {
        return;
    }
    enableHttpQueue = true;
    listHttpReq.clear();
    StartCoroutine(httpQueue());
}

void HttpSystem::StopHttpQueue()
{
    enableHttpQueue = false;
}

void HttpSystem::UpdateUserInfoPair(std::optional<std::string> uid, std::optional<std::string> pas)
{
    user_number = std::move(uid);
    crypt_key = std::move(pas);
}

engine::Routine HttpSystem::httpQueue()
{
    while (enableHttpQueue) {
        if (!listHttpReq.empty()) {
            const auto& head = listHttpReq.front();
            if (!head || head->IsFinished()) {
                listHttpReq.pop_front();
            }
            // An idle head is sent from here once the request base and its transport exist; until
            // then it waits at the head of the queue.
        }
        co_await engine::NextFrame{};
    }
    std::erase_if(listHttpReq, [](const std::shared_ptr<HttpRequest>& r) {
        return !r || r->Condition() != HttpRequest::ReqCondition::Wait;
    });
}

} // namespace kingdom
