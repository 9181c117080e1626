// The account scripts of the development server.
#include "devserver/AccountScripts.h"

#include "devserver/DevServerState.h"
#include "devserver/GemScripts.h"
#include "devserver/MailScripts.h"

namespace kingdom::devserver {

namespace {

// A new account starts with the first sword equipped and the first skill in slot 1, as a player
// straight from character creation must own a weapon and a skill for the title to load him.
void GiveStartingKit(DevAccount& account)
{
    // Assigning replaces any row already under key "1", so this is meant for an account that has
    // just been created. Numbers are held as text, as in the replies.
    account.tables["user_weapon"]["1"] = {{"weapon_id", "101"}, {"exp", "0"}, {"equip_flag", "1"}};
    account.tables["user_skill"]["1"] = {{"skill_id", "1"}, {"slot", "1"}, {"exp", "0"}};
}

ScriptReply Login(const ScriptCall& call, DevServerState& state)
{
    const auto name = ParamText(call.params, "user_name");
    const auto pass = ParamText(call.params, "user_pass");
    if (!name || !pass) {
        return ScriptReply::Error(ServerCode::BadRequest);
    }
    // Tested before name and password, so it holds for guests too. While the key is set, only a
    // call with the same login_key goes on; a call without one is refused as well.
    if (state.alreadyLoginUntilKey && ParamText(call.params, "login_key") != state.alreadyLoginUntilKey) {
        return ScriptReply::Plain("already login!");
    }
    DevAccount* account = nullptr;
    bool generated = false;
    // This name is not looked up: each such login makes a new account. With no guest password
    // configured every guest is turned away, even one who sends an empty password.
    if (*name == "anonymous") {
        if (state.GuestPassword().empty() || *pass != state.GuestPassword()) {
            return ScriptReply::Error(ServerCode::BadAccount);
        }
        account = &state.CreateAccount(state.NewGuestName(), state.NewGuestPassword());
        GiveStartingKit(*account);
        AddWelcomeMails(state, account->id);
        // Makes the reply include the password, which the server has just made up and the client
        // could not know otherwise.
        generated = true;
    } else {
        account = state.FindByName(*name);
        // An unknown name and a wrong password get the same code, so the reply does not tell which
        // it was.
        if (!account || account->pass != *pass) {
            return ScriptReply::Error(ServerCode::BadAccount);
        }
    }
    // A call without user_uniq leaves the stored value as it was.
    if (auto uniq = ParamText(call.params, "user_uniq")) {
        account->uniq = *uniq;
    }
    return ScriptReply::Ok(LoginResult(*account, state, generated));
}

ScriptReply Create(const ScriptCall& call, DevServerState& state)
{
    const auto name = ParamText(call.params, "user_name");
    const auto pass = ParamText(call.params, "user_pass");
    if (!name || !pass || pass->empty()) {
        return ScriptReply::Error(ServerCode::BadRequest);
    }
    // A malformed name and one already in use share a single code.
    if (!DevServerState::IsValidName(*name) || state.FindByName(*name)) {
        return ScriptReply::Error(ServerCode::NameTaken);
    }
    DevAccount& account = state.CreateAccount(*name, *pass);
    GiveStartingKit(account);
    // The account reference is used again below, so adding mails must not move or remove the
    // account.
    AddWelcomeMails(state, account.id);
    if (auto uniq = ParamText(call.params, "user_uniq")) {
        account.uniq = *uniq;
    }
    return ScriptReply::Ok(LoginResult(account, state, false));
}

ScriptReply Logout(const ScriptCall& call, DevServerState&)
{
    // There is no check for a missing account: this relies on the script being registered for
    // signed-in users only. The next login issues a new key.
    call.account->cryptKey.clear();
    return ScriptReply::Ok();
}

ScriptReply Rename(const ScriptCall& call, DevServerState& state)
{
    const auto name = ParamText(call.params, "new_name");
    const auto pass = ParamText(call.params, "new_pass");
    if (!name || !pass || pass->empty()) {
        return ScriptReply::Error(ServerCode::BadRequest);
    }
    // The holder may be the caller itself, which lets account 7 keep its name and change only the
    // password. Both checks come before the first write, so a refused call changes nothing.
    DevAccount* holder = state.FindByName(*name);
    if (!DevServerState::IsValidName(*name) || (holder && holder->id != call.account->id)) {
        return ScriptReply::Error(ServerCode::NameTaken);
    }
    call.account->name = *name;
    call.account->pass = *pass;
    return ScriptReply::Ok();
}

ScriptReply Remove(const ScriptCall& call, DevServerState& state)
{
    const auto uid = ParamText(call.params, "del_uid");
    const auto name = ParamText(call.params, "del_name");
    const auto pass = ParamText(call.params, "del_pass");
    if (!uid || !name || !pass) {
        return ScriptReply::Error(ServerCode::BadRequest);
    }
    const DevAccount& account = *call.account;
    // All three values must match the calling account, so a call can delete no account but its
    // own.
    if (ParseNumber<uint32_t>(*uid) != account.id || *name != account.name || *pass != account.pass) {
        return ScriptReply::Error(ServerCode::BadAccount);
    }
    // The reference points at the account being removed, so nothing may read it after this line.
    state.RemoveAccount(account.id);
    return ScriptReply::Ok();
}

ScriptReply Skip(const ScriptCall&, DevServerState&)
{
    // The server took "skip_count" and "skip_date" from the common parameters already.
    return ScriptReply::Ok();
}

ScriptReply Kpi(const ScriptCall& call, DevServerState& state)
{
    // Open to callers without an account, so it stores the parameters as sent and never touches
    // call.account.
    state.usageEvents.push_back(call.params);
    return ScriptReply::Ok();
}

ScriptReply Recover(const ScriptCall& call, DevServerState& state)
{
    engine::JsonValue pair = engine::JsonValue::object();
    // Issues a key here rather than repeating a stored one, so the caller has to go on with the
    // one in this reply.
    pair["result"] = {{"user_id", std::to_string(call.account->id)}, {"crypt_key", state.IssueCryptKey(*call.account)}};
    // The JSON object follows a fixed text marker on the second line of a plain reply, so it is
    // not laid out like the result of Ok.
    return ScriptReply::Plain("no data\norg[utf8]=response[JSON]=" + engine::Json::Dump(pair) + "\n");
}

} // namespace

// Shared by Login and Create. It is more than a read: each call issues a crypt key and a login key
// for the account.
engine::JsonValue LoginResult(DevAccount& account, DevServerState& state, bool withGeneratedPass)
{
    engine::JsonValue result = engine::JsonValue::object();
    result["user_id"] = std::to_string(account.id);
    result["crypt_key"] = state.IssueCryptKey(account);
    result["user_name"] = account.name;
    if (withGeneratedPass) {
        result["user_pass"] = account.pass;
    }
    result["login_key"] = state.IssueLoginKey(account);
    result["skip_count"] = std::to_string(account.skipCount);
    // An account without a skip date gets no such field at all, instead of an empty one.
    if (!account.skipDate.empty()) {
        result["skip_date"] = account.skipDate;
    }
    result["gem_data"] = {{"gem", std::to_string(account.gem)}};
    AddPremium(account, result);
    result["nick_name"] = account.nickname;
    result["user_group"] = std::to_string(account.group);
    result["create_date"] = account.createDate;
    return result;
}

// User marks the scripts that read call.account without testing it, so changing one of those to
// Open would leave them without the account they rely on.
void RegisterAccountScripts(ScriptRegistry& registry)
{
    registry.Register("login.php", ScriptAccess::Open, Login);
    registry.Register("create.php", ScriptAccess::Open, Create);
    registry.Register("logout.php", ScriptAccess::User, Logout);
    registry.Register("rename.php", ScriptAccess::User, Rename);
    registry.Register("rem0ve.php", ScriptAccess::User, Remove);
    registry.Register("skip.php", ScriptAccess::User, Skip);
    registry.Register("kpi.php", ScriptAccess::Open, Kpi);
    registry.Register("recov2.php", ScriptAccess::User, Recover);
}

} // namespace kingdom::devserver
