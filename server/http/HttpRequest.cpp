// HttpRequest: construction, queries, the answer envelope, the info keys, dispatch and the message rules.
#include "server/http/HttpRequest.h"

#include <charconv>
#include <cstdint>

#include "core/storage/Cipher.h"
#include "core/storage/FileSystem.h"
#include "core/system/AppSettings.h"
#include "core/system/EngineChange.h"
#include "core/system/GameSystem.h"
#include "core/util/EngineUtility.h"
#include "core/util/EnumUtility.h"
#include "platform/codec/Json.h"
#include "platform/engine/Debug.h"
#include "server/device/UuidPlugin.h"
#include "server/features/AdManager.h"
#include "server/features/PremiumData.h"
#include "server/http/RequestFailure.h"
#include "server/http/HttpSystem.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using JsonValue = HttpRequest::JsonValue;

// Logs at error level that the answer sent the game to the maintenance or version-up scene: the
// owner may never see the request again once the scene changes.
void LogSceneChange(const HttpRequest& request)
{
    engine::Debug::LogError("the server's answer leaves the scene: " + RequestFailure::Describe(request));
}

// A missing code counts as an error too, so an answer must state "Done." to succeed.
bool IsErrorCode(const std::optional<std::string>& code)
{
    return !code || *code != HttpRequest::ErrorNone;
}

// A scalar of the answer as text: strings as they are, numbers and booleans as their JSON text;
// nullopt for null, objects and arrays.
std::optional<std::string> RequestScalarText(const JsonValue& value)
{
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (value.is_number() || value.is_boolean()) {
        return engine::Json::Dump(value);
    }
    return std::nullopt;
}

// An absent member, a null, an object and an array all give nullopt. Callers that must know
// whether the key is there ask Json::Has first.
std::optional<std::string> MemberText(const JsonValue& object, std::string_view key)
{
    const JsonValue* member = engine::Json::Find(object, key);
    return member ? RequestScalarText(*member) : std::nullopt;
}

// The answer's values as the handlers see them: scalars become texts, null stays null.
JsonValue Normalize(const JsonValue& value)
{
    if (value.is_object()) {
        JsonValue out = JsonValue::object();
        for (auto it = value.begin(); it != value.end(); ++it) {
            // Nested values go through the same conversion, so a handler can read a number as text
            // at any depth: 5 and "5" both arrive as "5".
            out[it.key()] = Normalize(it.value());
        }
        return out;
    }
    if (value.is_array()) {
        JsonValue out = JsonValue::array();
        for (const JsonValue& item : value) {
            out.push_back(Normalize(item));
        }
        return out;
    }
    if (auto text = RequestScalarText(value)) {
        return *text;
    }
    return nullptr;
}

// A JSON tree as a serialized object: objects become text-keyed dictionaries.
engine::SerialValue ToSerial(const JsonValue& value)
{
    if (value.is_object()) {
        engine::SerialObject object;
        object.type = "Dictionary";
        for (auto it = value.begin(); it != value.end(); ++it) {
            object.members.insert_or_assign(it.key(), ToSerial(it.value()));
        }
        return engine::SerialValue(std::move(object));
    }
    if (value.is_array()) {
        engine::SerialValue::List list;
        for (const JsonValue& item : value) {
            list.push_back(ToSerial(item));
        }
        return engine::SerialValue(std::move(list));
    }
    if (auto text = RequestScalarText(value)) {
        return engine::SerialValue(*text);
    }
    return engine::SerialValue();
}

// Cuts at each separator and keeps empty pieces: "a,,b" gives "a", "" and "b". There is at least
// one piece even for an empty text, so callers may use front(). The pieces are views into text,
// which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

// The whole key must be one number in range: "12" and "-3" pass, while "12a", an empty key and
// "2147483648" do not.
bool IsInt32Key(const std::string& key)
{
    std::string_view digits = key;
    // std::from_chars does not accept a leading plus sign, so it is taken off by hand.
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
    }
    if (digits.empty()) {
        return false;
    }
    int32_t value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return ec == std::errc() && end == digits.data() + digits.size();
}

