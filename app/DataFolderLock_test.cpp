// One holder of a data folder at a time: a second lock is refused while the first is held and taken once it is let go.
#include "app/DataFolderLock.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace kingdom::data_folder_lock_test {
namespace {

TEST(DataFolderLockTest, ASecondHolderIsRefusedUntilTheFirstLetsGo)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kingdom-lock-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(folder);
    std::string why;
    {
        DataFolderLock first;
        ASSERT_TRUE(first.Take(folder.string(), why)) << why;
        DataFolderLock second;
        EXPECT_FALSE(second.Take(folder.string(), why));
        EXPECT_EQ(why, "the data folder '" + folder.string() + "' is in use by another game");
    }
    DataFolderLock again;
    EXPECT_TRUE(again.Take(folder.string(), why)) << "the first holder let go: " << why;
    DataFolderLock missing;
    EXPECT_FALSE(missing.Take((folder / "no such folder").string(), why));
    EXPECT_NE(why.find("cannot be opened"), std::string::npos) << why;
    std::filesystem::remove_all(folder);
}

// A folder reached through a link is the folder it leads to: its lock, taken through either path, refuses
// the other; a FIFO or a link in the lock file's place is refused at once rather than waited on or followed.
TEST(DataFolderLockTest, AFolderThroughALinkIsHeldAsItselfAndALockFileThatIsNoFileIsRefused)
{
    const std::filesystem::path base = std::filesystem::temp_directory_path() /
                                       ("kingdom-lock-link-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(base / "one/Contents");
    std::filesystem::create_directories(base / "two");
    std::filesystem::create_directory_symlink(base / "one/Contents", base / "two/Contents");
    std::string why;
    {
        DataFolderLock first;
        ASSERT_TRUE(first.Take((base / "one/Contents").string(), why, "save folder")) << why;
        DataFolderLock second;
        EXPECT_FALSE(second.Take((base / "two/Contents").string(), why, "save folder"));
        EXPECT_EQ(why, "the save folder '" + (base / "two/Contents").string() + "' is in use by another game");
    }
    std::filesystem::create_directories(base / "fifo");
    ASSERT_EQ(::mkfifo((base / "fifo" / DataFolderLock::FileName).c_str(), 0644), 0);
    std::filesystem::create_directories(base / "link");
    std::filesystem::create_symlink(base / "outside.lock", base / "link" / DataFolderLock::FileName);
    DataFolderLock fifo;
    EXPECT_FALSE(fifo.Take((base / "fifo").string(), why));
    EXPECT_EQ(why, "the lock file '" + (base / "fifo" / DataFolderLock::FileName).string() + "' is not a regular file");
    DataFolderLock link;
    EXPECT_FALSE(link.Take((base / "link").string(), why));
    EXPECT_NE(why.find("cannot be opened"), std::string::npos) << why;
    EXPECT_FALSE(std::filesystem::exists(base / "outside.lock")) << "the link was not followed";
    std::filesystem::remove_all(base);
}

} // namespace
} // namespace kingdom::data_folder_lock_test
