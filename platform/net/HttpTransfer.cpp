// A transfer's set-up on a libcurl easy handle, its header checks and the reading of its outcome.
#include "platform/net/HttpTransfer.h"

#include <algorithm>
#include <cmath>
#include <curl/curl.h>
#include <mutex>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/net/Http.h"
#include "platform/net/Network.h"

namespace engine {

namespace {

// Carries one request through libcurl. Get or Post builds the transfer, Send turns its settings
// into an easy handle and gives it to Http, and the callbacks fill in body, reason and byte counts
// while Http polls. The end comes through Complete, Abort or a failed Send, and each of them calls
// Finish to record the outcome. A handle must leave the multi handle before ReleaseHandles frees
// it. Transfers share one list of servers already reported as failing, which decides how loudly
// Finish logs.
void GlobalInit()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool IsTokenChar(unsigned char c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
        return true;
    }
    return std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

// Lowers ASCII letters by hand, so the result does not depend on the locale: "Content-Type" equals
// "content-type".
bool SameName(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

// "scheme://host:port" of an address (the whole text when it has no path).
std::string ServerOf(const std::string& url)
{
    const size_t scheme = url.find("://");
    const size_t path = scheme == std::string::npos ? std::string::npos : url.find('/', scheme + 3);
    return path == std::string::npos ? url : url.substr(0, path);
}

// The servers whose failure was told at error level since their last answer: a server that is down
// fails every transfer alike, and the first says it.
std::mutex toldMutex;
// Holds a server at most once, guarded by toldMutex; an answer removes it, so its next failure is
// again a first one.
std::vector<std::string> toldServers;

// True the first time since the server last answered.
bool FirstFailureOf(const std::string& server)
{
    std::lock_guard lock(toldMutex);
    if (std::find(toldServers.begin(), toldServers.end(), server) != toldServers.end()) {
        return false;
    }
    toldServers.push_back(server);
    return true;
}

void ServerAnswered(const std::string& server)
{
    std::lock_guard lock(toldMutex);
    std::erase(toldServers, server);
}

// Works in double because large byte counts lose digits in float, and caps at 1: 512 of 2048 gives
// 0.25, 3000 of 2048 gives 1.
float Share(uint64_t done, uint64_t total)
{
    if (total == 0) {
        return 0.0f;
    }
    return done >= total ? 1.0f : static_cast<float>(static_cast<double>(done) / static_cast<double>(total));
}

} // namespace

// The transport's callbacks; they run inside curl_multi_perform on the polling thread.
struct HttpCallbacks {
    static size_t Write(char* data, size_t size, size_t count, void* user)
    {
        auto* t = static_cast<HttpTransfer*>(user);
        t->body.append(data, size * count);
        // curl takes any other count than the one it passed as a write error and ends the
        // transfer.
        return size * count;
    }

    // Keeps the reason phrase of the last status line ("HTTP/1.1 404 Not Found").
    static size_t Header(char* data, size_t size, size_t count, void* user)
    {
        auto* t = static_cast<HttpTransfer*>(user);
        std::string_view line(data, size * count);
        // Redirects bring several status lines, and each one replaces the reason before it. In
        // "HTTP/1.1 404 Not Found" the spaces at 8 and 12 frame the code, leaving "Not Found"; a
        // line with no second space leaves the reason empty.
        if (line.starts_with("HTTP/")) {
            while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) {
                line.remove_suffix(1);
            }
            t->statusReason.clear();
            const size_t codeAt = line.find(' ');
            if (codeAt != std::string_view::npos) {
                const size_t reasonAt = line.find(' ', codeAt + 1);
                if (reasonAt != std::string_view::npos) {
                    t->statusReason = std::string(line.substr(reasonAt + 1));
                }
            }
        }
        return size * count;
    }

    static int Progress(void* user, curl_off_t dltotal, curl_off_t dlnow, curl_off_t ultotal, curl_off_t ulnow)
    {
        auto* t = static_cast<HttpTransfer*>(user);
        // A negative count would become a huge number in the unsigned cast, so it is raised to 0
        // first.
        t->downloadTotal = static_cast<uint64_t>(std::max<curl_off_t>(dltotal, 0));
        t->downloaded = static_cast<uint64_t>(std::max<curl_off_t>(dlnow, 0));
        t->uploadTotal = static_cast<uint64_t>(std::max<curl_off_t>(ultotal, 0));
        t->uploaded = static_cast<uint64_t>(std::max<curl_off_t>(ulnow, 0));
        // Anything but 0 could make curl abort the transfer.
        return 0;
    }