// Whole seconds in decimal, a sign allowed; nullopt for anything else.
std::optional<int64_t> ParseSeconds(std::string_view text)
{
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing characters, as in "12s", and the error code covers values too
    // large for 64 bits.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Gives null while there is no game-system object; callers must check before use.
HttpSystem* RequestQueue()
{
    GameSystem* system = GameSystem::Instance();
    return system ? system->HttpManager() : nullptr;
}

} // namespace

// ---- Construction and queueing ----

HttpRequest::HttpRequest() : HttpRequest(RequestParams{}, nullptr, nullptr) {}

HttpRequest::HttpRequest(RequestParams param, SuccessDelegate successDelegate, ErrorDelegate errorDelegate)
    : postParam(std::move(param)), successDelegate(std::move(successDelegate)), errorDelegate(std::move(errorDelegate))
{
    // Set after the caller's parameters are moved in, so it replaces a value they may hold under
    // the same key.
    postParam[std::string(key_server_sys_ver)] = WorldData::AppVersion();
}

// Defined here because the header sees the JSON type just as a forward declaration, and destroying
// the unique_ptr to it needs the full type.
HttpRequest::~HttpRequest() = default;

void HttpRequest::Enqueue(std::shared_ptr<HttpRequest> request)
{
    if (!request) {
        return;
    }
    HttpSystem* queue = RequestQueue();
    if (!queue) {
        engine::Debug::LogError("HttpRequest: no request queue; \"" + std::string(request->File()) + "\" is not sent");
        return;
    }
    queue->AddHttpQueue(std::move(request));
}

// ---- Queries ----

bool HttpRequest::IsError() const
{
    // A kind may fail a good answer that it could not apply (the condition says so).
    return IsFinished() && (condition == ReqCondition::Error || IsErrorCode(resultCode));
}

bool HttpRequest::IsMaintenance() const
{
    return isMaintenance || GameSystem::IsDisableCommunicationByMaintenance();
}

// Parse sets this pair of values when it gets no answer. A transport error shares the code but
// brings its own text, so both have to be compared.
bool HttpRequest::IsAbortCondition() const
{
    return resultCode == ErrorNetwork && errorMessage == notReachableMsg;
}

std::optional<HttpRequest::JsonValue> HttpRequest::ResponseJson() const
{
    if (!response) {
        return std::nullopt;
    }
    JsonValue out = JsonValue::object();
    // A response that is not an object gives an empty object, not nullopt.
    if (response->is_object()) {
        for (auto it = response->begin(); it != response->end(); ++it) {
            if (IsInt32Key(it.key())) {
                out[it.key()] = it.value();
            }
        }
    }
    return out;
}

std::string HttpRequest::BaseUrl()
{
    return AppSettings::AppServerUrl() + std::string(ServerPath);
}

std::string HttpRequest::Url() const
{
    return BaseUrl() + std::string(File());
}

std::string HttpRequest::AssetBundleUrl()
{
    const auto& bases = AppSettings::AssetServerUrls();
    // The cache flag doubles as the index into the settings' list: 0 with the cache enabled, 1
    // without it. If the list is too short the base is empty and the result starts with the server
    // path.
    const size_t index = static_cast<size_t>(cacheFlag);
    std::string url = index < bases.size() ? bases[index] : std::string();
    url += ServerPath;
    url += "AssetBundle/";
    url += EngineChange::GetAssetBundleFolder();
    return url;
}

RequestParams& HttpRequest::addUniqArg(RequestParams& parameters)
{
    std::string uuid = UuidPlugin::GetUUID();
    // Without an install id the dictionary is left as it was, so an empty "user_uniq" is not sent.
    if (!uuid.empty()) {
        parameters["user_uniq"] = std::move(uuid);
    }
    return parameters;
}

