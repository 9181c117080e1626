// Command line of the headless game.
#include <CLI/CLI.hpp>
#include <cstdio>

#include "app/GameApp.h"
#include "core/system/AppSettings.h"
#include "platform/engine/Debug.h"

int main(int argc, char** argv)
{
    CLI::App cli{"The kingdom life-simulation game, headless"};
    kingdom::GameAppOptions options;
    cli.add_option("--frames", options.frames, "Frames to run (0: until the game quits)")->check(CLI::NonNegativeNumber);
    cli.add_flag("--realtime", options.realtime, "Pace frames in real time instead of as fast as possible");
    cli.add_option("--frame-seconds", options.frameSeconds, "Seconds per frame")->check(CLI::Range(0.001f, 1.0f));
    cli.add_option("--day-frame-seconds", options.dayFrameSeconds,
                   "Seconds per frame while a script's days step fast-forwards (0: the frame of --frame-seconds)")
        ->check(CLI::Range(0.0f, 1.0f));
    cli.add_option("--data", options.dataFolder, "Device data folder");
    auto* seed = cli.add_option("--seed", options.seed, "Random seed");
    std::string settingsFile;
    cli.add_option("--settings", settingsFile,
                   "Settings file (cipher key, server addresses, guest password); default: the development settings");
    std::string serverUrl;
    cli.add_option("--server", serverUrl,
                   "Base address of the game server, e.g. http://127.0.0.1:18080/ for a kingdom-devserver "
                   "(default: a development server started in this process)");
    cli.add_option("--script", options.scriptFile, "A file of player steps to play (one a line)")->check(CLI::ExistingFile);
    std::string logLevel = "error";
    cli.add_option("--log-level", logLevel, "Least level of the game's log shown on standard error")
        ->check(CLI::IsMember({"log", "warning", "error"}));
    CLI11_PARSE(cli, argc, argv);
    options.seedGiven = seed->count() > 0;

    // The game's own log is where every runtime error is told, so it reaches standard error.
    engine::Debug::Level least = engine::Debug::Level::Error;
    engine::Debug::ParseLevel(logLevel, least);
    engine::Debug::SetEchoLevel(least);

    if (settingsFile.empty()) {
        settingsFile = kingdom::AppSettings::DefaultPath();
    }
    if (!kingdom::AppSettings::Load(settingsFile)) {
        return 1; // the log has said why
    }

    options.embeddedServer = serverUrl.empty();
    if (!serverUrl.empty()) {
        if (serverUrl.back() != '/') {
            serverUrl += '/';
        }
        kingdom::AppSettings::SetAppServerUrl(serverUrl);
    }

    kingdom::GameApp app(options, [](const std::string& line) {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    });
    return app.Run();
}
