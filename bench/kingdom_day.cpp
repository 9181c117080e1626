// kingdom_day: the app's own frame loop (GameApp, its development server in the process) plays the
// new-game road into the port, then one in-game day with "days 1", each game in a child process. Reports the day's wall time as the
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

#include <sys/wait.h>
#include <unistd.h>

#include "app/GameApp.h"
#include "bench/BenchRun.h"
#include "core/system/AppSettings.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "app/road/ScriptPlayer.h"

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

// The arrival road, then one day.
std::vector<std::string> DayScript()
{
    const std::filesystem::path path =
        std::filesystem::path(engine::Resources::BuiltInRoot()).parent_path() / "scripts" / "autoplay" / "arrival.txt";
    return {"include " + path.string(), "days 1"};
}

// One game in a child process of its own (a game's state is the process's): the new-game road, then
// "days 1" at the given day frame step. The day's wall and game-thread CPU seconds; false, with what
// held the game in why, when the day did not pass.
bool PlayOneDay(const std::filesystem::path& folder, float dayFrameSeconds, double& wall, double& cpu, std::string& why)
{
    int fds[2];
    if (::pipe(fds) != 0) {
        why = "no pipe to the game's process";
        return false;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        why = "the game's process did not start";
        return false;
    }
    if (child == 0) {
        ::close(fds[0]);
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
        std::filesystem::create_directories(folder / "data");
        const std::filesystem::path script = folder / "day.txt";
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
        options.dayFrameSeconds = dayFrameSeconds;
        // The day starts when the step before "days 1" reports and ends when "days 1" does; the
        // script's failure (the step that gave up and what held it) or the game's error is the hold.
        double figures[2] = {-1, -1};
        double wallStart = 0;
        double cpuStart = 0;
        std::string hold;
        GameApp app(options, [&](const std::string& line) {
            if ((line.rfind("script: ", 0) == 0 && line != "script: done") || line.rfind("error: ", 0) == 0) {
                hold = line;
            }
            if (line.rfind("step ", 0) != 0) {
                return;
            }
            if (line.find(": days 1: ok") != std::string::npos) {
                figures[0] = WallSeconds() - wallStart;
                figures[1] = ThreadCpuSeconds() - cpuStart;
            } else {
                wallStart = WallSeconds();
                cpuStart = ThreadCpuSeconds();
            }
        });
        const int exitCode = app.Run();
        std::filesystem::remove_all(folder, ec);
        const bool passed = exitCode == 0 && figures[0] >= 0;
        if (!passed && hold.empty()) {
            hold = "the game ended with exit code " + std::to_string(exitCode) + " before the day passed";
        }
        // The figures, then (for a day that did not pass) what held it.
        (void)!::write(fds[1], figures, sizeof figures);
        if (!passed) {
            (void)!::write(fds[1], hold.data(), hold.size());
        }
        ::close(fds[1]);
        ::_exit(passed ? 0 : 1);
    }
    ::close(fds[1]);
    double figures[2] = {-1, -1};
    const bool read = ::read(fds[0], figures, sizeof figures) == static_cast<ssize_t>(sizeof figures);
    std::string told;
    char buffer[4096];
    for (ssize_t got = 0; (got = ::read(fds[0], buffer, sizeof buffer)) > 0;) {
        told.append(buffer, static_cast<size_t>(got));
    }
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    wall = figures[0];
    cpu = figures[1];
    const bool passed = read && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!passed) {
        why = !told.empty() ? told
              : WIFSIGNALED(status) ? "the game's process died of signal " + std::to_string(WTERMSIG(status))
                                    : "the game's process ended without its figures";
    }
    return passed;
}

void BM_KingdomDay(benchmark::State& state)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kingdom-bench-day-" + std::to_string(::getpid()));
    const float dayFrameSeconds = static_cast<float>(state.range(0)) / 1000.0f;
    double cpu = 0;
    for (auto _ : state) {
        double wall = 0;
        std::string why;
        if (!PlayOneDay(folder, dayFrameSeconds, wall, cpu, why)) {
            state.SkipWithError(("the day did not pass: " + why).c_str());
            break;
        }
        state.SetIterationTime(wall);
    }
    state.counters["cpu_s_per_day"] = cpu;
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
    return kingdom::bench::RunBenchmarks(argc, argv);
}
