// HttpRequest: the base of every call to the game server: parameters, state, the decoded answer and the owner's callbacks.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "core/util/EnumTable.h"
#include "server/http/RequestParams.h"

namespace kingdom {

// One request is one call of one server script. A kind derives from it, names its script (File),
// builds its parameters in its constructor and handles a good or a failed answer in success() and
// error(). Requests are made with Make<Kind>(...), which queues them on the game-system object's
// request queue (HttpSystem) once the whole construction has finished; the queue sends them one at
// a time and hands each answer back to Parse. Main thread only.
class HttpRequest {
public:
#define KINGDOM_HTTP_REQ_CONDITION(X) X(Idle, 0) X(Wait, 1) X(Done, 2) X(Error, 3)
    KINGDOM_ENUM_IN_CLASS(ReqCondition, int32_t, KINGDOM_HTTP_REQ_CONDITION)
#undef KINGDOM_HTTP_REQ_CONDITION
#define KINGDOM_HTTP_SERVICE_TYPE(X) X(Maintenance, 0) X(Pending, 1) X(Release, 2)
    KINGDOM_ENUM_IN_CLASS(ServiceType, int32_t, KINGDOM_HTTP_SERVICE_TYPE)
#undef KINGDOM_HTTP_SERVICE_TYPE
#define KINGDOM_HTTP_RES_CACHE_FLAG(X) X(cacheEnable, 0) X(cacheDisable, 1)
    KINGDOM_ENUM_IN_CLASS(resCacheFlag, int32_t, KINGDOM_HTTP_RES_CACHE_FLAG)
#undef KINGDOM_HTTP_RES_CACHE_FLAG
#define KINGDOM_HTTP_ENVIRONMENTS(X) X(CloudPublic, 0)
    KINGDOM_ENUM_IN_CLASS(Environments, int32_t, KINGDOM_HTTP_ENVIRONMENTS)
#undef KINGDOM_HTTP_ENVIRONMENTS

    using SuccessDelegate = std::function<void(HttpRequest*)>;
    using ErrorDelegate = std::function<void(HttpRequest*)>;
    // The decoded "result" object of an answer: nested objects stay objects, arrays stay arrays,
    // every other value is a JSON string (numbers and booleans as their JSON text).
    using JsonValue = nlohmann::ordered_json;

    // What the queue hands to Parse once a transfer has ended: the transport's error text (empty
    // when an answer came) and the body.
    struct Answer {
        std::string error;
        std::string text;
    };

    // ---- Class-wide constants ----
    static constexpr std::string_view LanguageValue = "en";
    static constexpr std::string_view key_head_json = "response[JSON]=";
    static constexpr std::string_view notReachableMsg = "NotReachable";
    // The server build stamps this client accepts.
    static constexpr std::array<std::string_view, 8> ok_server_ver = {
        "2610011724", "2610011547", "2609281811", "2609281746",
        "2608261645", "2608261347", "2605291058", "2605281924"};
    // The application server's folder of scripts, below the settings' base address.
    static constexpr std::string_view ServerPath = "qpx04/";

    // Result codes; every code but ErrorNone is an error, and so is any code the server chooses.
    static constexpr std::string_view ErrorNone = "Done.";
    static constexpr std::string_view ErrorNetwork = "Err:999";
    static constexpr std::string_view ErrorNoSysInfo = "Err:998";
    static constexpr std::string_view ErrorNotJson = "Err:997";
    static constexpr std::string_view ErrorMaintenance = "Err:996";

    // Keys of the answer envelope and of its "info" object.
    static constexpr std::string_view key_header_result = "result";
    static constexpr std::string_view key_header_info = "info";
    static constexpr std::string_view key_server_sys_ver = "$_sys_ver_$";
    static constexpr std::string_view key_server_sys_time = "$_sys_time_$";
    static constexpr std::string_view key_server_result = "$_sys_result_$";
    static constexpr std::string_view key_server_sys_refresh_mark = "$_sys_refresh_$";
    static constexpr std::string_view key_server_sys_ad_left = "$_sys_ad_left_$";
    static constexpr std::string_view key_server_cache = "$_sys_cache_$";
    static constexpr std::string_view key_server_service = "$_sys_service_$";
    // The first line of a plain answer that reports missing server data, and the marker of the
    // line that still carries the new user info pair.
    static constexpr std::string_view key_no_data = "no data";
    static constexpr std::string_view key_org_json = "org[utf8]=response[JSON]=";
    // The enciphered object file of a maintenance notice.
    static constexpr std::string_view fileNameMaintenance = "maintenance";

    // Makes a request of a kind and appends it to the request queue.
    template <class T, class... Args>
    static std::shared_ptr<T> Make(Args&&... args)
    {
        auto request = std::make_shared<T>(std::forward<Args>(args)...);
        Enqueue(request);
        return request;
    }
    // Appends a request to the game-system object's queue. Without a game-system object or queue
    // the request is not queued (it stays Idle) and the reason is logged.
    static void Enqueue(std::shared_ptr<HttpRequest> request);

