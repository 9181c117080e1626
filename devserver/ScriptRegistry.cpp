// ScriptRegistry: registration, look-up and the protocol's catalogue of scripts.
#include "devserver/ScriptRegistry.h"

#include <algorithm>
#include <array>

namespace kingdom::devserver {

namespace {
constexpr std::array<std::string_view, 27> catalogue = {
    "check.php", "load.php",     "login.php",  "create.php", "logout.php",   "rename.php", "rem0ve.php",
    "token.php", "save2.php",    "recov2.php", "skip.php",   "boost.php",    "write.php",  "read.php",
    "mail.php",  "gem.php",      "sale.php",   "training.php", "kpi.php",    "migrant.php", "pvp.php",
    "rank.php",  "premium.php",  "ad.php",     "gift.php",   "alliance.php", "gacha.php"};
} // namespace

void ScriptRegistry::Register(std::string script, ScriptAccess access, ScriptHandler handler)
{
    entries.insert_or_assign(std::move(script), Entry{access, std::move(handler)});
}

void ScriptRegistry::Unregister(std::string_view script)
{
    if (auto it = entries.find(script); it != entries.end()) {
        entries.erase(it);
    }
}

const ScriptRegistry::Entry* ScriptRegistry::Find(std::string_view script) const
{
    auto it = entries.find(script);
    return it != entries.end() && it->second.handler ? &it->second : nullptr;
}

std::span<const std::string_view> ScriptRegistry::Catalogue()
{
    return catalogue;
}

bool ScriptRegistry::InCatalogue(std::string_view script)
{
    return std::find(catalogue.begin(), catalogue.end(), script) != catalogue.end();
}

} // namespace kingdom::devserver