bool HttpRequest::checkServerVersion() const
{
    // A missing stamp is refused like an unknown one. The "0.0.0" that Parse sets for an answer
    // without info is not in the accepted list either.
    if (!serverVersion || serverVersion->empty()) {
        return false;
    }
    for (std::string_view accepted : ok_server_ver) {
        if (*serverVersion == accepted) {
            return true;
        }
    }
    return false;
}

// ---- Handlers ----

void HttpRequest::success()
{
    if (successDelegate) {
        successDelegate(this);
    }
}

void HttpRequest::error()
{
    if (errorDelegate) {
        errorDelegate(this);
    }
}

// Picks the most telling text available: the error message, then the server's comment, then a text
// built from the result code. An answer of "recov2.php" without a code gives
// "(unknown:recov2.php)".
void HttpRequest::setErrorMsg()
{
    GameSystem* system = GameSystem::Instance();
    // During maintenance the pending text is left alone, so that this failure does not replace it.
    if (!system || IsMaintenance()) {
        return;
    }
    std::string text;
    if (errorMessage && !errorMessage->empty()) {
        text = *errorMessage;
    } else if (warningComment && !warningComment->empty()) {
        text = *warningComment;
    } else if (!resultCode || resultCode->empty()) {
        text = "(unknown:" + std::string(File()) + ")";
    } else if (*resultCode == ErrorNone) {
        // Reached when a handler treats an answer as failed although its code is "Done." and no
        // message or comment came with it.
        text = "(done:" + std::string(File()) + ")";
    } else {
        text = *resultCode;
    }
    system->SetMsgAssetBundleFailed(std::move(text));
}

bool HttpRequest::retryWriting(int32_t retryCount, bool hasRetryArgs,
                               const std::function<std::shared_ptr<HttpRequest>(int32_t count)>& remake)
{
    if (IsMaintenance() || !hasRetryArgs || !remake) {
        return false;
    }
    if (IsAbortCondition()) {
        // Offline: the send did not happen, so it does not count; the copy waits for the network.
        HttpSystem* queue = RequestQueue();
        // The copy is made only when there is a queue to hold it. It gets the unchanged count, so
        // waiting offline does not use up the tries.
        std::shared_ptr<HttpRequest> copy = queue ? remake(retryCount) : nullptr;
        if (!copy) {
            return false;
        }
        queue->AddHttpQueueWhenReachable(std::move(copy));
        return true;
    }
    // A count of 3 allows three sends in all: the first failure remakes with 2, the second with 1,
    // and the third lowers the count to 0 and gives up.
    const int32_t left = retryCount - 1;
    if (left <= 0) {
        return false;
    }
    std::shared_ptr<HttpRequest> copy = remake(left);
    if (!copy) {
        return false;
    }
    Enqueue(std::move(copy));
    return true;
}

void HttpRequest::failWriting(int32_t httpErrorCode)
{
    // The qualified name calls the base version directly. A kind's own error() is what leads here,
    // and a virtual call would enter it again without end. The owner's callback therefore runs
    // before the error code and text are stored.
    HttpRequest::error();
    if (GameSystem* system = GameSystem::Instance()) {
        system->SetIsHttpFailed(static_cast<GameSystem::HttpErrorCode>(httpErrorCode));
    }
    setErrorMsg();
}

// ---- Decoding ----

