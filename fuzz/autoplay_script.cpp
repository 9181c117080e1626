// Fuzz target: the autoplay script reader: a road file read line by line and its steps tried against a runtime without a game, as many times as a short road would try them.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "fuzz/FuzzHarness.h"
#include "platform/engine/Runtime.h"
#include "app/road/ScriptPlayer.h"
#include "app/road/RoadFile.h"

namespace {

// Enough tries for every step of a short script to be read once.
constexpr int StepTries = 16;

} // namespace

// Input: the road file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace kingdom;
    fuzz::Harness& harness = fuzz::Harness::Get();
    harness.ClearRoot();
    harness.WriteRootFile("road.txt", std::span(data, size));
    std::optional<std::vector<std::string>> lines = road::RoadFile::ReadLines(harness.RootPath("road.txt"));
    if (!lines) {
        return 0;
    }
    road::ScriptPlayer player(std::move(*lines), [](const std::string&) {});
    player.StepCount();
    engine::Runtime* runtime = engine::Runtime::Current();
    for (int i = 0; i < StepTries && runtime; ++i) {
        if (player.Step(*runtime) != road::ScriptPlayer::Status::Running) {
            break;
        }
        player.CurrentStep();
    }
    return 0;
}
