// Loads app settings whose servers all point at a loopback test server.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "core/system/AppSettings.h"

namespace kingdom::testing {

// Writes a settings file at `path` with every server at `baseUrl` (the asset servers at its "cache/"
// and "nocache/" folders), a development key and guest password, and loads it; false when either fails.
inline bool LoadLoopbackSettings(const std::filesystem::path& path, const std::string& baseUrl)
{
    {
        std::ofstream out(path);
        out << nlohmann::json{{"cipher_key", std::string(32, 'k')},
                              {"app_server_url", baseUrl},
                              {"asset_server_urls", {baseUrl + "cache/", baseUrl + "nocache/"}},
                              {"web_server_url", baseUrl + "web/"},
                              {"guest_password", "guest"}}
                   .dump();
        if (!out) {
            return false;
        }
    }
    return AppSettings::Load(path.string());
}

} // namespace kingdom::testing