void HttpRequest::Parse(const std::optional<Answer>& answer)
{
    // No answer at all ends here without HttpNotify, so the response stays null. The state is set
    // before error(), because retryWriting recognises the offline case by the code and message.
    if (!answer) {
        resultCode = std::string(ErrorNetwork);
        condition = ReqCondition::Error;
        errorMessage = std::string(notReachableMsg);
        error();
        return;
    }
    if (File() == "kpi.php") {
        // Usage events are fire-and-forget: their answers are never read.
        errorMessage.reset();
        condition = ReqCondition::Done;
        resultCode = std::string(ErrorNone);
        return;
    }

    // Starts as an empty object, so a failed transfer still leaves a response that is not null.
    // Only a "result" that is not an object resets it to null.
    auto dispatch = std::make_unique<JsonValue>(JsonValue::object());
    if (!answer->error.empty()) {
        resultCode = std::string(ErrorNetwork);
        errorMessage = answer->error;
    } else if (answer->text.empty() || answer->text.front() != '.') {
        // A body without the leading dot is not enciphered. It is kept whole as the error message,
        // because messageRules looks in it for the "no data" and maintenance notices.
        errorMessage = answer->text;
        resultCode = std::string(ErrorNotJson);
    } else {
        // The cipher text lies between the leading dot and the first line break, or the end of the
        // body if there is none.
        std::string_view cipherText = std::string_view(answer->text).substr(1);
        cipherText = cipherText.substr(0, cipherText.find('\n'));
        std::optional<JsonValue> root;
        if (std::optional<std::string> plain = Cipher::DecryptRJ256(cipherText)) {
            std::string_view text = *plain;
            // The heading is taken off only when something follows it; without a heading the text
            // is parsed as it stands.
            if (text.size() > key_head_json.size() && text.starts_with(key_head_json)) {
                text.remove_prefix(key_head_json.size());
            }
            root = engine::Json::ParseFirst(text);
        }
        // Failed deciphering, broken JSON and a root that is not an object all end here. No error
        // message is set, so HttpNotify goes straight to error().
        if (!root || !root->is_object()) {
            resultCode = std::string(ErrorNotJson);
        } else {
            bool unreadableResult = false;
            // A missing "result" keeps the empty object and is no failure in itself. A text is the
            // server's message: it nulls the response, which sends HttpNotify to messageRules even
            // if the code is "Done.".
            if (const JsonValue* result = engine::Json::Find(*root, key_header_result)) {
                if (result->is_object()) {
                    *dispatch = Normalize(*result);
                } else if (result->is_string()) {
                    errorMessage = result->get<std::string>();
                    dispatch.reset();
                } else {
                    dispatch.reset();
                    unreadableResult = true;
                }
            }
            const JsonValue* info = engine::Json::Find(*root, key_header_info);
            if (info && info->is_object()) {
                // Runs for failed results as well, so the server time, the service mode and the
                // other shared values are updated whatever became of "result".
                applyInfo(*info);
            } else {
                // An "info" that is not an object counts as none.
                serverVersion = "0.0.0";
                resultCode = std::string(ErrorNoSysInfo);
            }
            // This must come after the info step, which would otherwise overwrite the code with
            // the server's own.
            if (unreadableResult) {
                // A "result" that is neither an object nor a text cannot be handled.
                resultCode = std::string(ErrorNotJson);
            }
        }
    }
    // HttpNotify reads the condition to choose its path, so it has to be set first.
    condition = IsErrorCode(resultCode) ? ReqCondition::Error : ReqCondition::Done;
    HttpNotify(std::move(dispatch));
}

