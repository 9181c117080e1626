// The desktop stand-in of Android's shared preferences: named string stores, each a file in the data folder.
#pragma once

#include <string>
#include <string_view>

#include "platform/device/DeviceResult.h"

namespace engine {

// Store "name" lives in Application::PersistentDataPath() + "/shared_prefs/<name>.json", apart from
// the engine's PlayerPrefs. Every put commits: the file is rewritten at once. A name that is not a
// plain file name fails; reads and writes fail while AndroidBridge says so.
class SharedPreferences {
public:
    // getString(key, default): the default when the store or the key is missing; a damaged file
    // counts as an empty store (and is logged).
    static DeviceResult<std::string> GetString(std::string_view name, std::string_view key,
                                               std::string_view defaultValue = {});
    // edit().putString(key, value).commit(); the value is true once written.
    static DeviceResult<bool> PutString(std::string_view name, std::string_view key, std::string_view value);
    // edit().remove(key).commit().
    static DeviceResult<bool> Remove(std::string_view name, std::string_view key);

    static std::string FilePath(std::string_view name);
};

} // namespace engine
