// Scenario: a new guest plays the title road of the autoplay script to character creation, three times in one process, from a first start as the app's fresh folder is, and beside the data folders that killed runs left.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "world/registry/WorldData.h"

namespace kingdom::title_road_test {
namespace {

TEST(TitleRoadTest, ANewGuestReachesCharacterCreationThreeTimesInOneProcess)
{
    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE("run " + std::to_string(run) + ", seed " + std::to_string(testing::SeedAsRoad("title.txt")));
        testing::ServerGameFixture fixture;
        ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
        std::vector<std::string> log;
        const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "title.txt", log);
        EXPECT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    }
}

// A road plays a fresh folder as the app does: its first start asks to clear the previous engine's
// download cache before the title goes on, so the road's frames run as the app's; a start again over
// the folder, which stored the answer, does not ask.
TEST(TitleRoadTest, AFreshFolderMeetsTheFirstStartsCacheQuestionAndAStartOverItDoesNot)
{
    SCOPED_TRACE("seed " + std::to_string(testing::SeedAsRoad("title.txt")));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    ASSERT_EQ(testing::PlayRoad(fixture, "title.txt", log), testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    EXPECT_TRUE(testing::Logged(log, "optional alert Yes 5: ok")) << ::testing::PrintToString(log);

    ASSERT_TRUE(fixture.Restart());
    fixture.Game().AsFirstStart();
    log.clear();
    ASSERT_EQ(testing::PlayLines(fixture, {"wait-scene Title", "optional alert Yes 5"}, 0, log),
              testing::ScriptPlayer::Status::Done)
        << testing::RoadEnd(log);
    EXPECT_TRUE(testing::Logged(log, "optional alert Yes 5: skipped")) << ::testing::PrintToString(log);
}

// A killed run leaves its data folder behind, the account file and all, and process numbers come
// round again: a new guest's game must never take such a folder for its own (its stored account,
// unknown to the new server, failed the login four times and left the account form open).
TEST(TitleRoadTest, ANewGuestIsNotTheAccountThatALeftoverFolderHolds)
{
    namespace fs = std::filesystem;
    // The planted copies go at the end, however the test ends.
    struct Planted {
        std::vector<fs::path> folders;
        ~Planted()
        {
            for (const fs::path& folder : folders) {
                std::error_code ignored;
                fs::remove_all(folder, ignored);
            }
        }
    } leftovers;
    {
        SCOPED_TRACE("seed " + std::to_string(testing::SeedAsRoad("title.txt")));
        testing::ServerGameFixture fixture;
        ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
        std::vector<std::string> log;
        ASSERT_EQ(testing::PlayRoad(fixture, "title.txt", log), testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
        ASSERT_TRUE(fs::exists(fixture.Game().DataFolder() / "Contents" / WorldData::FileNameAccount));
        // Copies of this account's folder under the names made of this process's number and a count.
        for (int serial = 1; serial <= 16; ++serial) {
            const fs::path folder = fs::temp_directory_path() /
                                    ("kingdom_fixture_" + std::to_string(::getpid()) + "_" + std::to_string(serial));
            if (!fs::exists(folder)) {
                fs::copy(fixture.Game().DataFolder(), folder, fs::copy_options::recursive);
                leftovers.folders.push_back(folder);
            }
        }
    }
    {
        testing::SeedAsRoad("title.txt");
        testing::ServerGameFixture fixture;
        ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
        EXPECT_FALSE(fs::exists(fixture.Game().DataFolder() / "Contents" / WorldData::FileNameAccount))
            << fixture.Game().DataFolder();
        std::vector<std::string> log;
        EXPECT_EQ(testing::PlayRoad(fixture, "title.txt", log), testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    }
}

} // namespace
} // namespace kingdom::title_road_test
