// RequestFailure: what a failed request means for the player (connection, bad answer, refusal, maintenance, version up), its cause as one line, and the error-level log of it.
#pragma once

#include <string>
#include <string_view>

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

    static Kind Classify(const HttpRequest& request);
    static std::string_view KindName(Kind kind);
    // "<script>: <kind>: <result code> <message>", for the log.
    static std::string Describe(const HttpRequest& request);
    // Logs the failure at error level with what the game was doing ("the title's master check").
    static void Log(const HttpRequest& request, std::string_view step);
    // Maintenance announced only by the service mode sends the game to the maintenance scene, as the
    // other forms do; true when the failure is a maintenance or version up, which a scene answers
    // (so the caller shows no alert).
    static bool GoToItsScene(const HttpRequest& request);
};

} // namespace kingdom
