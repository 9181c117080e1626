// Scenario: a new guest plays the title road of the autoplay script to character creation, three times in one process.
#include <filesystem>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/engine/Resources.h"
#include "testing/ScriptRoad.h"
#include "testing/devserver/ServerGameFixture.h"

namespace kingdom::title_road_test {
namespace {

TEST(TitleRoadTest, ANewGuestReachesCharacterCreationThreeTimesInOneProcess)
{
    const std::string script =
        (std::filesystem::path(engine::Resources::BuiltInRoot()).parent_path() / "scripts" / "autoplay" / "title.txt").string();
    const auto lines = testing::ScriptPlayer::ReadLines(script);
    ASSERT_TRUE(lines) << script;
    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        testing::ServerGameFixture fixture;
        ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
        std::vector<std::string> log;
        const testing::ScriptPlayer::Status status = testing::PlayOnServer(fixture, *lines, log);
        EXPECT_EQ(status, testing::ScriptPlayer::Status::Done) << (log.empty() ? "" : log.back());
    }
}

} // namespace
} // namespace kingdom::title_road_test
