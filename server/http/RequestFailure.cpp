// RequestFailure: the kinds of failure by result code and state, and their log line.
#include "server/http/RequestFailure.h"

#include <algorithm>

#include "core/system/GameSystem.h"
#include "platform/codec/Json.h"
#include "platform/engine/Debug.h"
#include "server/http/HttpRequest.h"

namespace kingdom {

RequestFailure::Kind RequestFailure::Classify(const HttpRequest& request)
{
    if (request.IsMaintenance()) {
        // Of the Err:996 failures only the version check leaves neither a notice nor a service mode.
        const HttpRequest::JsonValue* answer = request.Response();
        const bool notice = answer && engine::Json::Has(*answer, "end_maintenance");
        const bool versionRefused = request.ResultCode() == HttpRequest::ErrorMaintenance && !notice &&
                                    request.ServiceMode() != "Maintenance" && !request.checkServerVersion();
        return versionRefused ? Kind::VersionUp : Kind::Maintenance;
    }
    const std::optional<std::string>& code = request.ResultCode();
    if (code == HttpRequest::ErrorNetwork) {
        return Kind::Connection;
    }
    // The answer that the account is busy elsewhere is a plain text, not an envelope, but a refusal.
    constexpr std::string_view busy = "already login!";
    if (request.ErrorMessage() && request.ErrorMessage()->starts_with(busy)) {
        return Kind::Refused;
    }
    if (request.ErrorMessage() && request.ErrorMessage()->find(sessionLostText) != std::string::npos) {
        return Kind::SessionLost;
    }
    if (!code || *code == HttpRequest::ErrorNotJson || *code == HttpRequest::ErrorNoSysInfo) {
        return Kind::BadAnswer;
    }
    return Kind::Refused;
}

std::string_view RequestFailure::KindName(Kind kind)
{
    switch (kind) {
    case Kind::Connection:
        return "no connection";
    case Kind::BadAnswer:
        return "unreadable answer";
    case Kind::Refused:
        return "refused by the server";
    case Kind::SessionLost:
        return "session no longer known to the server";
    case Kind::Maintenance:
        return "server in maintenance";
    case Kind::VersionUp:
        return "version not accepted by the server";
    }
    return "failure";
}

std::string RequestFailure::Printable(std::string_view text, size_t limit)
{
    std::string shown;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::string piece;
        if (c == '\\' || c == '"') {
            piece = {'\\', static_cast<char>(c)};
        } else if (c >= 0x20 && c < 0x7f) {
            piece = std::string(1, static_cast<char>(c));
        } else {
            static constexpr char digits[] = "0123456789abcdef";
            piece = {'\\', 'x', digits[c >> 4], digits[c & 0x0f]};
        }
        if (shown.size() + piece.size() > limit) {
            return shown + "...";
        }
        shown += piece;
    }
    return shown;
}

std::optional<int32_t> RequestFailure::AnsweredStatus(const HttpRequest& request)
{
    // A transfer that got an error status reports it as "500 Internal Server Error".
    const std::optional<std::string>& text = request.ErrorMessage();
    if (request.ResultCode() != HttpRequest::ErrorNetwork || !text || text->size() < 3 ||
        !std::all_of(text->begin(), text->begin() + 3, [](char c) { return c >= '0' && c <= '9'; }) ||
        (text->size() > 3 && (*text)[3] != ' ')) {
        return std::nullopt;
    }
    const int32_t status = ((*text)[0] - '0') * 100 + ((*text)[1] - '0') * 10 + ((*text)[2] - '0');
    return status >= 100 ? std::optional<int32_t>(status) : std::nullopt;
}

std::string RequestFailure::Describe(const HttpRequest& request)
{
    const Kind kind = Classify(request);
    std::string what = std::string(KindName(kind));
    if (kind == Kind::Connection) {
        // An answer with an error status is the server's own word, not a lost connection.
        const std::optional<int32_t> status = AnsweredStatus(request);
        what = status ? "the server answered " + std::to_string(*status) : std::string("the server cannot be reached");
    }
    std::string line = std::string(request.File()) + ": " + what + ": " + request.ResultCode().value_or("(no result code)");
    if (const auto& message = request.ErrorMessage(); message && !message->empty()) {
        if (kind == Kind::BadAnswer) {
            // A body that is no envelope may be long or binary: its size and its head tell it, and
            // nothing of it reaches the log unescaped.
            line += ", " + std::to_string(message->size()) + " bytes: \"" +
                    Printable(std::string_view(*message).substr(0, answerHeadBytes), answerHeadBytes * 4) +
                    (message->size() > answerHeadBytes ? "...\"" : "\"");
        } else {
            line += " \"" + Printable(*message, messageChars) + "\"";
        }
    } else if (const auto& comment = request.WarningComment(); comment && !comment->empty()) {
        line += " \"" + Printable(*comment, messageChars) + "\"";
    }
    if (request.ServiceMode() && !request.ServiceMode()->empty()) {
        line += " (service " + Printable(*request.ServiceMode(), messageChars) + ")";
    }
    return line;
}

void RequestFailure::Log(const HttpRequest& request, std::string_view step, engine::Debug::Level level)
{
    const Kind kind = Classify(request);
    // An answer that changed the scene has logged itself (LogSceneChange in HttpRequest.cpp).
    if ((kind == Kind::Maintenance || kind == Kind::VersionUp) && GameSystem::IsDisableCommunicationByMaintenance()) {
        return;
    }
    const std::string line = std::string(step) + " failed: " + Describe(request);
    switch (level) {
    case engine::Debug::Level::Log:
        engine::Debug::Log(line);
        break;
    case engine::Debug::Level::Warning:
        engine::Debug::LogWarning(line);
        break;
    case engine::Debug::Level::Error:
        engine::Debug::LogError(line);
        break;
    }
}

bool RequestFailure::GoToItsScene(const HttpRequest& request)
{
    const Kind kind = Classify(request);
    if (kind != Kind::Maintenance && kind != Kind::VersionUp) {
        return false;
    }
    // The envelope and text forms of maintenance and the version check have changed the scene
    // already; the service mode alone has not.
    if (!GameSystem::IsDisableCommunicationByMaintenance()) {
        if (kind == Kind::VersionUp) {
            GameSystem::GoVersionUpScene();
        } else {
            GameSystem::GoMaintenanceScene();
        }
    }
    return true;
}

} // namespace kingdom
