// RequestFailure: what a failed request means for the player (connection, bad answer, refusal, maintenance, version up), its cause as one line, and the error-level log of it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Debug.h"

namespace kingdom {

class HttpRequest;

class RequestFailure {
public:
    enum class Kind {
        // Nothing usable came back: offline, refused or reset connection, a time-out, an HTTP error status.
        Connection,
        // An answer came that is not a readable envelope: garbage, empty, cut short, another cipher key, no "info".
        BadAnswer,
        // The server answered and said no (its own result code or message).
        Refused,
        // The server no longer knows the session's key (an answer that rolled it was lost): only a
        // new login helps.
        SessionLost,
        // The server is in maintenance, in any of its forms.
        Maintenance,
        // The server does not accept this version of the game.
        VersionUp,
    };

    // The server's message of a session it no longer accepts; the communication-error alert sends
    // the player to the title when the failed request's text holds it.
    static constexpr std::string_view sessionLostText = "password missmatch";

    // The head of an unreadable answer shown in its cause, and the most characters of a message.
    static constexpr size_t answerHeadBytes = 32;
    static constexpr size_t messageChars = 120;

    static Kind Classify(const HttpRequest& request);
    // The HTTP status of a connection failure that was an answer with an error status (500 for
    // "500 Internal Server Error"); none for a transfer that got no answer.
    static std::optional<int32_t> AnsweredStatus(const HttpRequest& request);
    static std::string_view KindName(Kind kind);
    // "<script>: <kind>: <result code> \"<message>\"", for the log, where a connection failure's kind
    // says "the server answered <status>" or "the server cannot be reached"; an unreadable answer is given by
    // its size and its first 32 bytes. Only printable ASCII: other bytes, quotes and backslashes are
    // escaped ("\\xHH", "\\\"", "\\\\"), and a message is cut at 120 characters.
    static std::string Describe(const HttpRequest& request);
    // The text with every byte outside printable ASCII, quote and backslash escaped, cut to at most
    // limit characters (then "..." follows).
    static std::string Printable(std::string_view text, size_t limit);
    // Logs the failure with what the game was doing ("the title's master check"), at error level
    // unless told otherwise.
    static void Log(const HttpRequest& request, std::string_view step,
                    engine::Debug::Level level = engine::Debug::Level::Error);
    // Maintenance announced only by the service mode sends the game to the maintenance scene, as the
    // other forms do; true when the failure is a maintenance or version up, which a scene answers
    // (so the caller shows no alert).
    static bool GoToItsScene(const HttpRequest& request);
};

} // namespace kingdom
