// DevSettings: what the development server reads from the development settings file: the cipher key and the guest password.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kingdom::devserver {

// The same JSON file the game reads ("cipher_key": 32 ASCII characters, "guest_password"); the
// key is never logged.
struct DevSettings {
    std::string cipherKey;
    std::string guestPassword;
    // Optional "ads_per_day": the rewarded adverts each account may watch a day.
    int32_t adsPerDay = 5;

    // nullopt with the reason when the file is missing, not a JSON object, or lacks either entry.
    static std::optional<DevSettings> Load(const std::string& path, std::string& error);
    // devserver/dev_settings.json of the source tree.
    static std::string DefaultPath();
};

} // namespace kingdom::devserver
