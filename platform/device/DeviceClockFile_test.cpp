// The kept clock moment of a data folder: a fresh folder's fixed start, a kept moment a later run goes on from, damaged files and a folder that takes no file.
#include "platform/device/DeviceClockFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/Runtime.h"
#include "testing/FreshFolder.h"

namespace engine::device_clock_file_test {
namespace {

namespace fs = std::filesystem;

class DeviceClockFileTest : public ::testing::Test {
protected:
    void SetUp() override { folder = kingdom::testing::FreshTempFolder("kingdom-clockfile-"); }
    void TearDown() override
    {
        DeviceClock::UseSystem();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    void WriteText(const std::string& text) const
    {
        std::ofstream(folder / DeviceClockFile::FileName, std::ios::binary) << text;
    }
    fs::path folder;
};

// A fresh folder starts at the fixed moment whatever the machine's time; the moment a run keeps is
// where the next run on the folder starts, and its clock moves with the frames from there.
TEST_F(DeviceClockFileTest, AFreshFolderStartsAtTheFixedMomentAndAKeptOneGoesOn)
{
    DeviceClock::Advance(-123456789 * DeviceClock::TicksPerSecond); // the machine's clock elsewhere
    const Debug::Capture logged;
    DeviceClockFile::FollowFramesFrom(folder.string());
    EXPECT_EQ(DeviceClock::Now(), DeviceClockFile::BaseTicks);
    EXPECT_EQ(logged.Count(Debug::Level::Warning), 0u) << "no file is no damage";
    Runtime runtime;
    runtime.Step(0.5f);
    std::string error;
    ASSERT_TRUE(DeviceClockFile::Write(folder.string(), DeviceClock::Now(), error)) << error;
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{DeviceClockFile::FileName}) << "written whole, no writing file behind";

    DeviceClock::UseSystem();
    DeviceClockFile::FollowFramesFrom(folder.string());
    EXPECT_EQ(DeviceClock::Now(), DeviceClockFile::BaseTicks + DeviceClock::TicksPerSecond / 2);
    runtime.Step(0.25f);
    EXPECT_EQ(DeviceClock::Now(), DeviceClockFile::BaseTicks + DeviceClock::TicksPerSecond * 3 / 4);
    EXPECT_EQ(DeviceClockFile::Read(folder.string(), error), DeviceClockFile::BaseTicks + DeviceClock::TicksPerSecond / 2);
    EXPECT_EQ(error, "");
}

// A file that holds no moment of the date range is none: the start is the fixed moment, and the
// warning names the file.
TEST_F(DeviceClockFileTest, AFileWithoutAMomentStartsAtTheFixedMomentWithAWarning)
{
    const std::vector<std::string> damaged = {"soon", "12 34", "639080280000000000x", "-1", "99999999999999999999",
                                              std::to_string(DeviceClock::MaxTicks + 1), "\n", " 639080280000000000"};
    for (const std::string& text : damaged) {
        SCOPED_TRACE("'" + text + "'");
        WriteText(text);
        const Debug::Capture logged;
        EXPECT_EQ(DeviceClockFile::StartTicks(folder.string()), DeviceClockFile::BaseTicks);
        EXPECT_TRUE(logged.Contains(Debug::Level::Warning, DeviceClockFile::FileName));
    }
    WriteText(std::to_string(DeviceClock::MaxTicks) + "\n");
    EXPECT_EQ(DeviceClockFile::StartTicks(folder.string()), DeviceClock::MaxTicks) << "the range's last moment is one";
}

TEST_F(DeviceClockFileTest, AFolderThatTakesNoFileFailsTheWriteWithItsReason)
{
    WriteText("1");
    std::string error;
    EXPECT_FALSE(DeviceClockFile::Write((folder / DeviceClockFile::FileName).string(), 5, error));
    EXPECT_NE(error, "");
}

} // namespace
} // namespace engine::device_clock_file_test
