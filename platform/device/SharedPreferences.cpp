// Reads and commits of the named preference files, kept as JSON objects of strings in insertion order.
#include "platform/device/SharedPreferences.h"

#include <optional>

#include "platform/codec/Json.h"
#include "platform/device/AndroidBridge.h"
#include "platform/device/DeviceFile.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

namespace engine {

namespace {

// The store's entries; nullopt with the reason when its file cannot be read at all.
std::optional<JsonValue> LoadStore(std::string_view name, std::string& error)
{
    // The name goes into the path as it stands, so callers run CheckName first.
    const std::string path = SharedPreferences::FilePath(name);
    auto text = DeviceFile::Read(path, error);
    if (!text) {
        return std::nullopt;
    }
    JsonValue store = JsonValue::object();
    // An empty file is a store without entries; returning before the parser avoids the damage
    // warning.
    if (text->empty()) {
        return store;
    }
    auto parsed = Json::Parse(*text);
    if (!parsed || !parsed->is_object()) {
        Debug::LogWarning("shared preferences file is damaged and was read as empty: " + path);
        return store;
    }
    for (const auto& [key, value] : parsed->items()) {
        // Values that aren't strings are left out, and since Commit writes back the whole store,
        // the next put or remove also drops them from the file.
        if (value.is_string()) {
            store[key] = value;
        }
    }
    return store;
}

// The result is the error text, so a filled optional means the name was refused.
std::optional<std::string> CheckName(std::string_view name)
{
    if (!DeviceFile::IsPlainName(name)) {
        return "invalid shared preferences name: " + std::string(name);
    }
    return std::nullopt;
}

// Each write is a read, a change in memory and a rewrite of the whole file. PutString and Remove
// differ only in the change they pass, which runs once the store has been loaded.
template <class Change>
DeviceResult<bool> Commit(std::string_view name, Change change)
{
    // Asked first, so a bridge failure wins over a bad name and leaves the file untouched.
    if (auto failure = AndroidBridge::Failure(AndroidCall::SharedPreferencesWrite)) {
        return DeviceResult<bool>::Fail(*failure);
    }
    if (auto bad = CheckName(name)) {
        return DeviceResult<bool>::Fail(*bad);
    }
    std::string error;
    auto store = LoadStore(name, error);
    // Going on with an empty store here would let the write below wipe the entries of a file that
    // merely couldn't be read.
    if (!store) {
        return DeviceResult<bool>::Fail(error);
    }
    change(*store);
    if (!DeviceFile::Write(SharedPreferences::FilePath(name), Json::Dump(*store), error)) {
        return DeviceResult<bool>::Fail(error);
    }
    return DeviceResult<bool>::Ok(true);
}

} // namespace

// Only builds the path: with the data path "/data", the name "player" gives
// "/data/shared_prefs/player.json".
std::string SharedPreferences::FilePath(std::string_view name)
{
    return Application::PersistentDataPath() + "/shared_prefs/" + std::string(name) + ".json";
}

DeviceResult<std::string> SharedPreferences::GetString(std::string_view name, std::string_view key,
                                                       std::string_view defaultValue)
{
    if (auto failure = AndroidBridge::Failure(AndroidCall::SharedPreferencesRead)) {
        return DeviceResult<std::string>::Fail(*failure);
    }
    if (auto bad = CheckName(name)) {
        return DeviceResult<std::string>::Fail(*bad);
    }
    std::string error;
    auto store = LoadStore(name, error);
    if (!store) {
        return DeviceResult<std::string>::Fail(error);
    }
    if (auto value = Json::GetString(*store, key)) {
        return DeviceResult<std::string>::Ok(std::move(*value));
    }
    // A missing key is a success carrying the default, so the result alone doesn't tell it from a
    // stored value equal to that default.
    return DeviceResult<std::string>::Ok(std::string(defaultValue));
}

DeviceResult<bool> SharedPreferences::PutString(std::string_view name, std::string_view key, std::string_view value)
{
    // Capturing by reference works because Commit runs the lambda before it returns.
    return Commit(name, [&](JsonValue& store) { store[std::string(key)] = std::string(value); });
}

DeviceResult<bool> SharedPreferences::Remove(std::string_view name, std::string_view key)
{
    // Commit rewrites the file whether or not the key was there.
    return Commit(name, [&](JsonValue& store) { store.erase(std::string(key)); });
}

} // namespace engine
