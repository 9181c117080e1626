// Command line of the headless game.
#include <CLI/CLI.hpp>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/RoadOptions.h"
#include "app/road/RoadFile.h"
#include "app/WordLists.h"
#include "core/system/AppSettings.h"
#include "devserver/MasterRoutes.h"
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

// A regular file of at most 1 MB, as a road's include step takes it too.
CLI::Validator SmallRegularFile()
{
    return CLI::Validator([](std::string& path) { return kingdom::road::RoadFile::Refusal(path); }, "FILE");
}

// A server address, http:// or https://.
CLI::Validator ServerAddress()
{
    return CLI::Validator(
        [](std::string& url) -> std::string {
            return kingdom::AppSettings::IsServerUrl(url) ? std::string()
                                                          : "'" + url + "' is not a server address (http://host[:port]/...)";
        },
        "URL");
}

// The name of one of the development server's sample event tables.
CLI::Validator SampleEventTableName()
{
    return CLI::Validator(
        [](std::string& name) -> std::string {
            if (kingdom::devserver::SampleEventTable(name)) {
                return {};
            }
            return "there is no event table '" + name + "' in " +
                   (kingdom::devserver::SampleMasterFolder() / "events").string();
        },
        "NAME");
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

// What the command line sets.
struct CommandLine {
    kingdom::GameAppOptions options;
    std::string settingsFile;
    std::string serverUrl;
    std::string assetServerUrl;
    bool embedded = false;
    std::string logLevel = "error";
    std::string list;
    CLI::Option* seed = nullptr;
    CLI::Option* settings = nullptr;
    CLI::Option* server = nullptr;
    CLI::Option* refuseSaves = nullptr;
    CLI::Option* eventTable = nullptr;
};

void AddOptions(CLI::App& cli, CommandLine& line)
{
    kingdom::GameAppOptions& options = line.options;
    cli.add_option("--frames", options.frames, "Frames to run (0: until the game quits or its road ends)")
        ->check(WholeNumber(0, std::numeric_limits<int64_t>::max(), "a whole number of frames, 0 or more"));
    cli.add_flag("--realtime", options.realtime, "Pace frames in real time instead of as fast as possible");
    cli.add_option("--frame-seconds", options.frameSeconds, "Seconds per frame")->check(SecondsFromTo(0.001, 1.0, "0.001 to 1"));
    cli.add_option("--day-frame-seconds", options.dayFrameSeconds,
                   "Seconds per frame while a road's days step fast-forwards (0: the frame of --frame-seconds)")
        ->check(SecondsFromTo(0.0, 1.0, "0 to 1"));
    cli.add_option("--data", options.dataFolder, "Device data folder; a new folder is a new game")
        ->check(CLI::Validator([](std::string& text) { return text.empty() ? std::string("the data folder is empty") : std::string(); },
                               "DIR"));
    line.seed = cli.add_option("--seed", options.seed, "Random seed")
                    ->check(WholeNumber(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(),
                                        "a whole number from -2147483648 to 2147483647"));
    line.settings = cli.add_option("--settings", line.settingsFile,
                                   "Settings file (cipher key, server addresses, guest password); the game talks to "
                                   "its servers. Default: the development settings and a development server started "
                                   "in this process")
                        ->check(SmallRegularFile());
    line.server = cli.add_option("--server", line.serverUrl,
                                 "Base address of the game server, e.g. http://127.0.0.1:18080/ for a "
                                 "kingdom-devserver; its assets are taken from <address>cache/ and <address>nocache/ "
                                 "unless --asset-server is given")
                      ->check(ServerAddress());
    cli.add_option("--asset-server", line.assetServerUrl, "Base address of the asset server (for both cache modes)")
        ->check(ServerAddress());
    cli.add_flag("--embedded-server", line.embedded,
                 "Start the development server in this process, with the settings file's cipher key and guest "
                 "password, and play against it")
        ->excludes(line.server);
    line.refuseSaves = cli.add_option("--refuse-saves", options.refusedSaves,
                                      "A save outage of the development server started in this process: its first N "
                                      "world-save uploads answer HTTP 500")
                           ->check(CLI::NonNegativeNumber);
    line.eventTable = cli.add_option("--event-table", options.eventTable,
                                     "Another event running on the development server started in this process: it "
                                     "serves its sample event table NAME (devserver/data/master/events/NAME.json) as "
                                     "the limited-event table")
                          ->check(SampleEventTableName());
    cli.add_option("--script", options.scriptFile,
                   "A road: a file of player steps to play, one a line (the README lists them); its \"# options:\" "
                   "line gives the options the command line does not. Each step prints its status line; the run "
                   "ends with \"script: done\" (exit 0) or the failing step's line and reason (exit 1)")
        ->check(SmallRegularFile());
    cli.add_flag("--quiet", options.quiet, "Print only the steps' lines and the end of the run");
    cli.add_flag("--panels-at-end", options.panelsAtEnd,
                 "At the end, print the open panels and the paths of the top one's buttons and labels");
    cli.add_option("--log-level", line.logLevel,
                   "Least level of the game's log shown on standard error (default: error; log also tells the "
                   "drawing of an area's creatures)")
        ->check(CLI::IsMember({"log", "warning", "error"}));
    cli.add_option("--list", line.list,
                   "Print a list and stop: the road steps (steps) or the words they take (tags, areas, items, texts, "
                   "panels)")
        ->check(CLI::IsMember({"steps", "tags", "areas", "items", "texts", "panels"}));
}

// Parses the arguments (the program's name first) into the options cli was given; the exit code of a refusal (its
// message told), or -1 when the game goes on.
int Parse(CLI::App& cli, const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    argv.reserve(args.size());
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    try {
        cli.parse(static_cast<int>(argv.size()), argv.data());
    } catch (const CLI::ParseError& e) {
        // Help is asked for with exit code 0; every other refusal is a bad command line.
        return cli.exit(e) == 0 ? 0 : kingdom::BadCommandLine;
    }
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    // The parser stays while line holds its options' handles.
    auto cli = std::make_unique<CLI::App>("The kingdom life-simulation game, headless");
    CommandLine line;
    AddOptions(*cli, line);
    std::vector<std::string> args(argv, argv + argc);
    if (const int refused = Parse(*cli, args); refused >= 0) {
        return refused;
    }
    // A road's "# options:" line gives what the command line leaves out: the arguments are read
    // again with those options after them.
    if (!line.options.scriptFile.empty()) {
        std::string why;
        const std::optional<std::vector<std::string>> roadOptions =
            kingdom::RoadOptions::Missing(line.options.scriptFile, *cli, why);
        if (!roadOptions) {
            std::fprintf(stderr, "the road's options line is refused: %s\n", why.c_str());
            return kingdom::BadCommandLine;
        }
        if (!roadOptions->empty()) {
            const std::string road = line.options.scriptFile;
            args.insert(args.end(), roadOptions->begin(), roadOptions->end());
            cli = std::make_unique<CLI::App>("The kingdom life-simulation game, headless");
            line = CommandLine{};
            AddOptions(*cli, line);
            if (const int refused = Parse(*cli, args); refused >= 0) {
                std::fprintf(stderr, "(the \"# options:\" line of %s was read after the command line)\n", road.c_str());
                return refused == 0 ? 0 : kingdom::BadCommandLine;
            }
        }
    }
    kingdom::GameAppOptions& options = line.options;
    options.seedGiven = line.seed->count() > 0;

    // The game's own log is where every runtime error is told, so it reaches standard error.
    engine::Debug::Level least = engine::Debug::Level::Error;
    engine::Debug::ParseLevel(line.logLevel, least);
    engine::Debug::SetEchoLevel(least);

    if (!line.list.empty()) {
        return kingdom::WordLists::Print(line.list, [](const std::string& text) { std::printf("%s\n", text.c_str()); })
                   ? 0
                   : 1;
    }

    std::string settingsFile = line.settingsFile;
    if (settingsFile.empty()) {
        settingsFile = kingdom::AppSettings::DefaultPath();
    }
    if (!kingdom::AppSettings::Load(settingsFile)) {
        return 1; // the log has said why
    }
    options.settingsFile = settingsFile;
    // Out of the box the game plays against a development server of its own; a settings file or a
    // server address names the servers to talk to instead.
    options.embeddedServer = line.embedded || (line.server->count() == 0 && line.settings->count() == 0);
    for (const CLI::Option* own : {line.refuseSaves, line.eventTable}) {
        if (own->count() > 0 && !options.embeddedServer) {
            engine::Debug::LogError(own->get_name() + " needs the development server started in this process");
            return kingdom::BadCommandLine;
        }
    }
    options.assetServerUrl = line.assetServerUrl;
    if (!line.serverUrl.empty()) {
        kingdom::AppSettings::UseServer(line.serverUrl, line.assetServerUrl.empty()
                                                            ? std::nullopt
                                                            : std::optional<std::string>(line.assetServerUrl));
    } else if (!line.assetServerUrl.empty()) {
        kingdom::AppSettings::UseServer(kingdom::AppSettings::AppServerUrl(), line.assetServerUrl);
    }

    CatchStopSignals();
    kingdom::GameApp app(options, [](const std::string& text) {
        std::printf("%s\n", text.c_str());
        std::fflush(stdout);
    });
    return app.Run();
}
