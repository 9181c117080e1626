// Folder defaults under the user's home, normalised overrides, and the platform and quit state.
#include "platform/engine/Application.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/engine/Debug.h"

namespace engine {

namespace {
namespace fs = std::filesystem;

struct AppState {
    std::string dataPath;  // empty: the default
    std::string cachePath; // empty: the default
    RuntimePlatform platform = RuntimePlatform::Android;
    bool quitRequested = false;
};

AppState& appState()
{
    static AppState state;
    return state;
}

// An absolute, normalised path without a trailing separator (except for the root itself).
std::string Normalise(const std::string& path)
{
    std::error_code ec;
    fs::path p = fs::absolute(fs::path(path), ec);
    if (ec) {
        p = fs::path(path);
    }
    std::string s = p.lexically_normal().string();
    while (s.size() > 1 && s.back() == '/') {
        s.pop_back();
    }
    return s;
}

// xdgVariable when set to an absolute path, else $HOME/homeRelative, else a folder under the working
// directory so that the app still has somewhere to write.
std::string DefaultFolder(const char* xdgVariable, const char* homeRelative, const char* localName)
{
    const char* xdg = std::getenv(xdgVariable);
    if (xdg && xdg[0] == '/') {
        return Normalise(std::string(xdg) + "/kingdom");
    }
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0') {
        return Normalise(std::string(home) + "/" + homeRelative + "/kingdom");
    }
    return Normalise(localName);
}

std::string EnsureFolder(std::string folder)
{
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        fs::create_directories(folder, ec);
        if (ec) {
            Debug::LogError("cannot create the folder '" + folder + "': " + ec.message());
        }
    }
    return folder;
}
} // namespace

std::string Application::PersistentDataPath() { return EnsureFolder(PersistentDataFolder()); }

std::string Application::PersistentDataFolder()
{
    const AppState& s = appState();
    return !s.dataPath.empty() ? s.dataPath : DefaultFolder("XDG_DATA_HOME", ".local/share", "kingdom-data");
}

void Application::SetPersistentDataPath(const std::string& path)
{
    appState().dataPath = path.empty() ? std::string() : Normalise(path);
}

std::string Application::TemporaryCachePath()
{
    const AppState& s = appState();
    if (!s.cachePath.empty()) {
        return EnsureFolder(s.cachePath);
    }
    return EnsureFolder(DefaultFolder("XDG_CACHE_HOME", ".cache", "kingdom-cache"));
}

void Application::SetTemporaryCachePath(const std::string& path)
{
    appState().cachePath = path.empty() ? std::string() : Normalise(path);
}

RuntimePlatform Application::Platform() { return appState().platform; }
void Application::SetPlatform(RuntimePlatform platform) { appState().platform = platform; }

void Application::Quit() { appState().quitRequested = true; }
bool Application::IsQuitRequested() { return appState().quitRequested; }

void Application::Reset() { appState() = AppState{}; }

} // namespace engine
