// world_save_load: measures a full local save, a compressed server save and a load of kingdoms of 100, 300, 1,000 and 3,000 citizens with profiles and households.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/resources/LanguageSettings.h"
#include "core/storage/FileSystem.h"
#include "core/storage/SaveManager.h"
#include "core/system/AppSettings.h"
#include "core/system/GameSystem.h"
#include "core/util/EngineUtility.h"
#include "people/family/FamilyData.h"
#include "people/citizen/HumanData.h"
#include "people/profile/ProfileData.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Random.h"
#include "platform/engine/Runtime.h"
#include "society/CompanyData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "testing/GameDataFolder.h"
#include "testing/SmallKingdom.h"
#include "world/registry/WorldData.h"

namespace kingdom {
namespace {

namespace fs = std::filesystem;

// A data folder with the game-system object and its file store, for the whole run.
class Harness {
public:
    // Bytes of every file of the save root.
    uint64_t SlotBytes() const
    {
        uint64_t total = 0;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(data.Root(), ec)) {
            if (entry.is_regular_file()) {
                total += entry.file_size();
            }
        }
        return total;
    }
    void ClearSlot() const { data.ClearRoot(); }

private:
    testing::GameDataFolder data{"kingdom-bench-"};
};

Harness& harness()
{
    static Harness h;
    return h;
}

// A kingdom of the population in couples with two children each; the first citizen plays.
void buildKingdom(int32_t population)
{
    WorldData::Reset();
    SaveManager::Reset();
    testing::MakeFamilyKingdom(population, 4711);
}

bool serverSave()
{
    // As the save procedure does it: a server run writes the compressed forms.
    SaveManager::SetIsServerSave(true);
    WorldData::SaveProcInitialyze(true);
    bool ok = true;
    for (int32_t step = 0; ok && step < static_cast<int32_t>(WorldData::FunctionsSaveProc().size()); ++step) {
        ok = WorldData::SaveProcFunc(step);
    }
    WorldData::SaveProcFinalyze(true, ok);
    return ok;
}

// Saves the kingdom into an empty slot once per iteration and reports the bytes the slot holds.
void runSave(benchmark::State& state, bool (*save)(), const char* failure)
{
    Harness& h = harness();
    buildKingdom(static_cast<int32_t>(state.range(0)));
    uint64_t bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        h.ClearSlot();
        WorldData::OnChangedSaveFolder();
        state.ResumeTiming();
        const bool ok = save();
        state.PauseTiming();
        SaveManager::SetIsServerSave(false);
        if (!ok) {
            state.SkipWithError(failure);
            break;
        }
        bytes = h.SlotBytes();
        state.ResumeTiming();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_LocalSave(benchmark::State& state)
{
    runSave(state, &WorldData::Save, "the save failed");
}

void BM_ServerSave(benchmark::State& state)
{
    runSave(state, &serverSave, "the server save failed");
}

void BM_Load(benchmark::State& state)
{
    Harness& h = harness();
    buildKingdom(static_cast<int32_t>(state.range(0)));
    h.ClearSlot();
    WorldData::OnChangedSaveFolder();
    if (!WorldData::Save()) {
        state.SkipWithError("the save failed");
        return;
    }
    const uint64_t bytes = h.SlotBytes();
    for (auto _ : state) {
        if (!WorldData::Load(false)) {
            state.SkipWithError("the load failed");
            break;
        }
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

BENCHMARK(BM_LocalSave)->Arg(100)->Arg(300)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ServerSave)->Arg(100)->Arg(300)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load)->Arg(100)->Arg(300)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kingdom

BENCHMARK_MAIN();
