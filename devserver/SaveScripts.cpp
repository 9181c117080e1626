// The save scripts of the development server.
#include "devserver/SaveScripts.h"

#include "devserver/DevServerState.h"

namespace kingdom::devserver {

namespace {

ScriptReply NoData(const ScriptCall& call, DevServerState& state)
{
    engine::JsonValue pair = engine::JsonValue::object();
    pair["result"] = {{"user_id", std::to_string(call.account->id)}, {"crypt_key", state.IssueCryptKey(*call.account)}};
    return ScriptReply::Plain("no data\norg[utf8]=response[JSON]=" + engine::Json::Dump(pair) + "\n");
}

} // namespace

void RegisterSaveScripts(ScriptRegistry& registry)
{
    registry.Register("save2.php", ScriptAccess::User, [](const ScriptCall& call, DevServerState& state) {
        const std::optional<std::string> text = ParamText(call.params, "savedata");
        const std::optional<engine::JsonValue> files = text ? engine::Json::Parse(*text) : std::nullopt;
        if (!files || !files->is_object() || files->empty()) {
            return ScriptReply::Error(ServerCode::BadRequest);
        }
        for (const auto& [name, value] : files->items()) {
            if (name.rfind("ws", 0) != 0 || !value.is_string()) {
                return ScriptReply::Error(ServerCode::BadRequest);
            }
        }
        if (!state.StoreWorldFiles(call.account->id, *files)) {
            return ScriptReply::Error(ServerCode::StoreFailed);
        }
        return ScriptReply::Ok();
    });

    registry.Register("recov2.php", ScriptAccess::User, [](const ScriptCall& call, DevServerState& state) {
        const engine::JsonValue* copy = state.WorldCopy(call.account->id);
        if (!copy) {
            return NoData(call, state);
        }
        return ScriptReply::Ok(*copy);
    });

    registry.Register("boost.php", ScriptAccess::User, [](const ScriptCall& call, DevServerState& state) {
        const std::optional<std::string> next = ParamText(call.params, "new_boost");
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
