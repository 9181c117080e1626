// The save scripts of the development server.
#include "testing/devserver/SaveScripts.h"

#include <map>
#include <memory>
#include <mutex>

#include "testing/devserver/DevServerState.h"

namespace kingdom::devserver {

namespace {

// The server copies by account id, each an object of file name -> stored text.
struct SaveCopies {
    // Held by save2.php while it merges and by recov2.php until its reply is built, so no reply
    // shows half a merge.
    std::mutex lock;
    std::map<uint32_t, engine::JsonValue> byAccount;
};

// The recov2.php answer for an account without stored files: a "no data" line, then a JSON object
// behind a text prefix. The id goes out as text, so account 7 gives "user_id":"7", and the crypt
// key is requested from the state on each call.
ScriptReply NoData(const ScriptCall& call, DevServerState& state)
{
    engine::JsonValue pair = engine::JsonValue::object();
    pair["result"] = {{"user_id", std::to_string(call.account->id)}, {"crypt_key", state.IssueCryptKey(*call.account)}};
    return ScriptReply::Plain("no data\norg[utf8]=response[JSON]=" + engine::Json::Dump(pair) + "\n");
}

} // namespace

// The save and recover handlers each hold a share of one store, which keeps it alive after this
// function returns. The copies live in memory, no longer than those handlers.
void RegisterSaveScripts(ScriptRegistry& registry)
{
    auto copies = std::make_shared<SaveCopies>();

    registry.Register("save2.php", ScriptAccess::User, [copies](const ScriptCall& call, DevServerState&) {
        const std::optional<std::string> text = ParamText(call.params, "savedata");
        const std::optional<engine::JsonValue> files = text ? engine::Json::Parse(*text) : std::nullopt;
        if (!files || !files->is_object() || files->empty()) {
            return ScriptReply::Error(ServerCode::BadRequest);
        }
        // Checks every entry before the first one is stored, so a bad one leaves the account's
        // copy untouched. The rfind at position 0 is a prefix test: "ws_version" passes, "version"
        // does not.
        for (const auto& [name, value] : files->items()) {
            if (name.rfind("ws", 0) != 0 || !value.is_string()) {
                return ScriptReply::Error(ServerCode::BadRequest);
            }
        }
        std::lock_guard guard(copies->lock);
        // Creates the entry on an account's first save; it is not an object yet, hence the check
        // below.
        engine::JsonValue& copy = copies->byAccount[call.account->id];
        if (!copy.is_object()) {
            copy = engine::JsonValue::object();
        }
        // Merges rather than replaces: a stored {ws_a, ws_b} followed by a save of {ws_b, ws_c}
        // keeps the old ws_a, takes the new ws_b and adds ws_c.
        for (const auto& [name, value] : files->items()) {
            copy[name] = value;
        }
        return ScriptReply::Ok();
    });

    registry.Register("recov2.php", ScriptAccess::User, [copies](const ScriptCall& call, DevServerState& state) {
        std::lock_guard guard(copies->lock);
        const auto found = copies->byAccount.find(call.account->id);
        if (found == copies->byAccount.end() || found->second.empty()) {
            return NoData(call, state);
        }
        return ScriptReply::Ok(found->second);
    });

    registry.Register("boost.php", ScriptAccess::User, [](const ScriptCall& call, DevServerState& state) {
        const std::optional<std::string> next = ParamText(call.params, "new_boost");
        // The current boost must be present, but its value does not affect the reply.
        if (!next || !ParamText(call.params, "now_boost")) {
            return ScriptReply::Error(ServerCode::BadRequest);
        }
        engine::JsonValue result = engine::JsonValue::object();
        result["boost_limit_date"] = *next;
        result["boost_update_date"] = state.NowText();
        return ScriptReply::Ok(std::move(result));
    });
}

} // namespace kingdom::devserver
