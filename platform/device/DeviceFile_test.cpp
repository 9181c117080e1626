// Writing files whole whatever stands at their names: a FIFO or a link at a writing name is refused, naming it, never waited on or written through; at the file's own name it is replaced.
#include "platform/device/DeviceFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/device/BoundedFile.h"
#include "testing/FreshFolder.h"

namespace engine::device_file_test {
namespace {

namespace fs = std::filesystem;

class DeviceFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = kingdom::testing::FreshTempFolder("kingdom-devicefile-");
        outside = kingdom::testing::FreshTempFolder("kingdom-devicefile-outside-");
        std::ofstream(outside / "kept", std::ios::binary) << "outside";
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(folder, ec);
        fs::remove_all(outside, ec);
    }
    static std::string Text(const fs::path& path)
    {
        std::string error;
        return BoundedFile::Read(path.string(), 1024, error).value_or("(refused: " + error + ")");
    }
    // What the case puts at a name.
    enum class Stands { Fifo, LinkOut, DanglingLinkOut, Folder, LeftoverFile, HardLinkOut };
    void Place(Stands what, const fs::path& at) const
    {
        switch (what) {
        case Stands::Fifo:
            ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0);
            break;
        case Stands::LinkOut:
            fs::create_symlink(outside / "kept", at);
            break;
        case Stands::DanglingLinkOut:
            fs::create_symlink(outside / "made", at);
            break;
        case Stands::Folder:
            fs::create_directory(at);
            break;
        case Stands::LeftoverFile:
            std::ofstream(at, std::ios::binary) << "left by an earlier write";
            break;
        case Stands::HardLinkOut:
            fs::create_hard_link(outside / "kept", at);
            break;
        }
    }
    fs::path folder;
    fs::path outside;
};

// A new file is made only where nothing but an earlier write's regular file stands (removed first,
// so that a second name of it keeps its bytes); anything else is refused at once, naming the path,
// and stays as it was.
TEST_F(DeviceFileTest, ANewFileIsMadeOnlyWhereNoFifoLinkOrFolderStands)
{
    const struct {
        const char* what;
        Stands stands;
        bool made;
    } cases[] = {
        {"a FIFO", Stands::Fifo, false},
        {"a link to a file outside", Stands::LinkOut, false},
        {"a link to a missing file outside", Stands::DanglingLinkOut, false},
        {"a folder", Stands::Folder, false},
        {"an earlier write's file", Stands::LeftoverFile, true},
        {"a second name of a file outside", Stands::HardLinkOut, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path at = folder / ".w_file";
        Place(c.stands, at);
        std::string why;
        const int fd = DeviceFile::CreateNew(at.string(), why);
        if (c.made) {
            ASSERT_GE(fd, 0) << why;
            EXPECT_TRUE(DeviceFile::WriteAll(fd, "new"));
            EXPECT_EQ(::close(fd), 0);
            EXPECT_EQ(Text(at), "new");
        } else {
            EXPECT_LT(fd, 0);
            EXPECT_EQ(why, "'" + at.string() + "' is not a regular file");
            EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(at)));
        }
        EXPECT_EQ(Text(outside / "kept"), "outside");
        EXPECT_FALSE(fs::exists(outside / "made"));
        fs::remove_all(at);
    }
}

// A replacement takes its name by a rename, which puts a regular file in place of a FIFO or a link
// at the name without opening it; a FIFO or a link at the writing name fails the write, naming that
// name, and the file keeps its bytes.
TEST_F(DeviceFileTest, AReplacementRenamesOverWhatStandsAtTheNameAndRefusesWhatStandsAtTheWritingName)
{
    const fs::path file = folder / "accounts.json";
    const fs::path writing = folder / (std::string(DeviceFile::WritingPrefix) + "accounts.json");
    const struct {
        const char* what;
        Stands stands;
        bool atWritingName;
    } cases[] = {
        {"a FIFO at the name", Stands::Fifo, false},
        {"a link to a file outside at the name", Stands::LinkOut, false},
        {"a FIFO at the writing name", Stands::Fifo, true},
        {"a link to a file outside at the writing name", Stands::LinkOut, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        if (c.atWritingName) {
            ASSERT_TRUE(DeviceFile::Write(file.string(), "old", error)) << error;
        }
        Place(c.stands, c.atWritingName ? writing : file);
        error.clear();
        const bool written = DeviceFile::Write(file.string(), "new", error);
        EXPECT_EQ(written, !c.atWritingName) << error;
        if (c.atWritingName) {
            EXPECT_EQ(error, "'" + writing.string() + "' is not a regular file");
            EXPECT_EQ(Text(file), "old");
        } else {
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
            EXPECT_EQ(Text(file), "new");
            EXPECT_FALSE(fs::exists(fs::symlink_status(writing)));
        }
        EXPECT_EQ(Text(outside / "kept"), "outside");
        fs::remove_all(file);
        fs::remove_all(writing);
    }
}

} // namespace
} // namespace engine::device_file_test
