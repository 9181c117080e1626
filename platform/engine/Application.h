// The application's place on the device: its data and cache folders, the running platform, the quit request.
#pragma once

#include <string>

namespace engine {

enum class RuntimePlatform {
    Android,
    IPhonePlayer,
    WindowsPlayer,
    OSXPlayer,
    LinuxPlayer,
    WindowsEditor,
    OSXEditor,
    LinuxEditor,
};

class Application {
public:
    // The folder for the app's own files, absolute and without a trailing slash; created when missing.
    // By default $XDG_DATA_HOME/kingdom, else $HOME/.local/share/kingdom.
    static std::string PersistentDataPath();
    // The same folder's path, without looking at the disk (for telling which folder is in use).
    static std::string PersistentDataFolder();
    // An empty path returns to the default.
    static void SetPersistentDataPath(const std::string& path);

    // The folder for throw-away files, same rules; by default $XDG_CACHE_HOME/kingdom, else
    // $HOME/.cache/kingdom.
    static std::string TemporaryCachePath();
    static void SetTemporaryCachePath(const std::string& path);

    // Android unless told otherwise.
    static RuntimePlatform Platform();
    static void SetPlatform(RuntimePlatform platform);

    // A request to end the program; the main loop reads it and shuts the runtime down.
    static void Quit();
    static bool IsQuitRequested();

    // Back to the start state: default folders, Android, no quit request.
    static void Reset();
};

} // namespace engine
