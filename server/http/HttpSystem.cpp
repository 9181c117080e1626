// HttpSystem: the queue routine, one pass a frame, the send routine and the POST it builds, and the user info pair.
#include "server/http/HttpSystem.h"

#include <nlohmann/json.hpp>

#include "core/storage/Cipher.h"
#include "platform/codec/Json.h"
#include "platform/engine/GameObject.h"
#include "platform/net/HttpForm.h"
#include "platform/net/HttpPoller.h"
#include "platform/net/HttpTransfer.h"
#include "platform/net/Network.h"
#include "server/device/UuidPlugin.h"
#include "server/http/HttpRequest.h"
#include "server/world/ServerSaveRetry.h"

namespace kingdom {

void HttpSystem::Awake()
{
    if (!GetGameObject().GetComponent<engine::HttpPoller>()) {
        GetGameObject().AddComponent<engine::HttpPoller>();
    }
    if (!GetGameObject().GetComponent<ServerSaveRetry>()) {
        GetGameObject().AddComponent<ServerSaveRetry>();
    }
    StartHttpQueue();
}

void HttpSystem::OnApplicationQuit()
{
    // Only clears the flag; the routine sees it at its next pass and ends there.
    enableHttpQueue = false;
}

bool HttpSystem::IsReachable()
{
    // The device test is asked only when the engine reports a network, as the && stops at a false
    // left side.
    return engine::Network::Reachability() != engine::NetworkReachability::NotReachable &&
           UuidPlugin::IsConnectingToInternetForAndroid();
}

bool HttpSystem::IsWiFi()
{
    return engine::Network::Reachability() == engine::NetworkReachability::ReachableViaLocalAreaNetwork;
}

void HttpSystem::AddHttpQueue(std::shared_ptr<HttpRequest> request)
{
    // A null request is accepted here; the routine drops it when it reaches the head.
    listHttpReq.push_back(std::move(request));
}

void HttpSystem::AddHttpQueueWhenReachable(std::shared_ptr<HttpRequest> request)
{
    if (request) {
        waitReachable.push_back(std::move(request));
    }
}

void HttpSystem::StartHttpQueue()
{
    // A second call while the queue runs must not go on, or it would clear the waiting requests
    // and start a second routine on the same list.
    if (enableHttpQueue) {
        return;
    }
    // Set before the routine starts, because its loop ends as soon as it finds the flag false.
    enableHttpQueue = true;
    listHttpReq.clear();
    waitReachable.clear();
    StartCoroutine(httpQueue());
}

void HttpSystem::StopHttpQueue()
{
    enableHttpQueue = false;
}

void HttpSystem::UpdateUserInfoPair(std::optional<std::string> uid, std::optional<std::string> pas)
{
    // Both halves are replaced together, and an empty value clears its half.
    user_number = std::move(uid);
    crypt_key = std::move(pas);
}

engine::Routine HttpSystem::httpQueue()
{
    while (enableHttpQueue) {
        if (!waitReachable.empty() && IsReachable()) {
            for (auto& request : waitReachable) {
                listHttpReq.push_back(std::move(request));
            }
            waitReachable.clear();
        }
        if (!listHttpReq.empty()) {
            std::shared_ptr<HttpRequest> head = listHttpReq.front();
            // A finished head is only removed in this pass; its successor is looked at after the
            // next frame.
            if (!head || head->IsFinished()) {
                listHttpReq.pop_front();
            } else if (head->Condition() == HttpRequest::ReqCondition::Idle) {
                // The routine is suspended here until the answer has been handled, which is what
                // keeps it to one request at a time.
                co_await httpConnect(std::move(head));
            }
        }
        co_await engine::NextFrame{};
    }
    std::erase_if(listHttpReq, [](const std::shared_ptr<HttpRequest>& r) {
        return !r || r->Condition() != HttpRequest::ReqCondition::Wait;
    });
    waitReachable.clear();
}

// Takes the request by value so that it stays alive across the suspension, whatever happens to the
// list meanwhile.
engine::Routine HttpSystem::httpConnect(std::shared_ptr<HttpRequest> request)
{
    std::shared_ptr<engine::HttpTransfer> transfer = connectWWW(*request);
    // No transfer means that connectWWW has already given the request its failure, so nothing is
    // left to report.
    if (!transfer) {
        co_return;
    }
    if (!enableHttpQueue) {
        co_return;
    }
    transfer->Send();
    co_await engine::WaitUntil{[&transfer] { return transfer->IsDone(); }};
    finishWWW(*transfer, *request);
}

std::shared_ptr<engine::HttpTransfer> HttpSystem::connectWWW(HttpRequest& request)
{
    request.condition = HttpRequest::ReqCondition::Wait;
    if (!IsReachable()) {
        request.Parse(std::nullopt);
        return nullptr;
    }

    // A reference to the request's own parameters: the new key and the removal of the save text
    // below both stay in the request.
    RequestParams& params = request.postParam;
    if (params.contains("user_id") && params.contains("crypt_key")) {
        // Always the newest key: answers roll it while a request waits in the queue.
        params["crypt_key"] = crypt_key;
    }
    // The ordered type keeps the order of the parameters; plain nlohmann::json would sort the
    // keys.
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    for (const auto& [key, value] : params) {
        if (value) {
            body[key] = *value;
        } else {
            body[key] = nullptr;
        }
    }
    // Must come before the erase below, or the save text would be missing from what is sent.
    const std::string jsonText = engine::Json::Dump(body);
    // The save text is large and already in the body.
    params.erase("savedata");

    const std::optional<std::string> acc = Cipher::EncryptRJ256(jsonText);
    if (!acc) {
        request.Parse(HttpRequest::Answer{"the request could not be enciphered", {}});
        return nullptr;
    }
    engine::HttpForm form;
    // All parameters travel inside this one enciphered field; only the language is sent beside it
    // in the clear.
    form.AddField(std::string(key_request_arg), *acc);
    form.AddField(std::string(key_lang_arg), std::string(HttpRequest::LanguageValue));
    auto transfer = engine::HttpTransfer::Post(request.Url(), form);
    transfer->SetRequestHeader(key_content_type, key_content_value);
    transfer->SetRequestHeader(key_user_agent_type, key_user_agent_value);
    // The value is read as the transfer is built, so a later SetTransferTimeout does not change
    // this one.
    transfer->SetTimeout(transferTimeout);
    return transfer;
}

void HttpSystem::finishWWW(engine::HttpTransfer& transfer, HttpRequest& request)
{
    HttpRequest::Answer answer;
    if (transfer.GetResult() != engine::HttpTransfer::Result::Success) {
        // The error must never be empty on a failure, so a transport without a text of its own
        // gets a general one. On success it stays unset.
        answer.error = transfer.Error().empty() ? std::string("transfer failed") : transfer.Error();
    }
    // The body is handed over after a failure too, beside the error.
    answer.text = transfer.Text();
    request.Parse(answer);
}

} // namespace kingdom