void HttpRequest::applyInfo(const JsonValue& info)
{
    serverVersion = MemberText(info, key_server_sys_ver);
    std::optional<int64_t> seconds;
    if (const JsonValue* time = engine::Json::Find(info, key_server_sys_time)) {
        // The time may come as an integer or as a text. A fraction or another type leaves seconds
        // empty, and the server date is then not touched.
        if (time->is_number_integer()) {
            seconds = engine::Json::AsInt(*time);
        } else if (time->is_string()) {
            seconds = ParseSeconds(time->get<std::string>());
        }
    }
    // Without this key the code becomes nullopt, which Parse counts as an error.
    resultCode = MemberText(info, key_server_result);

    if (auto refresh = MemberText(info, key_server_sys_refresh_mark); refresh && !refresh->empty()) {
        GameSystem::UpdateServerMaintenanceCheckCode(*refresh);
    }
    if (engine::Json::Has(info, key_server_sys_ad_left)) {
        AdManager::UpdateAdsInfo(EngineUtility::ParseInt(MemberText(info, key_server_sys_ad_left).value_or("")));
    }
    // The flag is shared by all requests and keeps its value when the key is missing or holds
    // another word.
    if (auto cache = MemberText(info, key_server_cache)) {
        if (*cache == "enable") {
            EnableCacheServerForAssetBundle();
        } else if (*cache == "disable") {
            DisableCacheServerForAssetBundle();
        }
    }
    if (engine::Json::Has(info, key_server_service)) {
        serviceMode = MemberText(info, key_server_service);
        if (serviceMode && !serviceMode->empty()) {
            // The order of these tests matters. After the two exact names, a mode that occurs
            // inside the app version marks this version as pending: with version "1.2.3" the mode
            // "1.2" does so. An unknown mode clears the pending mark.
            const std::string& mode = *serviceMode;
            const std::optional<std::string>& appVersion = WorldData::AppVersion();
            if (mode == EnumUtility::GetName(ServiceType::Release)) {
                WorldData::SetIsPending(false);
            } else if (mode == EnumUtility::GetName(ServiceType::Pending)) {
                WorldData::SetIsPending(true);
            } else if (appVersion && appVersion->find(mode) != std::string::npos) {
                WorldData::SetIsPending(true);
            } else if (mode == EnumUtility::GetName(ServiceType::Maintenance)) {
                // Sets just this request's flag; no scene change happens here. The flag stops
                // retryWriting and setErrorMsg.
                isMaintenance = true;
            } else {
                WorldData::SetIsPending(false);
            }
        }
    }
    if (GameSystem* system = GameSystem::Instance();
        system && seconds && *seconds >= INT32_MIN && *seconds <= INT32_MAX) {
        system->UpdateServerDate(static_cast<int32_t>(*seconds));
    }
}

// ---- Dispatch ----

void HttpRequest::HttpNotify(std::unique_ptr<JsonValue> dispatch)
{
    // Stored before any handler runs, since success() and error() read the answer through
    // Response().
    response = std::move(dispatch);
    if (!response || condition == ReqCondition::Error) {
        if (!errorMessage) {
            error();
        } else {
            messageRules();
        }
        return;
    }
    if (errorMessage) {
        messageRules();
        return;
    }

    bool tookPair = false;
    const auto userId = MemberText(*response, "user_id");
    // The pair is taken only with a real user id; "0", an empty or a missing id does not count.
    // This also decides whether the skip and premium values are read further down.
    if (userId && !userId->empty() && *userId != "0" && engine::Json::Has(*response, "crypt_key")) {
        if (HttpSystem* queue = RequestQueue()) {
            queue->UpdateUserInfoPair(*userId, MemberText(*response, "crypt_key"));
        }
        // With the pair removed, handlers do not see it among the data, and the size test below
        // can recognise an answer that holds nothing but a comment.
        response->erase("user_id");
        response->erase("crypt_key");
        tookPair = true;
    }

    // Tested before the server version, so a maintenance notice is handled as such even when its
    // stamp is not accepted.
    if (engine::Json::Has(*response, "end_maintenance")) {
        writeMaintenance(*response);
        GameSystem::GoMaintenanceScene();
        // The server's "Done." is overwritten before error() is called, so that the owner's
        // callback already sees a failed request in maintenance.
        resultCode = std::string(ErrorMaintenance);
        condition = ReqCondition::Error;
        isMaintenance = true;
        LogSceneChange(*this);
        error();
        return;
    }
    if (!checkServerVersion()) {
        GameSystem::GoVersionUpScene();
        // An unsupported version reuses the maintenance code and flag, so retries and error texts
        // are held back in the same way.
        resultCode = std::string(ErrorMaintenance);
        condition = ReqCondition::Error;
        isMaintenance = true;
        LogSceneChange(*this);
        error();
        return;
    }
    if (tookPair) {
        if (engine::Json::Has(*response, "skip_count")) {
            const int32_t count = EngineUtility::ParseInt(MemberText(*response, "skip_count").value_or(""));
            std::optional<std::string> begin;
            if (engine::Json::Has(*response, "skip_date")) {
                begin = MemberText(*response, "skip_date");
            } else if (count >= 48) {
                begin = "2001-01-01 00:00:00";
            }
            WorldData::UpdateSkipEnviron(begin, count);
        }
        PremiumData::UpdatePremium(*response);
        // A lone comment goes to error() although the condition and code still say done, so
        // IsError() stays false. A handler can tell this case by WarningComment(), which
        // setErrorMsg also uses.
        if (response->size() == 1 && engine::Json::Has(*response, "comment")) {
            warningComment = MemberText(*response, "comment");
            error();
            return;
        }
    }
    success();
}

