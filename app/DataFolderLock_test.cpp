// One holder of a data folder at a time: a second lock is refused while the first is held and taken once it is let go.
#include "app/DataFolderLock.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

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

} // namespace
} // namespace kingdom::data_folder_lock_test
