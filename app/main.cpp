// Command line of the headless game.
#include <CLI/CLI.hpp>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "app/GameApp.h"
#include "core/system/AppSettings.h"
#include "platform/engine/Debug.h"

namespace {

// A number of seconds from lo to hi, finite; the refusal says the range in plain words.
CLI::Validator SecondsFromTo(double lo, double hi, const std::string& range)
{
    return CLI::Validator(
        [lo, hi, range](std::string& text) -> std::string {
            char* end = nullptr;
            errno = 0;
            const double value = std::strtod(text.c_str(), &end);
            if (text.empty() || end != text.c_str() + text.size() || errno == ERANGE || !std::isfinite(value) ||
                value < lo || value > hi) {
                return "'" + text + "' is not a number of seconds from " + range;
            }
            return {};
        },
        "SECONDS");
}

// A whole number from lo to hi, digits only after an optional minus sign.
CLI::Validator WholeNumber(long long lo, long long hi, const std::string& what)
{
    return CLI::Validator(
        [lo, hi, what](std::string& text) -> std::string {
            char* end = nullptr;
            errno = 0;
            const long long value = std::strtoll(text.c_str(), &end, 10);
            const bool digits = !text.empty() && text.find_first_not_of("-0123456789") == std::string::npos;
            if (!digits || end != text.c_str() + text.size() || errno == ERANGE || value < lo || value > hi) {
                return "'" + text + "' is not " + what;
            }
            return {};
        },
        "N");
}

// SIGINT and SIGTERM ask the game to stop; it then shuts down as at the end of a run. The handler
// is reset by its first call, so that a second signal ends the process at once.
void OnStopSignal(int signal) { kingdom::GameApp::RequestStop(signal); }

void CatchStopSignals()
{
    struct sigaction action = {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App cli{"The kingdom life-simulation game, headless"};
    kingdom::GameAppOptions options;
    cli.add_option("--frames", options.frames, "Frames to run (0: until the game quits)")
        ->check(WholeNumber(0, std::numeric_limits<int64_t>::max(), "a whole number of frames, 0 or more"));
    cli.add_flag("--realtime", options.realtime, "Pace frames in real time instead of as fast as possible");
    cli.add_option("--frame-seconds", options.frameSeconds, "Seconds per frame")->check(SecondsFromTo(0.001, 1.0, "0.001 to 1"));
    cli.add_option("--day-frame-seconds", options.dayFrameSeconds,
                   "Seconds per frame while a script's days step fast-forwards (0: the frame of --frame-seconds)")
        ->check(SecondsFromTo(0.0, 1.0, "0 to 1"));
    cli.add_option("--data", options.dataFolder, "Device data folder")
        ->check(CLI::Validator([](std::string& text) { return text.empty() ? std::string("the data folder is empty") : std::string(); },
                               "DIR"));
    auto* seed = cli.add_option("--seed", options.seed, "Random seed")
                     ->check(WholeNumber(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(),
                                         "a whole number from -2147483648 to 2147483647"));
    std::string settingsFile;
    auto* settings = cli.add_option("--settings", settingsFile,
                                    "Settings file (cipher key, server addresses, guest password); the game talks to "
                                    "its servers. Default: the development settings and a development server started "
                                    "in this process");
    std::string serverUrl;
    auto* server = cli.add_option("--server", serverUrl,
                                  "Base address of the game server, e.g. http://127.0.0.1:18080/ for a "
                                  "kingdom-devserver; its assets are taken from <address>cache/ and <address>nocache/ "
                                  "unless --asset-server is given");
    std::string assetServerUrl;
    cli.add_option("--asset-server", assetServerUrl, "Base address of the asset server (for both cache modes)");
    bool embedded = false;
    cli.add_flag("--embedded-server", embedded,
                 "Start the development server in this process, with the settings file's cipher key and guest "
                 "password, and play against it")
        ->excludes(server);
    auto* refuseSaves = cli.add_option("--refuse-saves", options.refusedSaves,
                                       "A save outage of the development server started in this process: its first N "
                                       "world-save uploads answer HTTP 500")
                            ->check(CLI::NonNegativeNumber);
    auto* eventTable = cli.add_option("--event-table", options.eventTable,
                                      "Another event running on the development server started in this process: it "
                                      "serves its sample event table NAME (devserver/data/master/events/NAME.json) as "
                                      "the limited-event table");
    cli.add_option("--script", options.scriptFile,
                   "A file of player steps to play, one a line (the steps are listed in app/ScriptPlayer.h); "
                   "\"include FILE\" plays the steps of FILE, beside it, in its place: a road that starts from "
                   "another road includes it. Each step prints its status line; the run ends with \"script: done\" "
                   "(exit 0) or the failing step's line and reason (exit 1)")
        ->check(CLI::ExistingFile);
    std::string logLevel = "error";
    cli.add_option("--log-level", logLevel, "Least level of the game's log shown on standard error")
        ->check(CLI::IsMember({"log", "warning", "error"}));
    CLI11_PARSE(cli, argc, argv);
    options.seedGiven = seed->count() > 0;

    // The game's own log is where every runtime error is told, so it reaches standard error.
    engine::Debug::Level least = engine::Debug::Level::Error;
    engine::Debug::ParseLevel(logLevel, least);
    engine::Debug::SetEchoLevel(least);

    for (const std::string* url : {&serverUrl, &assetServerUrl}) {
        if (!url->empty() && !kingdom::AppSettings::IsServerUrl(*url)) {
            engine::Debug::LogError("'" + *url + "' is not a server address (http://host[:port]/...)");
            return 1;
        }
    }
    if (settingsFile.empty()) {
        settingsFile = kingdom::AppSettings::DefaultPath();
    }
    if (!kingdom::AppSettings::Load(settingsFile)) {
        return 1; // the log has said why
    }
    options.settingsFile = settingsFile;
    // Out of the box the game plays against a development server of its own; a settings file or a
    // server address names the servers to talk to instead.
    options.embeddedServer = embedded || (server->count() == 0 && settings->count() == 0);
    for (const CLI::Option* own : {refuseSaves, eventTable}) {
        if (own->count() > 0 && !options.embeddedServer) {
            engine::Debug::LogError(own->get_name() + " needs the development server started in this process");
            return 1;
        }
    }
    options.assetServerUrl = assetServerUrl;
    if (!serverUrl.empty()) {
        kingdom::AppSettings::UseServer(serverUrl,
                                        assetServerUrl.empty() ? std::nullopt : std::optional<std::string>(assetServerUrl));
    } else if (!assetServerUrl.empty()) {
        kingdom::AppSettings::UseServer(kingdom::AppSettings::AppServerUrl(), assetServerUrl);
    }

    CatchStopSignals();
    kingdom::GameApp app(options, [](const std::string& line) {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    });
    return app.Run();
}
