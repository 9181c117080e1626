// long_game: a long game of the app (GameApp, its development server in the process, in a child process):
// the new guest's arrival road, then one "days 1" step after another (100 by default) at the usual
// frame step. Reports the game thread's CPU per day of days 3 to 10 and of the last ten days, their
// ratio, the live effects, the frame's updaters, the resident memory and the living citizens on day 10
// and at the end; the label names the effects alive at the end. A day that does not pass is the run's
// error.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "bench/ChildGame.h"
#include "field/effects/Effect.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "world/registry/WorldData.h"

namespace kingdom {
namespace {

// The figures of one day, in the order the child writes them.
enum Figure { Cpu, Wall, Effects, Updaters, ResidentMb, Citizens, FigureCount };

double ResidentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double LivingCitizens()
{
    double living = 0;
    for (const auto& [id, animal] : WorldData::DictAnimals()) {
        const HumanData* man = animal ? animal->GetHuman() : nullptr;
        living += man && man->IsLiving() && !man->IsFetus() ? 1 : 0;
    }
    return living;
}

// The effects alive now by name, the most numerous first.
std::string EffectsByName(const std::vector<Effect*>& effects)
{
    std::map<std::string, int> byName;
    for (const Effect* effect : effects) {
        ++byName[effect->GetGameObject().Name()];
    }
    std::vector<std::pair<std::string, int>> sorted(byName.begin(), byName.end());
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::string text = "effects at the end:";
    for (size_t i = 0; i < sorted.size() && i < 6; ++i) {
        text += " " + sorted[i].first + " " + std::to_string(sorted[i].second);
    }
    return sorted.empty() ? text + " none" : text;
}

// The mean of one figure over the days first..last (counted from 1).
double PerDay(const std::vector<double>& figures, size_t first, size_t last, Figure figure)
{
    double sum = 0;
    for (size_t day = first; day <= last; ++day) {
        sum += figures[(day - 1) * FigureCount + figure];
    }
    return sum / static_cast<double>(last - first + 1);
}

double At(const std::vector<double>& figures, size_t day, Figure figure) { return figures[(day - 1) * FigureCount + figure]; }

void BM_LongGame(benchmark::State& state)
{
    const auto days = static_cast<size_t>(state.range(0));
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kingdom-bench-long-" + std::to_string(::getpid()));
    std::vector<std::string> road{bench::IncludeArrival()};
    road.insert(road.end(), days, "days 1");
    bench::ChildGame game;
    for (auto _ : state) {
        double wallStart = 0;
        double cpuStart = 0;
        // The days' wall time is the benchmark's time.
        game = bench::PlayRoadInChild(
            folder, road, 0,
            [&](const std::string& line, std::vector<double>& figures, std::string& text) {
                if (line.rfind("step ", 0) != 0 || line.rfind("step 1.", 0) == 0) {
                    return;
                }
                // Each day runs from the step before it to its own line; the arrival's is the first.
                if (line.find(": days 1: ok") != std::string::npos) {
                    const double cpu = bench::ThreadCpuSeconds() - cpuStart;
                    const double wall = bench::WallSeconds() - wallStart;
                    const std::vector<Effect*> effects = engine::GameObject::FindObjectsOfType<Effect>(true);
                    figures.insert(figures.end(), {cpu, wall, static_cast<double>(effects.size()),
                                                   static_cast<double>(engine::Runtime::Current()->UpdaterCount()),
                                                   ResidentMegabytes(), LivingCitizens()});
                    text = EffectsByName(effects);
                }
                wallStart = bench::WallSeconds();
                cpuStart = bench::ThreadCpuSeconds();
            },
            [days](const std::vector<double>& figures) { return figures.size() == days * FigureCount; });
        if (!game.Passed()) {
            state.SkipWithError(("the days did not pass: " + game.why).c_str());
            break;
        }
        double wall = 0;
        for (size_t day = 1; day <= days; ++day) {
            wall += At(game.figures, day, Wall);
        }
        state.SetIterationTime(wall);
    }
    if (!game.Passed() || days < 12) {
        return;
    }
    const double early = PerDay(game.figures, 3, 10, Cpu);
    const double late = PerDay(game.figures, days - 9, days, Cpu);
    state.counters["cpu_s_per_day_3_10"] = early;
    state.counters["cpu_s_per_day_last_10"] = late;
    state.counters["late_to_early"] = late / early;
    state.counters["effects_day_10"] = At(game.figures, 10, Effects);
    state.counters["effects_end"] = At(game.figures, days, Effects);
    state.counters["updaters_day_10"] = At(game.figures, 10, Updaters);
    state.counters["updaters_end"] = At(game.figures, days, Updaters);
    state.counters["rss_mb_day_10"] = At(game.figures, 10, ResidentMb);
    state.counters["rss_mb_end"] = At(game.figures, days, ResidentMb);
    state.counters["citizens_day_10"] = At(game.figures, 10, Citizens);
    state.counters["citizens_end"] = At(game.figures, days, Citizens);
    state.SetLabel(game.text);
}

// One whole game is the figure.
BENCHMARK(BM_LongGame)->Arg(100)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace kingdom

int main(int argc, char** argv) { return kingdom::bench::RunAppBenchmarks("long_game", argc, argv); }