    // The parameters become the request's; "$_sys_ver_$" is set to the app version.
    HttpRequest(RequestParams param, SuccessDelegate successDelegate, ErrorDelegate errorDelegate);
    virtual ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    // The script file name; every kind supplies one.
    virtual std::string_view File() const { return {}; }

    // ---- Queries ----
    ReqCondition Condition() const { return condition; }
    // The answer was handled (success or failure), or the request was not sent.
    bool IsFinished() const { return condition == ReqCondition::Done || condition == ReqCondition::Error; }
    // Finished with a result code other than "Done.", or failed by the kind after the answer.
    bool IsError() const;
    // The answer (or the failure) meant maintenance or an unsupported server version, or
    // communication is disabled since a change to the maintenance or version-up scene.
    bool IsMaintenance() const;
    // Ended because the device was offline: nothing was sent.
    bool IsAbortCondition() const;
    const RequestParams& Param() const { return postParam; }
    RequestParams& Param() { return postParam; }
    const std::optional<std::string>& ErrorMessage() const { return errorMessage; }
    const std::optional<std::string>& WarningComment() const { return warningComment; }
    const std::optional<std::string>& ResultCode() const { return resultCode; }
    const std::optional<std::string>& ServerVersion() const { return serverVersion; }
    const std::optional<std::string>& ServiceMode() const { return serviceMode; }
    // The answer's "result" object; null before the answer and when it was not an object.
    const JsonValue* Response() const { return response.get(); }
    // A new object of the entries of Response whose keys read as decimal 32-bit integers, in
    // answer order; nullopt without a response.
    std::optional<JsonValue> ResponseJson() const;

    // Settings' application server base + "qpx04/" + File.
    std::string Url() const;
    static std::string BaseUrl();
    // The asset base chosen by the cache flag + "qpx04/AssetBundle/" + the engine-version folder
    // (EngineChange::GetAssetBundleFolder, when not empty).
    static std::string AssetBundleUrl();
    static void EnableCacheServerForAssetBundle() { cacheFlag = resCacheFlag::cacheEnable; }
    static void DisableCacheServerForAssetBundle() { cacheFlag = resCacheFlag::cacheDisable; }
    static resCacheFlag CacheFlag() { return cacheFlag; }

    // Sets "user_uniq" to the install id when there is one; returns the same dictionary.
    static RequestParams& addUniqArg(RequestParams& parameters);
    // The server's stamp is one of ok_server_ver.
    bool checkServerVersion() const;

    // Decodes the answer and dispatches it to success() or error(); nullopt means the request was
    // not sent because the device is offline. Called by the queue.
    void Parse(const std::optional<Answer>& answer);

    // The class-wide state back to its start (the cache flag).
    static void ResetClassState() { cacheFlag = resCacheFlag::cacheEnable; }

protected:
    // A request without parameters or callbacks that its maker queues (and finishes) by hand.
    HttpRequest();

    // Base: calls the owner's success callback. Kinds apply the answer first, then call it.
    virtual void success();
    // Base: calls the owner's error callback. Kinds may retry, store a code and setErrorMsg().
    virtual void error();
    // Stores the error text of this request as the game-system object's pending error text,
    // except while IsMaintenance holds.
    void setErrorMsg();
    void SetCondition(ReqCondition value) { condition = value; }
    // A "recov2.php" answer of "no data" deletes the local save unless the kind leaves it to its
    // owner (a restore that is only staged must not lose the local save before what replaces it).
    virtual bool keepsLocalSaveOnNoData() const { return false; }
    const SuccessDelegate& SuccessCallback() const { return successDelegate; }
    const ErrorDelegate& ErrorCallback() const { return errorDelegate; }

    // The retry rule of the writing kinds, the first step of their error(). Outside maintenance and
    // with retry arguments, the count is lowered by one and, while it stays above 0, remake(count)
    // gives the new request of the same kind (with the lowered count), which is queued; the result
    // is then true and the error handling ends. A request that ended because the device was
    // offline is remade with the same count and waits until the network is back. False when no
    // new request was made: the kind then gives up (failWriting).
    bool retryWriting(int32_t retryCount, bool hasRetryArgs,
                      const std::function<std::shared_ptr<HttpRequest>(int32_t count)>& remake);
    // The give-up step of a writing kind: the base error(), the communication error code (an
    // int32 value of GameSystem::HttpErrorCode) and setErrorMsg().
    void failWriting(int32_t httpErrorCode);

private:
    friend class HttpSystem;

    // Dispatch of the decoded answer.
    void HttpNotify(std::unique_ptr<JsonValue> dispatch);
    // The message rules of an answer that carries an error message.
    void messageRules();
    void applyInfo(const JsonValue& info);
    void writeMaintenance(const JsonValue& object);

    static inline resCacheFlag cacheFlag = resCacheFlag::cacheEnable;

    ReqCondition condition = ReqCondition::Idle;
    RequestParams postParam;
    std::optional<std::string> errorMessage;
    std::optional<std::string> warningComment;
    std::optional<std::string> resultCode;
    std::optional<std::string> serverVersion;
    std::optional<std::string> serviceMode;
    std::unique_ptr<JsonValue> response;
    SuccessDelegate successDelegate;
    ErrorDelegate errorDelegate;
    bool isMaintenance = false;
};

} // namespace kingdom
