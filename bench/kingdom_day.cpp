// kingdom_day: the app's own frame loop (GameApp, its development server in the process) plays the
// new-game road into the port, then one in-game day with "days 1", each game in a child process. Reports the day's wall time as the
// benchmark's time and the game thread's CPU time for the day as a counter, for the usual frame step
// (1/30 s, argument 0) and for fast-forward frame steps given in milliseconds.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "bench/ChildGame.h"

namespace kingdom {
namespace {

// One game: the new-game road, then "days 1" at the given day frame step. The day's wall and
// game-thread CPU seconds; false, with what held the game in why, when the day did not pass.
bool PlayOneDay(const std::filesystem::path& folder, float dayFrameSeconds, double& wall, double& cpu, std::string& why)
{
    // The day starts when the step before "days 1" reports and ends when "days 1" does.
    double wallStart = 0;
    double cpuStart = 0;
    const bench::ChildGame game = bench::PlayRoadInChild(
        folder, {bench::IncludeArrival(), "days 1"}, dayFrameSeconds,
        [&](const std::string& line, std::vector<double>& figures, std::string&) {
            if (line.rfind("step ", 0) != 0) {
                return;
            }
            if (line.find(": days 1: ok") != std::string::npos) {
                figures = {bench::WallSeconds() - wallStart, bench::ThreadCpuSeconds() - cpuStart};
            } else {
                wallStart = bench::WallSeconds();
                cpuStart = bench::ThreadCpuSeconds();
            }
        },
        [](const std::vector<double>& figures) { return figures.size() == 2; });
    why = game.why;
    if (!game.Passed()) {
        return false;
    }
    wall = game.figures[0];
    cpu = game.figures[1];
    return true;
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

int main(int argc, char** argv) { return kingdom::bench::RunAppBenchmarks("kingdom_day", argc, argv); }
