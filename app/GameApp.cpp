// The headless game loop: the first scene, fixed-delta frames, optional real-time pacing.
#include "app/GameApp.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <system_error>
#include <thread>

#include <unistd.h>

#include "app/DataFolderLock.h"
#include "app/GameLoop.h"
#include "app/road/RunReport.h"
#include "app/WordLists.h"
#include "core/resources/LookupMisses.h"
#include "core/storage/FileSystem.h"
#include "core/system/AppSettings.h"
#include "core/system/CoreComponents.h"
#include "core/system/GameSystem.h"
#include "core/util/UtilityComponents.h"
#include "field/FieldComponents.h"
#include "platform/device/DeviceClockFile.h"
#include "platform/device/DeviceFile.h"
#include "platform/device/SecureRandom.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Random.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/net/Http.h"
#include "server/account/GooglePlayZeroTapSignIn.h"
#include "app/road/ScriptPlayer.h"
#include "app/road/RoadFile.h"
#include "app/road/PanelsListing.h"
#include "devserver/DevServer.h"
#include "devserver/MasterRoutes.h"
#include "ui/screens/UiComponents.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {
constexpr const char* FirstScene = "Boot";
// The signal that asked the game to stop; 0 while none has.
volatile std::sig_atomic_t stopSignal = 0;
// Frames a stop gives a save under way to finish before it is given up.
constexpr int StopSaveFrames = 1800;

// The device data folder must exist and take a file, or nothing the game saves would last.
bool CheckDataFolder(const std::string& folder)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    if (folder.empty()) {
        engine::Debug::LogError("the data folder is not known");
        return false;
    }
    fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder, ec)) {
        engine::Debug::LogError("the data folder '" + folder + "' cannot be made: " +
                                (ec ? ec.message() : std::string("it is not a folder")));
        return false;
    }
    // The probe is made anew, as every file the game writes is: a FIFO or a link at its name is refused.
    const std::string probe = (fs::path(folder) / ".kingdom_write_probe").string();
    std::string why;
    const int fd = engine::DeviceFile::CreateNew(probe, why);
    bool written = fd >= 0 && engine::DeviceFile::WriteAll(fd, "k");
    if (fd >= 0) {
        written = ::close(fd) == 0 && written;
        fs::remove(probe, ec);
    }
    if (!written) {
        engine::Debug::LogError("the data folder '" + folder + "' cannot be written" + (why.empty() ? "" : ": " + why));
        return false;
    }
    return true;
}
} // namespace

void GameApp::RequestStop(int signal)
{
    stopSignal = signal;
    // A frame that awaits a server's answer ends now, so the stop is acted on at once.
    engine::Http::StopAwaiting();
}

GameApp::GameApp(GameAppOptions options, std::function<void(const std::string&)> status)
    : options(std::move(options)), status(std::move(status))
{
}