// Needs errorMessage to be set; HttpNotify checks this before both calls. It ends either in the
// maintenance scene or in error().
void HttpRequest::messageRules()
{
    // A copy of its own, because the views made by Split point into it.
    const std::string message = *errorMessage;

    const std::vector<std::string_view> lines = Split(message, '\n');
    // The first line must be exactly "no data" and further lines must follow; a message of that
    // one line skips this block.
    if (lines.size() > 1 && lines.front() == key_no_data) {
        for (std::string_view line : lines) {
            // A line that holds just the marker has nothing to parse and is passed over like an
            // unmarked one.
            if (line.size() <= key_org_json.size() || !line.starts_with(key_org_json)) {
                continue;
            }
            std::optional<JsonValue> root = engine::Json::ParseFirst(line.substr(key_org_json.size()));
            const JsonValue* result = root ? engine::Json::GetObject(*root, key_header_result) : nullptr;
            if (result && engine::Json::Has(*result, "user_id") && engine::Json::Has(*result, "crypt_key")) {
                const auto userId = MemberText(*result, "user_id");
                if (userId && *userId != "0") {
                    if (HttpSystem* queue = RequestQueue()) {
                        queue->UpdateUserInfoPair(userId, MemberText(*result, "crypt_key"));
                    }
                }
            }
            // Only the first marked line is looked at, whether or not it gave a usable pair.
            break;
        }
        if (File() == "recov2.php" && !keepsLocalSaveOnNoData()) {
            // The server holds no copy of the save: the local one is not to be trusted either.
            if (FileSystem* files = FileSystem::Current()) {
                files->DeleteLocalSaveData(true);
            }
        }
    }

    const std::vector<std::string_view> pieces = Split(message, '=');
    // For example, "MAINTENANCE=12:00,page" gives the end "12:00" and the url "page". Without a
    // comma there is no url entry.
    if (pieces.size() > 1 && pieces.front().find("MAINTENANCE") != std::string_view::npos) {
        const std::vector<std::string_view> parts = Split(pieces[1], ',');
        JsonValue notice = JsonValue::object();
        notice["end_maintenance"] = std::string(parts[0]);
        if (parts.size() > 1) {
            std::string url(parts[1]);
            // The notice may be followed by a line break, which must not become part of the url.
            std::erase(url, '\n');
            notice["url_maintenance"] = std::move(url);
        }
        isMaintenance = true;
        writeMaintenance(notice);
        GameSystem::GoMaintenanceScene();
        LogSceneChange(*this);
        // Returns without error(), so on this path the owner's callback is not called.
        return;
    }
    // A "no data" message comes here too, once its user pair and the local save have been dealt
    // with.
    error();
}



void HttpRequest::writeMaintenance(const JsonValue& object)
{
    FileSystem* files = FileSystem::Current();
    // A notice that cannot be stored is only logged; the callers change the scene all the same.
    if (!files || !files->WriteCryptoObj(fileNameMaintenance, ToSerial(object))) {
        engine::Debug::LogWarning("HttpRequest: the maintenance notice could not be stored");
    }
}

} // namespace kingdom
