// Scenario: a new guest reaches the field and saves with the HUD's save button; the save gauge shows while the save runs and goes when it ends.
#include <algorithm>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "core/system/AppSettings.h"
#include "platform/engine/Resources.h"
#include "testing/ScriptPlayer.h"
#include "testing/devserver/ServerGameFixture.h"

namespace kingdom {
namespace {

// Steps a script player through the save script frame by frame against a dev server, collecting
// its log lines. The test passes when the script ends as Done and the log shows that the gauge
// panel went away.
TEST(SaveGaugeRoadTest, TheHudsSaveButtonShowsTheGaugeUntilTheSaveEnds)
{
    const std::string script = (std::filesystem::path(engine::Resources::BuiltInRoot()).parent_path() / "scripts" /
                                "autoplay" / "save-gauge.txt")
                                   .string();
    const auto lines = testing::ScriptPlayer::ReadLines(script);
    ASSERT_TRUE(lines) << script;
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    const std::string base = fixture.Server().BaseUrl();
    // Set before the first step, and only after the server has started, since the addresses build
    // on its base URL.
    AppSettings::SetAssetServerUrls({base + "cache/", base + "nocache/"});
    std::vector<std::string> log;
    testing::ScriptPlayer player(*lines, [&](const std::string& line) { log.push_back(line); });
    testing::ScriptPlayer::Status status = testing::ScriptPlayer::Status::Running;
    // Ends on any status but Running, so a failed script stops at once and is told apart by the
    // next assertion.
    ASSERT_TRUE(fixture.RunUntil([&] {
        status = player.Step(fixture.Game().Runtime());
        return status != testing::ScriptPlayer::Status::Running;
    }, 240));
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << (log.empty() ? "" : log.back());
    // With a StepCount of 12 this looks for "step 11: wait-gone SaveGaugePanel 30: ok", so that
    // line must keep its place in the script.
    EXPECT_NE(std::find(log.begin(), log.end(), "step " + std::to_string(player.StepCount() - 1) +
                                                    ": wait-gone SaveGaugePanel 30: ok"),
              log.end());
}

} // namespace
} // namespace kingdom