int GameApp::Run()
{
    // What the run tells besides the steps and the end; --quiet keeps it back.
    const std::function<void(const std::string&)> tell = [this](const std::string& text) {
        if (!options.quiet) {
            status(text);
        }
    };
    // The road is read whole before anything plays or is made: a line that cannot be played, or an
    // include that names no small regular file, is a bad command line.
    std::optional<road::ScriptPlayer> player;
    if (!options.scriptFile.empty()) {
        auto lines = road::RoadFile::ReadLines(options.scriptFile);
        if (!lines) {
            status("error: the script '" + options.scriptFile + "' cannot be read");
            return BadCommandLine;
        }
        // Its include steps name files beside it; its areas and items are those the development
        // server started here serves.
        player.emplace(std::move(*lines), status, std::filesystem::path(options.scriptFile).parent_path().string(),
                       options.embeddedServer ? WordLists::RoadWordsOfData() : nullptr);
        player->SetDayFrameSeconds(options.dayFrameSeconds);
        if (!player->Error().empty()) {
            status("error: the script '" + options.scriptFile + "' is refused: " + player->Error());
            return BadCommandLine;
        }
    }
    DataFolderLock folderLock;
    DataFolderLock saveFolderLock;
    // The given folder is checked (and made) before the engine reads it, which would log its own
    // error for a folder it cannot make: each error is told once.
    if (!options.dataFolder.empty()) {
        if (!CheckDataFolder(options.dataFolder)) {
            return 1;
        }
        engine::Application::SetPersistentDataPath(options.dataFolder);
    }
    {
        const engine::Debug::Capture made;
        const std::string folder = engine::Application::PersistentDataPath();
        if (made.Count(engine::Debug::Level::Error) > 0) {
            return 1;
        }
        // The save folder inside it too: the world's files live there.
        if (!CheckDataFolder(folder) || !CheckDataFolder(folder + std::string(FileSystem::contentsFolder))) {
            return 1;
        }
        // Two games on one folder would mix their saves: the first holds it until it stops. The save
        // folder is held too, so that one reached from another data folder through a link is refused.
        std::string why;
        if (!folderLock.Take(folder, why) ||
            !saveFolderLock.Take(folder + std::string(FileSystem::contentsFolder), why, "save folder")) {
            engine::Debug::LogError(why);
            return 1;
        }
    }
    if (!options.seedGiven) {
        options.seed = static_cast<int32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    }
    engine::Random::InitState(options.seed);
    // A given seed repeats the run whole, the install id and the server's keys included.
    if (options.seedGiven) {
        engine::SecureRandom::Seed(static_cast<uint32_t>(options.seed));
    }
    // Without real-time pacing each server answer is awaited within the frame that polls for it: the
    // game runs at the machine's speed and a seeded run repeats exactly, however fast the server is.
    engine::Http::SetAwaitAnswers(!options.realtime);
    // For the same reason the device clock then moves with the frames, not with the wall; a seeded
    // run's clock starts at a fixed moment (or where the folder's last run stopped), not at the
    // machine's time, so that it meets the date's changes at the same points of its play.
    const bool seededClock = !options.realtime && options.seedGiven;
    if (seededClock) {
        engine::DeviceClockFile::FollowFramesFrom(engine::Application::PersistentDataPath());
    } else if (!options.realtime) {
        engine::DeviceClock::FollowFrames();
    }

    if (player) {
        tell("script: " + std::to_string(player->StepCount()) + " steps from " + options.scriptFile);
    }

    // The development server lives until the game has stopped.
    std::unique_ptr<devserver::DevServer> server;
    if (options.embeddedServer) {
        devserver::DevServerOptions serverOptions;
        serverOptions.settingsFile = options.settingsFile;
        // A later run with the same data folder finds the accounts and copies of this one.
        serverOptions.dataDir = (std::filesystem::path(engine::Application::PersistentDataPath()) / "devserver").string();
        serverOptions.masterDir = devserver::SampleMasterFolder().string();
        serverOptions.refusedSaves = options.refusedSaves;
        serverOptions.eventTable = options.eventTable;
        // The server tells the time of the game's clock when that clock is the seeded run's.
        serverOptions.deviceClock = seededClock;
        server = std::make_unique<devserver::DevServer>(serverOptions);
        if (!server->Start()) {
            status("error: the development server did not start: " + server->Error());
            return 1;
        }
        // The development data's misses that its rules answer as they should are not told.
        std::string missesError;
        if (!LookupMisses::UseExpected(devserver::SampleExpectedMissesFile(), missesError)) {
            engine::Debug::LogError("the list of expected lookup misses cannot be used: " + missesError);
        }
        const std::string base = server->BaseUrl();
        AppSettings::UseServer(base, options.assetServerUrl.empty() ? std::nullopt
                                                                    : std::optional<std::string>(options.assetServerUrl));
        tell("server: development server at " + base);
    } else {
        tell("server: " + AppSettings::AppServerUrl() + ", assets " +
               (AppSettings::AssetServerUrls().empty() ? std::string("none") : AppSettings::AssetServerUrls().front()));
    }

    // Component factories by type name, before any scene data is read.
    RegisterCoreComponents();
    RegisterUiComponents();
    RegisterUtilityComponents();
    RegisterFieldComponents();

    engine::Runtime runtime;
    if (!runtime.LoadSceneNow(FirstScene)) {
        status("error: the first scene could not be loaded");
        return 1;
    }
    tell("started: scene " + runtime.ActiveScene().Name() + ", seed " + std::to_string(options.seed) +
           ", data " + engine::Application::PersistentDataPath());
    tell(GameSystem::Instance() ? "game system: ready" : "game system: missing from the first scene");

    road::RunReport report(tell);
    if (player) {
        player->SetQuiet(options.quiet);
        report.Follow(*player);
    }
    // With no road and no count of frames the game would wait at the title for good: it says so
    // once and paces its frames in real time rather than spin.
    const bool idleAtTitle = !player && options.frames == 0;
    bool toldIdle = false;
    auto next = std::chrono::steady_clock::now();
    const auto frameDuration = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(options.frameSeconds));
    int64_t frame = 0;
    int exitCode = 0;
    // The script's outcome, told last; a script still under way when the frames end has not passed.
    std::string outcome;
    // The sign-in state as last reported: none yet, busy (the start-up waits) or idle.
    enum class SignIn { Unknown, Busy, Idle } signIn = SignIn::Unknown;
    while ((options.frames == 0 || frame < options.frames) && !engine::Application::IsQuitRequested() &&
           stopSignal == 0) {
        const bool busy = GooglePlayZeroTapSignIn::IsBusy();
        if (busy && signIn != SignIn::Busy) {
            tell("sign-in: busy, start-up waits at frame " + std::to_string(frame + 1));
            signIn = SignIn::Busy;
        } else if (!busy && signIn != SignIn::Idle) {
            tell("sign-in: idle at frame " + std::to_string(frame + 1));
            signIn = SignIn::Idle;
        }
        const road::ScriptPlayer::Status step = PlayFrame(runtime, player ? &*player : nullptr, options.frameSeconds);
        if (step != road::ScriptPlayer::Status::Running) {
            exitCode = step == road::ScriptPlayer::Status::Done ? 0 : 1;
            outcome = exitCode == 0 ? "script: done" : "script: failed at " + player->Failure();
            break;
        }
        ++frame;
        report.AfterFrame(runtime, frame, player ? &*player : nullptr);
        if (idleAtTitle && !toldIdle && runtime.ActiveScene().Name() == "Title") {
            tell("waiting: at the title for a road to play (--script FILE); frames now pass in real time");
            toldIdle = true;
        }
        if (options.realtime || toldIdle) {
            next += frameDuration;
            if (const auto now = std::chrono::steady_clock::now(); toldIdle && next < now) {
                next = now; // the pace starts from here, not from the frames run before
            }
            std::this_thread::sleep_until(next);
        }
    }
    // A save under way finishes before the game stops, at a signal as at the road's end; one that
    // does not is given up whole (its files are committed only at its end, so the slot keeps its
    // last save).
    const auto finishSave = [&] {
        const auto saving = [] { return GameSystem::Instance() && GameSystem::Instance()->IsNowSaving(); };
        int waited = 0;
        for (; waited < StopSaveFrames && saving(); ++waited) {
            PlayFrame(runtime, nullptr, options.frameSeconds);
            ++frame;
            report.AfterFrame(runtime, frame, nullptr);
        }
        if (saving()) {
            tell("stopping: the save under way was given up");
            return false;
        }
        if (waited > 0) {
            tell("stopping: the save under way finished");
        }
        return true;
    };
    if (const int signal = stopSignal; signal != 0) {
        tell("stopping: signal " + std::to_string(signal));
        finishSave();
        exitCode = 128 + signal;
    } else if (!outcome.empty() && !finishSave() && exitCode == 0) {
        // The road's last change never reached the slot: it has not passed.
        outcome = "script: failed: the save under way was given up";
        exitCode = 1;
    } else if (player && outcome.empty()) {
        outcome = "script: not finished: the game stopped at frame " + std::to_string(frame) + " during '" +
                  player->CurrentStep() + "'";
        exitCode = 1;
    }
    if (WorldData::IsLastSaveFailed()) {
        tell("save: the last save failed");
        if (exitCode == 0 && player) {
            outcome = "script: failed: the last save failed";
        }
        if (stopSignal == 0) {
            exitCode = 1;
        }
    }
    if (options.panelsAtEnd) {
        for (const std::string& text : road::PanelsListing::Lines()) {
            status(text);
        }
    }
    runtime.Quit();
    engine::PlayerPrefs::Save();
    // A later run on the folder goes on from the moment this run's clock reached.
    if (std::string why; !engine::DeviceClockFile::Write(engine::Application::PersistentDataPath(),
                                                         engine::DeviceClock::Now(), why)) {
        engine::Debug::LogError("the device clock could not be kept: " + why);
        if (exitCode == 0) {
            exitCode = 1;
            if (player) {
                outcome = "script: failed: the device clock could not be kept";
            }
        }
    }
    engine::Http::Reset();
    if (server) {
        server->Stop();
    }
    status(report.Summary(frame));
    if (!outcome.empty()) {
        status(outcome);
    }
    return exitCode;
}

} // namespace kingdom
