// DevSettings: reading the settings file.
#include "devserver/DevSettings.h"

#include <fstream>
#include <sstream>

#include "platform/codec/Json.h"

namespace kingdom::devserver {

// Turns the JSON settings file into a DevSettings value. The file must open, parse to an object
// and hold a usable cipher key and guest password. The first check that fails writes its reason to
// error and returns nullopt, so a caller never gets half-filled settings.
std::optional<DevSettings> DevSettings::Load(const std::string& path, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto root = engine::Json::Parse(text.str());
    if (!root || !root->is_object()) {
        error = path + " is not a JSON object";
        return std::nullopt;
    }
    DevSettings settings;
    auto key = engine::Json::GetString(*root, "cipher_key");
    auto guest = engine::Json::GetString(*root, "guest_password");
    if (!key || key->size() != 32) {
        error = path + ": \"cipher_key\" must be a text of 32 characters";
        return std::nullopt;
    }
    // The size test above counts bytes, so with this loop 32 bytes are also 32 characters. As
    // unsigned char, a byte such as 0xC3 compares as 195 and not as a negative number.
    for (unsigned char c : *key) {
        if (c > 0x7F) {
            error = path + ": \"cipher_key\" must be ASCII";
            return std::nullopt;
        }
    }
    if (!guest || guest->empty()) {
        error = path + ": \"guest_password\" is missing";
        return std::nullopt;
    }
    settings.cipherKey = std::move(*key);
    settings.guestPassword = std::move(*guest);
    // Without a readable entry the default of 5 stays.
    if (auto ads = engine::Json::GetInt32(*root, "ads_per_day")) {
        settings.adsPerDay = *ads;
    }
    return settings;
}

std::string DevSettings::DefaultPath()
{
    return KINGDOM_DEV_SETTINGS_FILE;
}

} // namespace kingdom::devserver
