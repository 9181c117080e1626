// world_save_load: measures a full local save, a compressed server save and a load of kingdoms of 100, 300, 1,000 and 3,000 citizens with profiles and households, and the cost of the local save's file operations alone on this disk.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
    const testing::GameDataFolder& Data() const { return data; }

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

// The benchmark's population saved once into the emptied slot; false (the run skipped) when it failed.
bool saveKingdom(benchmark::State& state)
{
    buildKingdom(static_cast<int32_t>(state.range(0)));
    harness().ClearSlot();
    WorldData::OnChangedSaveFolder();
    if (!WorldData::Save()) {
        state.SkipWithError("the save failed");
        return false;
    }
    return true;
}

void BM_Load(benchmark::State& state)
{
    Harness& h = harness();
    if (!saveKingdom(state)) {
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

// The file operations of one local save without the game: the committed files of a real save of
// the population (names and sizes), written as temporary files, flushed in one round with the
// commit marker and the preference file, renamed in and the folders flushed, in the commit's order,
// into an emptied folder as BM_LocalSave saves into an empty slot. What the disk and the kernel cost
// a save whatever the game does.
bool writeWhole(const fs::path& path, const std::string& bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    const bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    return ::close(fd) == 0 && ok;
}

bool syncFolder(const fs::path& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_DIRECTORY);
    if (fd < 0) {
        return false;
    }
    const bool ok = ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

void BM_SaveFilesFloor(benchmark::State& state)
{
    Harness& h = harness();
    if (!saveKingdom(state)) {
        return;
    }
    const fs::path scratch = h.Data().Root().parent_path() / "floor";
    const fs::path folder = scratch / "Contents";
    struct File {
        fs::path temporary;
        fs::path committed;
        std::string bytes;
    };
    std::vector<File> files;
    std::string marker;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(h.Data().Root(), ec)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name.starts_with("sv1_ws_")) {
            const std::string temporary = "tmp_" + name.substr(4);
            files.push_back({folder / temporary, folder / name, std::string(entry.file_size(), 'Z')});
            marker += temporary + "\n";
        }
    }
    const std::string prefs(fs::file_size(h.Data().Root().parent_path() / "prefs.json", ec), '{');
    fs::create_directories(folder, ec);
    std::vector<fs::path> flushed;
    for (const File& file : files) {
        flushed.push_back(file.temporary);
    }
    flushed.push_back(folder / "save_commit_w");
    flushed.push_back(scratch / "prefs.json.tmp");
    bool ok = true;
    for (auto _ : state) {
        // The same state as BM_LocalSave's: the committed files gone before each round.
        state.PauseTiming();
        for (const File& file : files) {
            ::unlink(file.committed.c_str());
        }
        state.ResumeTiming();
        for (const File& file : files) {
            ok &= writeWhole(file.temporary, file.bytes);
        }
        ok &= writeWhole(folder / "save_commit_w", marker);
        ok &= writeWhole(scratch / "prefs.json.tmp", prefs);
        std::vector<int> fds;
        for (const fs::path& path : flushed) {
            const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
            ok &= fd >= 0 && ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE) == 0;
            fds.push_back(fd);
        }
        for (const int fd : fds) {
            if (fd >= 0) {
                ok &= ::fdatasync(fd) == 0;
                ok &= ::close(fd) == 0;
            }
        }
        ok &= ::rename((folder / "save_commit_w").c_str(), (folder / "save_commit").c_str()) == 0;
        ok &= syncFolder(folder);
        for (const File& file : files) {
            ok &= ::rename(file.temporary.c_str(), file.committed.c_str()) == 0;
        }
        ok &= syncFolder(folder);
        ok &= ::rename((scratch / "prefs.json.tmp").c_str(), (scratch / "prefs.json").c_str()) == 0;
        ok &= syncFolder(scratch);
        ok &= ::unlink((folder / "save_commit").c_str()) == 0;
        ok &= syncFolder(folder);
        if (!ok) {
            state.SkipWithError("a file operation failed");
            break;
        }
    }
    fs::remove_all(scratch, ec);
    state.counters["files"] = static_cast<double>(files.size());
}

BENCHMARK(BM_LocalSave)->Arg(100)->Arg(300)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ServerSave)->Arg(100)->Arg(300)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load)->Arg(100)->Arg(300)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveFilesFloor)->Arg(100)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kingdom

BENCHMARK_MAIN();
