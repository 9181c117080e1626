// kingdom_day: the app's own frame loop (GameApp, its development server in the process) plays the
// new-game road into the port, then one in-game day with "days 1". Reports the day's wall time as the
// benchmark's time and the game thread's CPU time for the day as a counter, for the usual frame step
// (1/30 s, argument 0) and for fast-forward frame steps given in milliseconds.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "app/GameApp.h"
#include "core/system/AppSettings.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "testing/ScriptPlayer.h"

namespace kingdom {
namespace {

double ThreadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double WallSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// new-game.txt up to its first "days" step, then one day and a frame.
std::vector<std::string> DayScript()
{
    const std::filesystem::path path =
        std::filesystem::path(engine::Resources::BuiltInRoot()).parent_path() / "scripts" / "autoplay" / "new-game.txt";
    std::vector<std::string> lines = testing::ScriptPlayer::ReadLines(path.string()).value_or(std::vector<std::string>{});
    for (auto it = lines.begin(); it != lines.end(); ++it) {
        if (it->rfind("days", 0) == 0) {
            lines.erase(it, lines.end());
            break;
        }
    }
    lines.emplace_back("days 1");
    return lines;
}

void BM_KingdomDay(benchmark::State& state)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kingdom-bench-day-" + std::to_string(::getpid()));
    const std::filesystem::path script = folder / "day.txt";
    double dayCpu = 0;
    for (auto _ : state) {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
        std::filesystem::create_directories(folder / "data");
        {
            std::ofstream out(script);
            for (const std::string& line : DayScript()) {
                out << line << '\n';
            }
        }
        GameAppOptions options;
        options.dataFolder = (folder / "data").string();
        options.seed = 7;
        options.seedGiven = true;
        options.embeddedServer = true;
        options.scriptFile = script.string();
        options.dayFrameSeconds = static_cast<float>(state.range(0)) / 1000.0f;
        // The day starts when the step before "days 1" reports and ends when "days 1" does.
        double wallStart = 0;
        double cpuStart = 0;
        double wall = -1;
        std::string failure;
        GameApp app(options, [&](const std::string& line) {
            if (line.rfind("step ", 0) != 0) {
                return;
            }
            if (line.find(": days 1: ") != std::string::npos) {
                wall = WallSeconds() - wallStart;
                dayCpu = ThreadCpuSeconds() - cpuStart;
                if (line.find(": days 1: ok") == std::string::npos) {
                    failure = line;
                }
            } else {
                wallStart = WallSeconds();
                cpuStart = ThreadCpuSeconds();
            }
        });
        const int exitCode = app.Run();
        if (exitCode != 0 || wall < 0 || !failure.empty()) {
            state.SkipWithError(("the day did not pass: " + failure).c_str());
            break;
        }
        state.SetIterationTime(wall);
    }
    state.counters["cpu_s_per_day"] = dayCpu;
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

// Each run is a whole game; one is enough for a day's figure.
BENCHMARK(BM_KingdomDay)->Arg(0)->Arg(250)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace kingdom

int main(int argc, char** argv)
{
    engine::Debug::SetEchoLevel(engine::Debug::Level::Error);
    if (!kingdom::AppSettings::Load(kingdom::AppSettings::DefaultPath())) {
        std::fprintf(stderr, "kingdom_day: the development settings could not be read\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
