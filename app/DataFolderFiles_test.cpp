// The files the game reads from its data folder, each with a FIFO or a huge sparse file in its place: each is refused at once, naming the file, without blocking on it or reading it whole.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "core/storage/FileSystem.h"
#include "core/storage/SaveManager.h"
#include "devserver/DevServerState.h"
#include "platform/device/DeviceClockFile.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "testing/RecordFileFixture.h"
#include "testing/SmallKingdom.h"
#include "world/registry/WorldData.h"

namespace kingdom::data_folder_files_test {
namespace {

namespace fs = std::filesystem;

// The process's peak resident memory so far, in kilobytes.
long PeakKilobytes()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// What the game told while it read the file: its log, and the reader's own reason where it gives one.
std::string Told(const engine::Debug::Capture& log, const std::string& why)
{
    std::string text = why;
    for (const engine::Debug::Entry& entry : log.Entries()) {
        text += "\n" + entry.text;
    }
    return text;
}

class DataFolderFilesTest : public RecordFileFixture {};

TEST_F(DataFolderFilesTest, AFifoOrAHugeFileInPlaceOfADataFolderFileIsRefusedAtOnceNamingIt)
{
    // A slot of the smallest kingdom, saved: its world files and records.
    const auto savedSlot = [] {
        testing::MakeSmallKingdom(20240620);
        ASSERT_TRUE(WorldData::Save());
    };
    const auto loadSlot = [] {
        WorldData::Reset();
        SaveManager::Reset();
        EXPECT_FALSE(WorldData::Load(false));
        return std::string();
    };
    const struct {
        const char* file; // in the data folder
        std::function<std::string()> read; // reads it as the game does; what the reader says besides the log
        std::function<void()> before;      // what the folder holds besides
    } files[] = {
        {"Contents/sv1_slot_record",
         [] {
             FileSystem::ReadSlotRecords();
             return std::string();
         },
         {}},
        {"prefs.json",
         [] {
             engine::PlayerPrefs::Reset();
             engine::PlayerPrefs::GetInt("any");
             return std::string();
         },
         {}},
        {"device_clock",
         [this] {
             std::string error;
             EXPECT_FALSE(engine::DeviceClockFile::Read(temp.string(), error));
             return error;
         },
         {}},
        {"Contents/sv1_ws_info_org", loadSlot, savedSlot},
        {"Contents/sv1_ws_familys_org", loadSlot, savedSlot},
        {"devserver/accounts.json",
         [this] {
             const devserver::DevServerState state("guest", (temp / "devserver").string());
             return state.LoadError();
         },
         {}},
    };
    for (const auto& file : files) {
        for (const bool fifo : {true, false}) {
            SCOPED_TRACE(std::string(file.file) + (fifo ? " as a FIFO" : " of 3 GB"));
            if (file.before) {
                file.before();
            }
            const fs::path path = temp / file.file;
            fs::create_directories(path.parent_path());
            fs::remove(path);
            if (fifo) {
                ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
            } else {
                std::ofstream(path).close();
                fs::resize_file(path, uint64_t{3} << 30);
            }
            const long peakBefore = PeakKilobytes();
            const auto start = std::chrono::steady_clock::now();
            const engine::Debug::Capture log;
            const std::string told = Told(log, file.read());
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            EXPECT_LT(seconds, 1.0);
            EXPECT_LT(PeakKilobytes() - peakBefore, 64 * 1024) << "at most a few MB more at the peak";
            EXPECT_NE(told.find(path.filename().string()), std::string::npos) << told;
            EXPECT_NE(told.find(fifo ? "is not a regular file" : "is larger than"), std::string::npos) << told;
            fs::remove(path);
        }
    }
}

} // namespace
} // namespace kingdom::data_folder_files_test