    // Reads the outcome from the handle; the caller has taken it off the multi handle.
    static void Complete(HttpTransfer& t, CURLcode code)
    {
        CURL* easy = t.easy;
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        t.responseCode = static_cast<int>(status);
        curl_off_t size = 0;
        if (curl_easy_getinfo(easy, CURLINFO_SIZE_DOWNLOAD_T, &size) == CURLE_OK && size >= 0) {
            t.downloaded = static_cast<uint64_t>(size);
        }
        // The buffer stays empty when curl has no details to add; the general text for the code
        // then stands in.
        std::string transportText = t.errorBuffer[0] != '\0' ? std::string(t.errorBuffer.get()) : curl_easy_strerror(code);
        // Must follow the getinfo calls, which read from the handle freed here.
        t.ReleaseHandles();

        if (code == CURLE_OK) {
            // An error status is still a completed transfer to curl, so the status decides: 404
            // with its reason gives "404 Not Found", without one just "404".
            if (status >= 400) {
                std::string text = std::to_string(status);
                if (!t.statusReason.empty()) {
                    text += " " + t.statusReason;
                }
                t.Finish(HttpTransfer::Result::ProtocolError, std::move(text));
            } else {
                t.Finish(HttpTransfer::Result::Success, {});
            }
        } else if (code == CURLE_OPERATION_TIMEDOUT) {
            t.Finish(HttpTransfer::Result::TimedOut, std::move(transportText));
        } else {
            // Takes every other curl code, such as a refused connection, a scheme that is not
            // allowed or too many redirects.
            t.Finish(HttpTransfer::Result::ConnectionError, std::move(transportText));
        }
    }
};

// Http calls this after taking the transfer off its running list, holding a reference of its own
// meanwhile. The int parameter keeps curl's types out of the header.
void HttpTransfer::Complete(int transportCode) { HttpCallbacks::Complete(*this, static_cast<CURLcode>(transportCode)); }

HttpTransfer::HttpTransfer(Method method, std::string url) : method(method), url(std::move(url)) {}

HttpTransfer::~HttpTransfer() { ReleaseHandles(); }

std::shared_ptr<HttpTransfer> HttpTransfer::Get(std::string url)
{
    // The constructor is private, so make_shared cannot reach it; shared ownership is required
    // because Send and Abort call shared_from_this.
    return std::shared_ptr<HttpTransfer>(new HttpTransfer(Method::Get, std::move(url)));
}

std::shared_ptr<HttpTransfer> HttpTransfer::Post(std::string url, const HttpForm& form)
{
    auto t = std::shared_ptr<HttpTransfer>(new HttpTransfer(Method::Post, std::move(url)));
    t->requestBody = form.Encode();
    for (const auto& [name, value] : form.Headers()) {
        // Going through the setter means a later "content-type" from the caller replaces this
        // value instead of adding a second header.
        t->SetRequestHeader(name, value);
    }
    return t;
}

bool HttpTransfer::SetRequestHeader(std::string_view name, std::string_view value)
{
    if (sent || name.empty()) {
        return false;
    }
    if (!std::all_of(name.begin(), name.end(), [](char c) { return IsTokenChar(static_cast<unsigned char>(c)); })) {
        return false;
    }
    // CR or LF would break the header line in two, and NUL would cut it short when passed on as a
    // C string. The length 3 keeps the NUL in the search set.
    if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) {
        return false;
    }
    for (auto& [existing, existingValue] : requestHeaders) {
        if (SameName(existing, name)) {
            existingValue = std::string(value);
            return true;
        }
    }
    requestHeaders.emplace_back(std::string(name), std::string(value));
    return true;
}

void HttpTransfer::SetTimeout(float seconds)
{
    // NaN and infinity have no millisecond value for Send to compute.
    if (!sent && std::isfinite(seconds) && seconds > 0.0f) {
        timeoutSeconds = seconds;
    }
}

