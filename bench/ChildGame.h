// ChildGame: one road of the app (GameApp with its development server) played in a child process of its own, its figures taken from the game's own lines.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kingdom::bench {

// The seconds of CPU the calling thread has used, and of the monotonic clock.
double ThreadCpuSeconds();
double WallSeconds();

// What a game in a child process came to: the figures its watcher took, a text it left (a label),
// and, when the road did not pass, what held it.
struct ChildGame {
    std::vector<double> figures;
    std::string text;
    std::string why;
    bool Passed() const { return why.empty(); }
};

// Watches each line the game tells, on the game's thread (so it may read the game's state); it fills
// figures and text, which the parent gets back.
using LineWatcher = std::function<void(const std::string& line, std::vector<double>& figures, std::string& text)>;

// Plays the road's lines in the app on a fresh data folder under folder (removed at the end), seed 7,
// its days' frames lasting dayFrameSeconds (0: the usual frame), in a child process: a game's state
// is its process's. The road passes when the game ends with exit code 0 and done (given) says so of
// the figures.
ChildGame PlayRoadInChild(const std::filesystem::path& folder, const std::vector<std::string>& road,
                          float dayFrameSeconds, const LineWatcher& watch,
                          const std::function<bool(const std::vector<double>&)>& done);

// The arrival road of a new guest, as an include line of a road.
std::string IncludeArrival();

// The main of a benchmark of the app: the game's log quiet but for errors, the development settings
// read (the program's name tells a failure), then the benchmarks run as RunBenchmarks runs them.
int RunAppBenchmarks(std::string_view program, int argc, char** argv);

} // namespace kingdom::bench
