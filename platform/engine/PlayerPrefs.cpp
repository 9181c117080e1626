// The preference store's memory image, its lazy load and its atomic write of "prefs.json".
#include "platform/engine/PlayerPrefs.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <system_error>
#include <unistd.h>
#include <variant>

#include <tsl/ordered_map.h>

#include "platform/codec/Json.h"
#include "platform/device/BoundedFile.h"
#include "platform/device/DeviceFile.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

namespace engine {

namespace {
namespace fs = std::filesystem;

using Value = std::variant<int32_t, float, std::string>;

constexpr uint64_t MaxStoreBytes = 16 * 1024 * 1024;

// File form: {"<key>": {"int": 5}, "<key>": {"float": 0.5}, "<key>": {"string": "text"}, ...} in the
// order the keys were first set. Floats that JSON cannot hold travel as the texts below.
constexpr const char* intTag = "int";
constexpr const char* floatTag = "float";
constexpr const char* stringTag = "string";

struct PrefsState {
    bool loaded = false;
    bool dirty = false;
    uint64_t changes = 0;         // counts every change, so that a staged write knows it is still current
    std::optional<uint64_t> staged; // the count of changes the staged temporary file holds
    std::string folder; // the data folder the entries were read from
    tsl::ordered_map<std::string, Value> entries;
};

PrefsState& prefsState()
{
    static PrefsState state;
    return state;
}

fs::path StorePath(const std::string& folder) { return fs::path(folder) / std::string(PlayerPrefs::FileName); }

JsonValue FloatToJson(float v)
{
    if (std::isnan(v)) {
        return "NaN";
    }
    if (std::isinf(v)) {
        return v > 0 ? "Infinity" : "-Infinity";
    }
    return static_cast<double>(v); // a float widens exactly, and the double's text reads back exactly
}

std::optional<float> FloatFromJson(const JsonValue& j)
{
    if (auto d = Json::AsDouble(j)) {
        return static_cast<float>(*d);
    }
    if (auto s = Json::AsString(j)) {
        if (*s == "NaN") {
            return std::nanf("");
        }
        if (*s == "Infinity") {
            return HUGE_VALF;
        }
        if (*s == "-Infinity") {
            return -HUGE_VALF;
        }
    }
    return std::nullopt;
}

std::optional<Value> ValueFromJson(const JsonValue& j)
{
    if (!j.is_object() || j.size() != 1) {
        return std::nullopt;
    }
    if (const JsonValue* v = Json::Find(j, intTag)) {
        auto i = Json::AsInt(*v);
        if (i && *i >= INT32_MIN && *i <= INT32_MAX) {
            return Value(static_cast<int32_t>(*i));
        }
    } else if (const JsonValue* v = Json::Find(j, floatTag)) {
        if (auto f = FloatFromJson(*v)) {
            return Value(*f);
        }
    } else if (auto s = Json::GetString(j, stringTag)) {
        return Value(std::move(*s));
    }
    return std::nullopt;
}

void Load(PrefsState& s, const std::string& folder)
{
    s.entries.clear();
    s.dirty = false;
    s.loaded = true;
    s.folder = folder;

    const fs::path file = StorePath(folder);
    // A store far larger than any the game writes, or no regular file, is damaged: it is not read.
    const BoundedFile::Result read = BoundedFile::Read(file.string(), MaxStoreBytes);
    if (read.outcome == BoundedFile::Outcome::Missing) {
        return; // a new install
    }
    if (read.outcome == BoundedFile::Outcome::Refused) {
        Debug::LogError("preferences file is damaged and was ignored: " + read.why);
        return;
    }
    auto root = Json::Parse(read.bytes);
    if (!root || !root->is_object()) {
        Debug::LogError("preferences file is damaged and was ignored: " + file.string());
        return;
    }
    for (const auto& [key, item] : root->items()) {
        if (auto value = ValueFromJson(item)) {
            s.entries.insert_or_assign(key, std::move(*value));
        } else {
            Debug::LogWarning("preference '" + key + "' has an unreadable value and was dropped");
        }
    }
}

// Binds the memory image to the current data folder, reading it on first use.
PrefsState& Loaded()
{
    PrefsState& s = prefsState();
    // The folder's name tells a change of data folder; the disk is looked at only to read or write.
    if (!s.loaded || Application::PersistentDataFolder() != s.folder) {
        const std::string folder = Application::PersistentDataPath();
        if (s.loaded && s.dirty) {
            Debug::LogWarning("unsaved preferences of " + s.folder + " were dropped: the data folder changed");
        }
        Load(s, folder);
    }
    return s;
}

template <class T>
const T* Find(std::string_view key)
{
    PrefsState& s = Loaded();
    auto it = s.entries.find(std::string(key));
    return it == s.entries.end() ? nullptr : std::get_if<T>(&it->second);
}

void Store(std::string_view key, Value value)
{
    PrefsState& s = Loaded();
    s.entries.insert_or_assign(std::string(key), std::move(value));
    s.dirty = true;
    ++s.changes;
}

} // namespace

void PlayerPrefs::SetInt(std::string_view key, int32_t value) { Store(key, value); }

int32_t PlayerPrefs::GetInt(std::string_view key, int32_t defaultValue)
{
    const int32_t* v = Find<int32_t>(key);
    return v ? *v : defaultValue;
}

void PlayerPrefs::SetFloat(std::string_view key, float value) { Store(key, value); }

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue)
{
    const float* v = Find<float>(key);
    return v ? *v : defaultValue;
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Store(key, std::string(value)); }

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue)
{
    const std::string* v = Find<std::string>(key);
    return v ? *v : std::string(defaultValue);
}