bool HttpTransfer::Send()
{
    if (sent) {
        return false;
    }
    // Set before the first way to fail, so a failed transfer cannot be sent again and its headers
    // and time-out are fixed from here on.
    sent = true;
    if (Network::Reachability() == NetworkReachability::NotReachable) {
        Finish(Result::ConnectionError, std::string(NotReachableError));
        return false;
    }
    GlobalInit();
    easy = curl_easy_init();
    if (easy == nullptr) {
        Finish(Result::ConnectionError, "the transfer could not be created");
        return false;
    }
    // curl writes here for as long as the handle lives, so the transfer owns the buffer; the
    // leading NUL marks it as unwritten for Complete.
    errorBuffer = std::make_unique<char[]>(CURL_ERROR_SIZE);
    errorBuffer[0] = '\0';

    // A header without a value goes out as "Name;"; "Expect:" keeps curl from waiting for a
    // "100 Continue" before a larger body.
    bool listOk = true;
    for (const auto& [name, value] : requestHeaders) {
        // curl reads "Name:" with nothing behind it as an order to drop that header, hence the
        // semicolon form.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        curl_slist* grown = curl_slist_append(headerList, line.c_str());
        listOk = listOk && grown != nullptr;
        // A failed append returns null but leaves the old list intact; keeping its pointer lets
        // ReleaseHandles free it.
        headerList = grown != nullptr ? grown : headerList;
    }
    if (curl_slist* grown = curl_slist_append(headerList, "Expect:")) {
        headerList = grown;
    } else {
        listOk = false;
    }

    // 30 s becomes 30000 ms. 0.0001 s rounds to 0, which curl takes as no time-out at all, so the
    // least is 1.
    const long timeoutMs = std::max(1L, static_cast<long>(std::lround(static_cast<double>(timeoutSeconds) * 1000.0)));
    CURL* h = easy;
    // The first refused option skips the rest, and one check below handles them all.
    bool ok = listOk;
    ok = ok && curl_easy_setopt(h, CURLOPT_URL, url.c_str()) == CURLE_OK;
    ok = ok && curl_easy_setopt(h, CURLOPT_PRIVATE, this) == CURLE_OK;
    ok = ok && curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorBuffer.get()) == CURLE_OK;
    // Keeps curl from using signals for its time-outs, which would affect the whole process.
    ok = ok && curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
    ok = ok && curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, timeoutMs) == CURLE_OK;
    ok = ok && curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
    ok = ok && curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK;
    ok = ok && curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK;
    ok = ok && curl_easy_setopt(h, CURLOPT_MAXREDIRS, 10L) == CURLE_OK;
    ok = ok && curl_easy_setopt(h, CURLOPT_HTTPHEADER, headerList) == CURLE_OK;
    ok = ok && curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &HttpCallbacks::Write) == CURLE_OK;
    ok = ok && curl_easy_setopt(h, CURLOPT_WRITEDATA, this) == CURLE_OK;
    ok = ok && curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &HttpCallbacks::Header) == CURLE_OK;
    ok = ok && curl_easy_setopt(h, CURLOPT_HEADERDATA, this) == CURLE_OK;
    ok = ok && curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &HttpCallbacks::Progress) == CURLE_OK;
    ok = ok && curl_easy_setopt(h, CURLOPT_XFERINFODATA, this) == CURLE_OK;
    // curl calls the progress function only with this switched off.
    ok = ok && curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L) == CURLE_OK;
    if (method == Method::Post) {
        ok = ok && curl_easy_setopt(h, CURLOPT_POST, 1L) == CURLE_OK;
        ok = ok && curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(requestBody.size())) == CURLE_OK;
        // curl keeps the pointer and does not copy the body, so requestBody must stay unchanged
        // until the handle is freed.
        ok = ok && curl_easy_setopt(h, CURLOPT_POSTFIELDS, requestBody.c_str()) == CURLE_OK;
    } else {
        ok = ok && curl_easy_setopt(h, CURLOPT_HTTPGET, 1L) == CURLE_OK;
    }
    if (!ok) {
        // The handle has not joined the multi handle yet, so it can be freed directly.
        ReleaseHandles();
        Finish(Result::ConnectionError, "the transfer could not be set up");
        return false;
    }
    std::string failure;
    // The reference in the running list keeps this object alive while curl holds raw pointers to
    // it.
    if (!Http::Add(shared_from_this(), failure)) {
        ReleaseHandles();
        Finish(Result::ConnectionError, std::move(failure));
        return false;
    }
    return true;
}

void HttpTransfer::Abort()
{
    // A finished transfer keeps its outcome, and an unsent one stays InProgress and can still be
    // sent.
    if (IsDone() || !sent) {
        return;
    }
    auto self = shared_from_this(); // the running list may hold the last other reference
    // Needs the easy handle to detach it, so it comes before the release.
    Http::Remove(*this);
    ReleaseHandles();
    Finish(Result::Aborted, "Request aborted");
}

float HttpTransfer::Progress() const
{
    // An answer without an announced size would otherwise stay at 0 after its end.
    if (result == Result::Success || result == Result::ProtocolError) {
        return 1.0f;
    }
    return Share(downloaded, downloadTotal);
}

float HttpTransfer::UploadProgress() const
{
    if (result == Result::Success || result == Result::ProtocolError) {
        return 1.0f;
    }
    return Share(uploaded, uploadTotal);
}

void HttpTransfer::Finish(Result outcome, std::string text)
{
    // From here on IsDone() is true.
    result = outcome;
    error = std::move(text);
    // A server that cannot be reached (refused, unknown host, bad address, no answer in time) is
    // told with its address and cause, at error level once until it answers again; an offline
    // device is not the server's fault.
    if ((outcome == Result::ConnectionError || outcome == Result::TimedOut) && error != NotReachableError) {
        const std::string line = "HTTP: the server at '" + url + "' cannot be reached: " + error;
        if (FirstFailureOf(ServerOf(url))) {
            Debug::LogError(line);
        } else {
            Debug::Log(line);
        }
    } else if (outcome == Result::Success || outcome == Result::ProtocolError) {
        // A 500 counts as an answer too, while an abort says nothing about the server and leaves
        // the list as it is.
        ServerAnswered(ServerOf(url));
    }
}

void HttpTransfer::ReleaseHandles()
{
    // The easy handle refers to the header list, so it goes first. Nulling both pointers makes a
    // second call, such as the destructor's, do nothing.
    if (easy != nullptr) {
        curl_easy_cleanup(static_cast<CURL*>(easy));
        easy = nullptr;
    }
    if (headerList != nullptr) {
        curl_slist_free_all(headerList);
        headerList = nullptr;
    }
}

} // namespace engine
