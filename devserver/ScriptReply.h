// ScriptReply: what a development-server script answers, and the server's result codes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/codec/Json.h"

namespace kingdom::devserver {

// The server's result texts ("$_sys_result_$"); every one but Done is an error for the client.
namespace ServerCode {
inline constexpr std::string_view Done = "Done.";
inline constexpr std::string_view BadRequest = "Err:100";  // missing or malformed parameters
inline constexpr std::string_view BadSession = "Err:101";  // unknown user id, or not its current crypt key
inline constexpr std::string_view BadAccount = "Err:102";  // wrong name or password
inline constexpr std::string_view NameTaken = "Err:103";   // the account name is in use or not allowed
inline constexpr std::string_view NotBuilt = "Err:501";    // a script of the protocol this server does not answer yet
inline constexpr std::string_view StoreFailed = "Err:502"; // the server could not keep what was sent
// The "result" text of a BadSession answer: the client's alert then sends the player to the title,
// whose login opens a new session.
inline constexpr std::string_view BadSessionText = "password missmatch";
} // namespace ServerCode

struct ScriptReply {
    // The answer's "result": an object, or a text (an error message for the client).
    engine::JsonValue result = engine::JsonValue::object();
    // The answer's "$_sys_result_$".
    std::string code = std::string(ServerCode::Done);
    // Further "info" members, added after the standard ones (they may replace them).
    engine::JsonValue info = engine::JsonValue::object();
    // A body that is not an envelope ("no data" reports, maintenance notices), sent as it is.
    std::optional<std::string> plainBody;
    // The whole answer object, enciphered as it is (no "info" is added): for answers that break
    // the protocol on purpose.
    std::optional<engine::JsonValue> rawAnswer;

    bool IsOk() const { return code == ServerCode::Done && !plainBody && !rawAnswer && result.is_object(); }

    static ScriptReply Ok(engine::JsonValue result = engine::JsonValue::object())
    {
        ScriptReply reply;
        reply.result = std::move(result);
        return reply;
    }
    static ScriptReply Error(std::string_view code)
    {
        ScriptReply reply;
        reply.code = std::string(code);
        return reply;
    }
    static ScriptReply Plain(std::string body)
    {
        ScriptReply reply;
        reply.plainBody = std::move(body);
        return reply;
    }
    static ScriptReply Raw(engine::JsonValue answer)
    {
        ScriptReply reply;
        reply.rawAnswer = std::move(answer);
        return reply;
    }
};

} // namespace kingdom::devserver
