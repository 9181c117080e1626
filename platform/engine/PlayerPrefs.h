// The key-value preference store: typed entries (int, float, string) kept in a JSON file in the data folder.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Entries live in memory, read from Application::PersistentDataPath() + "/prefs.json" at first use and
// written back by Save(). A getter gives its default when the key is missing or holds another type.
// When the data folder changes, the next use reads the store of the new folder.
class PlayerPrefs {
public:
    static constexpr std::string_view FileName = "prefs.json";

    static void SetInt(std::string_view key, int32_t value);
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes the store when it changed since it was read or last written: a temporary file that then
    // replaces the old one, so a crash leaves either the old or the new store. False when it fails.
    static bool Save();
    // Save in two steps, for a caller that flushes the store together with other files of its own:
    // WriteStaged writes the changed store to its temporary file, not flushed yet, and gives that
    // file's path (empty when nothing changed); once the caller has made that file durable,
    // CommitStaged puts it in place of the store, and the caller flushes Folder() so that the
    // rename lasts. False, logged, when a step fails (the old store is left as it was).
    static bool WriteStaged(std::string& tempPath);
    static bool CommitStaged();
    // The folder that holds the store.
    static std::string Folder();

    // Forgets everything in memory, unsaved changes included (as when the process ends); the next
    // use reads the file again.
    static void Reset();
};

} // namespace engine
