// The multi handle, the list of running transfers and the per-frame poll that finishes them.
#include "platform/net/Http.h"

#include <algorithm>
#include <atomic>
#include <curl/curl.h>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/net/HttpTransfer.h"

namespace engine {

namespace {

struct HttpState {
    CURLM* multi = nullptr;
    // Holds each running transfer alive; a transfer whose only holder is this list was abandoned.
    std::vector<std::shared_ptr<HttpTransfer>> running;
    bool awaitAnswers = false;

    // At exit: a transfer's own clean-up takes its handle off the multi handle first.
    ~HttpState()
    {
        running.clear();
        if (multi != nullptr) {
            curl_multi_cleanup(multi);
        }
    }
};

HttpState& httpState()
{
    static HttpState state;
    return state;
}

// Set by a stop request, which may come from a signal handler: lock-free, so safe there.
std::atomic<bool> awaitingStopped{false};
static_assert(std::atomic<bool>::is_always_lock_free);

} // namespace

// Sends and receives what the sockets allow, then finishes the transfers that ended.
void Http::PerformAndFinish()
{
    HttpState& s = httpState();
    int stillRunning = 0;
    const CURLMcode code = curl_multi_perform(s.multi, &stillRunning);
    if (code != CURLM_OK) {
        Debug::LogError(std::string("HTTP poll failed: ") + curl_multi_strerror(code));
    }
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(s.multi, &queued)) {
        if (msg->msg != CURLMSG_DONE) {
            continue;
        }
        CURL* easy = msg->easy_handle;
        const CURLcode result = msg->data.result;
        auto it = std::find_if(s.running.begin(), s.running.end(),
                               [&](const std::shared_ptr<HttpTransfer>& t) { return t->easy == easy; });
        curl_multi_remove_handle(s.multi, easy);
        if (it == s.running.end()) {
            continue; // every handle on the multi handle belongs to a listed transfer
        }
        std::shared_ptr<HttpTransfer> done = std::move(*it);
        s.running.erase(it);
        done->Complete(result);
    }
}

bool Http::Add(std::shared_ptr<HttpTransfer> transfer, std::string& failure)
{
    HttpState& s = httpState();
    if (s.multi == nullptr) {
        s.multi = curl_multi_init();
        if (s.multi == nullptr) {
            failure = "the HTTP facility could not start";
            return false;
        }
    }
    const CURLMcode code = curl_multi_add_handle(s.multi, static_cast<CURL*>(transfer->easy));
    if (code != CURLM_OK) {
        failure = curl_multi_strerror(code);
        return false;
    }
    s.running.push_back(std::move(transfer));
    return true;
}

void Http::Remove(HttpTransfer& transfer)
{
    HttpState& s = httpState();
    if (s.multi != nullptr && transfer.easy != nullptr) {
        curl_multi_remove_handle(s.multi, static_cast<CURL*>(transfer.easy));
    }
    std::erase_if(s.running, [&](const std::shared_ptr<HttpTransfer>& t) { return t.get() == &transfer; });
}

void Http::Poll()
{
    HttpState& s = httpState();
    if (s.running.empty()) {
        return;
    }
    // Nobody waits for these any more.
    std::vector<std::shared_ptr<HttpTransfer>> abandoned;
    for (const auto& t : s.running) {
        if (t.use_count() == 1) {
            abandoned.push_back(t);
        }
    }
    for (const auto& t : abandoned) {
        t->Abort();
    }

    PerformAndFinish();
    while (s.awaitAnswers && !awaitingStopped.load() && !s.running.empty()) {
        // Sleeps until a socket is ready or 50 ms pass; each transfer's own time-out bounds the wait.
        curl_multi_poll(s.multi, nullptr, 0, 50, nullptr);
        PerformAndFinish();
    }
}

void Http::SetAwaitAnswers(bool on) { httpState().awaitAnswers = on; }

bool Http::AwaitAnswers() { return httpState().awaitAnswers; }

void Http::StopAwaiting() { awaitingStopped.store(true); }

size_t Http::RunningCount() { return httpState().running.size(); }

void Http::Reset()
{
    HttpState& s = httpState();
    s.awaitAnswers = false;
    awaitingStopped.store(false);
    const std::vector<std::shared_ptr<HttpTransfer>> all = s.running;
    for (const auto& t : all) {
        t->Abort();
    }
    if (s.multi != nullptr) {
        curl_multi_cleanup(s.multi);
        s.multi = nullptr;
    }
}

} // namespace engine
