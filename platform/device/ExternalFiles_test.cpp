// The external files folder: whole-file round trips, missing files, unavailable storage, bad names.
#include "platform/device/ExternalFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/device/AndroidBridge.h"
#include "platform/engine/Application.h"

namespace engine::external_files_test {
namespace {

namespace fs = std::filesystem;

// Runs the external files folder against a real temporary directory, new for each test. SetUp
// points the persistent data path at it before any call, since the folder is derived from that
// path. The availability flag, the bridge's failures and the path outlive a test, so they are
// reset around each one.
class ExternalFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "kingdom-external-XXXXXX").string();
        // mkdtemp creates the directory and writes its final name over the X characters in the
        // buffer, so temp may take the string only afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        temp = pattern;
        Application::SetPersistentDataPath(temp.string());
        ExternalFiles::Reset();
        AndroidBridge::Reset();
    }
    void TearDown() override
    {
        ExternalFiles::Reset();
        AndroidBridge::Reset();
        Application::Reset();
        // With an error code, a failed removal does not throw out of the teardown.
        std::error_code ec;
        fs::remove_all(temp, ec);
    }
    fs::path temp;
};

TEST_F(ExternalFilesTest, TextRoundTripsAndReplacesTheWholeFile)
{
    auto folder = ExternalFiles::Directory();
    ASSERT_TRUE(folder.has_value());
    EXPECT_EQ(*folder, temp.string() + "/external");
    EXPECT_TRUE(fs::is_directory(*folder));

    // A file never written reads as empty text without a failure, so callers cannot tell it from
    // an empty file.
    auto missing = ExternalFiles::ReadText("tovik_uniq");
    EXPECT_FALSE(missing.Failed());
    EXPECT_EQ(missing.value, "");

    ASSERT_FALSE(ExternalFiles::WriteText("tovik_uniq", "a much longer first content").Failed());
    ASSERT_FALSE(ExternalFiles::WriteText("tovik_uniq", "short").Failed());
    EXPECT_EQ(ExternalFiles::ReadText("tovik_uniq").value, "short");
    // "short" has 5 bytes; a larger size would mean that the tail of the longer first text had
    // survived.
    EXPECT_EQ(fs::file_size(*folder + "/tovik_uniq"), 5u);
}

TEST_F(ExternalFilesTest, UnavailableStorageAndFailuresAreReported)
{
    ASSERT_FALSE(ExternalFiles::WriteText("tovik_uniq", "id").Failed());

    ExternalFiles::SetAvailable(false);
    EXPECT_FALSE(ExternalFiles::Directory().has_value());
    EXPECT_TRUE(ExternalFiles::ReadText("tovik_uniq").Failed());
    EXPECT_TRUE(ExternalFiles::WriteText("tovik_uniq", "other").Failed());
    ExternalFiles::SetAvailable(true);
    // Still "id": the write refused while the storage was unavailable did not reach the file.
    EXPECT_EQ(ExternalFiles::ReadText("tovik_uniq").value, "id");

    // An empty name, a parent reference and a nested path each break the plain-name rule, for
    // reading and writing alike.
    for (const char* name : {"", "..", "sub/file"}) {
        EXPECT_TRUE(ExternalFiles::ReadText(name).Failed()) << name;
        EXPECT_TRUE(ExternalFiles::WriteText(name, "x").Failed()) << name;
    }

    AndroidBridge::SetFailure(AndroidCall::ExternalFileRead, "permission denied");
    auto read = ExternalFiles::ReadText("tovik_uniq");
    EXPECT_EQ(read.error, "permission denied");
    EXPECT_EQ(read.value, "");
    // The read failure is still set here; each call has its own entry, and the write reports its
    // own message.
    AndroidBridge::SetFailure(AndroidCall::ExternalFileWrite, "read-only");
    EXPECT_EQ(ExternalFiles::WriteText("tovik_uniq", "other").error, "read-only");
    AndroidBridge::Reset();
    // The refused write of "other" left the stored text alone.
    EXPECT_EQ(ExternalFiles::ReadText("tovik_uniq").value, "id");
}

} // namespace
} // namespace engine::external_files_test
