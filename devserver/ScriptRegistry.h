// ScriptRegistry: the development server's scripts by name, each a handler of the decoded parameters and the server state.
#pragma once

#include <charconv>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/codec/Json.h"
#include "devserver/ScriptReply.h"

namespace kingdom::devserver {

class DevServerState;
struct DevAccount;

// Open scripts take anybody (login, create, usage events, master data); User scripts need the
// "user_id" and current "crypt_key" of a logged-in account: the server checks them first, and a
// good answer of such a script carries the rolled user info pair.
enum class ScriptAccess { Open, User };

struct ScriptCall {
    std::string script;          // "login.php"
    engine::JsonValue params;    // the deciphered parameters, an object of texts (or nulls)
    std::string lang;            // the form field "lang"
    DevAccount* account = nullptr; // the checked account of a User script; null for Open ones
};

// Handlers run on the server's thread with the state locked: they may read and change it freely.
using ScriptHandler = std::function<ScriptReply(const ScriptCall& call, DevServerState& state)>;

// A parameter as text: strings as they are, other scalars as their JSON text; nullopt when missing,
// null, an object or an array.
inline std::optional<std::string> ParamText(const engine::JsonValue& params, std::string_view key)
{
    const engine::JsonValue* value = engine::Json::Find(params, key);
    if (!value || value->is_null() || value->is_object() || value->is_array()) {
        return std::nullopt;
    }
    return value->is_string() ? value->get<std::string>() : engine::Json::Dump(*value);
}

// A whole decimal number of the type; nullopt for anything else.
template <class T>
std::optional<T> ParseNumber(std::string_view text)
{
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

class ScriptRegistry {
public:
    struct Entry {
        ScriptAccess access = ScriptAccess::Open;
        ScriptHandler handler;
    };

    // Adds or replaces the script's handler.
    void Register(std::string script, ScriptAccess access, ScriptHandler handler);
    void Unregister(std::string_view script);
    const Entry* Find(std::string_view script) const;

    // Every script of the game's protocol; those without a handler answer ServerCode::NotBuilt.
    static std::span<const std::string_view> Catalogue();
    static bool InCatalogue(std::string_view script);

private:
    std::map<std::string, Entry, std::less<>> entries;
};

} // namespace kingdom::devserver
