// One HTTP transfer (GET, or POST of a form) sent through the engine's HTTP facility and polled to its end.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/net/HttpForm.h"

struct curl_slist;

namespace engine {

// Made, given its headers and time-out, then sent; Http::Poll() moves it on once a frame until it is
// done. Main thread only. Dropping the last handle of a running transfer aborts it at the next poll.
class HttpTransfer : public std::enable_shared_from_this<HttpTransfer> {
public:
    enum class Method { Get, Post };
    enum class Result {
        InProgress,      // not sent yet, or running
        Success,         // an answer with a status below 400
        ConnectionError, // nothing usable came back (refused, reset, offline, bad address)
        ProtocolError,   // an answer with a status of 400 or more; its body is kept
        TimedOut,        // the time-out ended it
        Aborted,
    };

    static constexpr float DefaultTimeoutSeconds = 30.0f;
    // The error text of a transfer sent while the network is not reachable.
    static constexpr std::string_view NotReachableError = "NotReachable";

    static std::shared_ptr<HttpTransfer> Get(std::string url);
    // The body is the form's encoding, the headers start with the form's own.
    static std::shared_ptr<HttpTransfer> Post(std::string url, const HttpForm& form);

    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer();

    const std::string& Url() const { return url; }
    Method GetMethod() const { return method; }
    const std::string& RequestBody() const { return requestBody; }
    const HttpHeaders& RequestHeaders() const { return requestHeaders; }

    // Adds a header or replaces the value of one of the same name (names compare without letter
    // case). False, changing nothing, for a name that is empty or not a header token, for a value
    // holding CR, LF or NUL, or once the transfer has been sent.
    bool SetRequestHeader(std::string_view name, std::string_view value);
    // Seconds from the send after which a transfer still running ends as TimedOut. Values that are
    // not positive and finite are ignored. Only before the send.
    void SetTimeout(float seconds);
    float Timeout() const { return timeoutSeconds; }

    // Starts the transfer. While the network is NotReachable it ends at once as a ConnectionError
    // with the error text "NotReachable" and nothing is sent. False when it did not start (offline,
    // already sent, or the transport refused it; the transfer is then done with an error).
    bool Send();
    // Ends a running transfer as Aborted; nothing once it is done.
    void Abort();

    bool IsSent() const { return sent; }
    bool IsDone() const { return result != Result::InProgress; }
    Result GetResult() const { return result; }
    // Empty while running and after a success; otherwise what went wrong (the transport's own text,
    // or "404 Not Found" and the like for an error status).
    const std::string& Error() const { return error; }
    // The last HTTP status received; 0 when no answer came.
    int ResponseCode() const { return responseCode; }
    const std::string& Text() const { return body; }
    std::span<const uint8_t> Bytes() const
    {
        return {reinterpret_cast<const uint8_t*>(body.data()), body.size()};
    }
    // Received and sent shares, 0 to 1: the bytes so far over the announced size (0 while the size is
    // unknown); 1 once the transfer ended with an answer.
    float Progress() const;
    float UploadProgress() const;
    uint64_t DownloadedBytes() const { return downloaded; }

private:
    friend class Http;
    friend struct HttpCallbacks;

    HttpTransfer(Method method, std::string url);

    void Finish(Result outcome, std::string text);
    // Reads the outcome of a transfer the transport has ended (a CURLcode) and frees its handles.
    void Complete(int transportCode);
    // Frees the transport's handles; the caller has taken the transfer off the multi handle.
    void ReleaseHandles();

    Method method;
    std::string url;
    std::string requestBody;
    HttpHeaders requestHeaders;
    float timeoutSeconds = DefaultTimeoutSeconds;

    bool sent = false;
    Result result = Result::InProgress;
    std::string error;
    int responseCode = 0;
    std::string statusReason; // reason phrase of the last status line
    std::string body;
    uint64_t downloaded = 0;
    uint64_t downloadTotal = 0;
    uint64_t uploaded = 0;
    uint64_t uploadTotal = 0;

    void* easy = nullptr; // the transport's handle while running
    curl_slist* headerList = nullptr;
    std::unique_ptr<char[]> errorBuffer;
};

} // namespace engine