bool PlayerPrefs::HasKey(std::string_view key)
{
    const PrefsState& s = Loaded();
    return s.entries.find(std::string(key)) != s.entries.end();
}

void PlayerPrefs::DeleteKey(std::string_view key)
{
    PrefsState& s = Loaded();
    if (s.entries.erase(std::string(key)) > 0) {
        s.dirty = true;
        ++s.changes;
    }
}

void PlayerPrefs::DeleteAll()
{
    PrefsState& s = Loaded();
    if (!s.entries.empty()) {
        s.entries.clear();
        s.dirty = true;
        ++s.changes;
    }
}

bool PlayerPrefs::WriteStaged(std::string& tempPath)
{
    tempPath.clear();
    PrefsState& s = Loaded();
    s.staged.reset();
    if (!s.dirty) {
        return true;
    }
    Application::PersistentDataPath(); // makes the folder again if it went meanwhile
    JsonValue root = JsonValue::object();
    for (const auto& [key, value] : s.entries) {
        JsonValue item = JsonValue::object();
        if (const auto* i = std::get_if<int32_t>(&value)) {
            item[intTag] = *i;
        } else if (const auto* f = std::get_if<float>(&value)) {
            item[floatTag] = FloatToJson(*f);
        } else {
            item[stringTag] = std::get<std::string>(value);
        }
        root[key] = std::move(item);
    }
    const std::string text = Json::Dump(root);

    const fs::path temp = StorePath(s.folder).string() + ".tmp";
    std::string why;
    const int fd = DeviceFile::CreateNew(temp.string(), why);
    if (fd < 0) {
        Debug::LogError("preferences could not be written: " + why);
        return false;
    }
    const bool written = DeviceFile::WriteAll(fd, text);
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        Debug::LogError("preferences could not be written to " + temp.string());
        std::error_code ec;
        fs::remove(temp, ec);
        return false;
    }
    s.staged = s.changes;
    tempPath = temp.string();
    return true;
}

bool PlayerPrefs::CommitStaged()
{
    PrefsState& s = Loaded();
    if (!s.staged) {
        return true;
    }
    const fs::path file = StorePath(s.folder);
    const fs::path temp = file.string() + ".tmp";
    std::error_code ec;
    fs::rename(temp, file, ec);
    if (ec) {
        Debug::LogError("preferences could not replace " + file.string() + ": " + ec.message());
        fs::remove(temp, ec);
        s.staged.reset();
        return false;
    }
    // A change made after the staged write is still to be written.
    s.dirty = *s.staged != s.changes;
    s.staged.reset();
    return true;
}

std::string PlayerPrefs::Folder() { return Loaded().folder; }

bool PlayerPrefs::Save()
{
    std::string temp;
    if (!WriteStaged(temp)) {
        return false;
    }
    if (temp.empty()) {
        return true;
    }
    // The data must be on disk before the rename makes it the store.
    const int fd = ::open(temp.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    const bool flushed = fd >= 0 && ::fdatasync(fd) == 0;
    if (fd >= 0) {
        ::close(fd);
    }
    if (!flushed) {
        Debug::LogError("preferences could not be written to " + temp);
        std::error_code ec;
        fs::remove(temp, ec);
        Loaded().staged.reset();
        return false;
    }
    if (!CommitStaged()) {
        return false;
    }
    // The rename lasts through a power cut only once the folder's entries are on disk.
    const std::string folder = StorePath(Loaded().folder).parent_path().string();
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool durable = dir >= 0 && ::fsync(dir) == 0;
    if (dir >= 0) {
        ::close(dir);
    }
    if (!durable) {
        Debug::LogError("preferences folder could not be flushed: " + folder);
        Loaded().dirty = true; // written, but not known to be durable: the next save writes it again
        return false;
    }
    return true;
}

void PlayerPrefs::Reset() { prefsState() = PrefsState{}; }

} // namespace engine
