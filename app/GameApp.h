// The headless game: boots the first scene and runs frames until asked to stop.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace kingdom {

// The exit code of a command line the game cannot take (a road refused as it is read among them).
constexpr int BadCommandLine = 2;

struct GameAppOptions {
    // Frames to run; 0 runs until the game asks to quit.
    int64_t frames = 0;
    bool realtime = false;
    float frameSeconds = 1.0f / 30.0f;
    // The frame step of a script's "days" steps (fast-forward); 0 keeps frameSeconds.
    float dayFrameSeconds = 0;
    std::string dataFolder;
    int32_t seed = 0;
    bool seedGiven = false;
    // Starts the development server in this process on a free loopback port and plays against it;
    // it keeps its accounts and the server copies under "<data folder>/devserver".
    bool embeddedServer = false;
    // The settings file the game read; the embedded server takes its cipher key and guest password.
    std::string settingsFile;
    // The embedded server's save outage: its first this many world-save uploads are refused.
    int refusedSaves = 0;
    std::string eventTable;  // the development server's sample event table served (empty: its own)
    // The asset server given on the command line; empty: the one of the game server.
    std::string assetServerUrl;
    // A file of player steps to play; the run ends when they are done (exit 0) or one fails (exit 1).
    std::string scriptFile;
    // Only the steps' lines and the end of the run are told.
    bool quiet = false;
    // At the end, the open panels and the paths of the top one's buttons and labels are told.
    bool panelsAtEnd = false;
};

class GameApp {
public:
    explicit GameApp(GameAppOptions options, std::function<void(const std::string&)> status);
    // Runs the game; the process exit code.
    int Run();
    // Asks the running game to stop as at the end of its run (a save under way finishes first);
    // the run then ends with the exit code 128 + signal. Safe to call from a signal handler.
    static void RequestStop(int signal);

private:
    GameAppOptions options;
    std::function<void(const std::string&)> status;
};

} // namespace kingdom
