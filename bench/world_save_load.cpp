// world_save_load: measures a full local save, a compressed server save and a load of kingdoms of 100, 300, 1,000 and 3,000 citizens with profiles and households, and the cost of the local save's file operations alone on this disk (its floor).
#include <benchmark/benchmark.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/BenchRun.h"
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

// The file operations of one local save without the game, in its order, into an emptied folder as
// BM_LocalSave saves into an empty slot: the files of a real save of the population (names, sizes
// and bytes). The folder is listed where the save lists it; the file of its own that a save writes
// whole (the obtained items, when the slot has none) goes in through its own flushed temporary; the
// record files are written as temporary files and read back whole, as the check values of the slot's
// record file are made; that record file, the commit marker and the preference file are written; all
// of them are flushed in one round, the marker renamed in and the folder flushed, the files renamed
// in and the folder flushed, the preferences renamed in and their folder flushed, the marker deleted
// and the folder flushed, and the slot's record file read back once more. What the disk and the
// kernel cost a save whatever the game does.
bool writeWhole(const fs::path& path, const std::string& bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    const bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    return ::close(fd) == 0 && ok;
}

// A file written whole through a temporary of its own that is flushed before it is renamed in.
bool writeFlushed(const fs::path& temporary, const fs::path& path, const std::string& bytes)
{
    struct stat info {};
    (void)::stat(path.c_str(), &info);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    ok = ::fdatasync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    return ok && ::rename(temporary.c_str(), path.c_str()) == 0;
}

// Reads the file whole into buffer; false when it cannot be opened or read.
bool readWhole(const fs::path& path, std::string& buffer)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0;
    buffer.resize(ok ? static_cast<size_t>(info.st_size) : 0);
    size_t got = 0;
    while (ok && got < buffer.size()) {
        const ssize_t read = ::read(fd, buffer.data() + got, buffer.size() - got);
        ok = read > 0;
        got += ok ? static_cast<size_t>(read) : 0;
    }
    return ::close(fd) == 0 && ok;
}

// The names in the folder, as the save lists them; false when it cannot be read.
bool listFolder(const fs::path& path)
{
    DIR* dir = ::opendir(path.c_str());
    if (!dir) {
        return false;
    }
    while (::readdir(dir)) {
    }
    return ::closedir(dir) == 0;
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
    // The record files and the slot's record file go through the commit; the files of the store's
    // own (sv1_sys_*) are each written whole on their own.
    std::vector<File> records;
    std::vector<File> own;
    std::optional<File> slotRecord;
    std::string marker = "sv1_\n0\n";
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(h.Data().Root(), ec)) {
        const std::string name = entry.path().filename().string();
        std::string bytes;
        if (!entry.is_regular_file() || !name.starts_with("sv1_") || !readWhole(entry.path(), bytes)) {
            continue;
        }
        if (name.starts_with("sv1_sys_")) {
            own.push_back({folder / (".w_" + name), folder / name, std::move(bytes)});
            continue;
        }
        File file{folder / ("tmp_" + name.substr(4)), folder / name, std::move(bytes)};
        marker += file.temporary.filename().string() + "\n";
        if (name == "sv1_slot_record") {
            slotRecord = std::move(file);
        } else {
            records.push_back(std::move(file));
        }
    }
    std::string prefs;
    if (!slotRecord || !readWhole(h.Data().Root().parent_path() / "prefs.json", prefs)) {
        state.SkipWithError("the real save wrote no slot record file or no preference file");
        return;
    }
    std::sort(records.begin(), records.end(), [](const File& a, const File& b) { return a.committed < b.committed; });
    fs::create_directories(folder, ec);
    const fs::path commit = folder / "save_commit";
    const fs::path commitWriting = folder / "save_commit_w";
    const fs::path prefsFile = scratch / "prefs.json";
    const fs::path prefsWriting = scratch / "prefs.json.tmp";
    std::vector<fs::path> flushed;
    for (const File& file : records) {
        flushed.push_back(file.temporary);
    }
    flushed.insert(flushed.end(), {slotRecord->temporary, commitWriting, prefsWriting});
    std::string buffer;
    bool ok = true;
    for (auto _ : state) {
        // The same state as BM_LocalSave's: the committed files gone before each round.
        state.PauseTiming();
        for (const std::vector<File>* group : {&records, &own}) {
            for (const File& file : *group) {
                ::unlink(file.committed.c_str());
            }
        }
        ::unlink(slotRecord->committed.c_str());
        state.ResumeTiming();
        struct stat info {};
        ok &= ::stat(commit.c_str(), &info) != 0;
        ok &= listFolder(folder);
        for (const File& file : own) {
            ok &= writeFlushed(file.temporary, file.committed, file.bytes);
        }
        for (const File& file : records) {
            ok &= writeWhole(file.temporary, file.bytes);
        }
        ::unlink(slotRecord->temporary.c_str());
        ok &= listFolder(folder);
        for (const File& file : records) {
            ok &= ::stat(file.temporary.c_str(), &info) == 0 && readWhole(file.temporary, buffer);
        }
        // The slot held no record file yet, and the preferences are looked for.
        ok &= !readWhole(slotRecord->committed, buffer);
        (void)::stat(prefsFile.c_str(), &info);
        ok &= writeWhole(slotRecord->temporary, slotRecord->bytes);
        ok &= writeWhole(commitWriting, marker);
        ok &= writeWhole(prefsWriting, prefs);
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
        ok &= ::rename(commitWriting.c_str(), commit.c_str()) == 0;
        ok &= syncFolder(folder);
        for (const File& file : records) {
            ok &= ::rename(file.temporary.c_str(), file.committed.c_str()) == 0;
        }
        ok &= ::rename(slotRecord->temporary.c_str(), slotRecord->committed.c_str()) == 0;
        ok &= syncFolder(folder);
        ok &= listFolder(folder);
        ok &= ::rename(prefsWriting.c_str(), prefsFile.c_str()) == 0;
        ok &= syncFolder(scratch);
        ok &= ::unlink(commit.c_str()) == 0;
        ok &= syncFolder(folder);
        ok &= listFolder(folder);
        ok &= readWhole(slotRecord->committed, buffer);
        if (!ok) {
            state.SkipWithError("a file operation failed");
            break;
        }
    }
    fs::remove_all(scratch, ec);
    state.counters["files"] = static_cast<double>(records.size() + own.size() + 1);
}

BENCHMARK(BM_LocalSave)->Arg(100)->Arg(300)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ServerSave)->Arg(100)->Arg(300)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load)->Arg(100)->Arg(300)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveFilesFloor)->Arg(100)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kingdom

int main(int argc, char** argv)
{
    return kingdom::bench::RunBenchmarks(argc, argv);
}
