// Scenario: what the headless game tells of a run: a morning block with the night's news as the back log holds them and the days in the summary; the reasons of steps that give up (a tag the area lacks, the HUD behind an open panel, a covered button); the open panels' paths, which a tap takes.
#include "app/RunReport.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/storage/FileSystem.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "world/BackLogData.h"
#include "world/calendar/GameDate.h"
#include "world/registry/WorldData.h"
#include "world/save/SaveInfo.h"

namespace kingdom::run_report_test {
namespace {

using Status = testing::ScriptPlayer::Status;

// The lines of the log that begin with prefix.
std::vector<std::string> Starting(const std::vector<std::string>& log, const std::string& prefix)
{
    std::vector<std::string> found;
    std::copy_if(log.begin(), log.end(), std::back_inserter(found),
                 [&prefix](const std::string& line) { return line.rfind(prefix, 0) == 0; });
    return found;
}

// The messages of "BackLog.txt" as the file holds them: its first line is the day, each message's
// line breaks are written as "\r".
std::vector<std::string> BackLogFile()
{
    std::vector<std::string> messages;
    const std::optional<std::vector<uint8_t>> bytes = FileSystem::Current()->ReadFile(BackLogData::fileName);
    if (!bytes) {
        return messages;
    }
    std::string text(bytes->begin(), bytes->end());
    std::replace(text.begin(), text.end(), '\r', ' ');
    for (size_t at = text.find('\n'); at != std::string::npos && at + 1 < text.size();) {
        const size_t end = text.find('\n', at + 1);
        messages.push_back(text.substr(at + 1, end - at - 1));
        at = end;
    }
    return messages;
}

TEST(RunReportTest, AMorningIsToldWithTheNightsNewsAndTheSummaryCountsTheDay)
{
    SCOPED_TRACE(testing::SeedAsRoad("new-game.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    std::vector<std::string> told;
    RunReport report([&told](const std::string& line) { told.push_back(line); });
    int64_t frame = 0;
    // The day index once the player is in the field, and at the end; the day changes that ended.
    int32_t firstDay = -1;
    int32_t lastDay = -1;
    int32_t dayChanges = 0;
    bool dayChanging = false;
    std::vector<std::string> lines = testing::AutoplayScript("arrival.txt");
    lines.insert(lines.end(), {"days 1", "frames 30"});
    engine::DeviceClock::FollowFrames();
    const Status status = testing::PlayLines(fixture, lines, 0.5F, log, [&] {
        report.AfterFrame(fixture.Game().Runtime(), ++frame, nullptr);
        if (WorldData::PlayerData() && WorldData::SaveData() && WorldData::SaveData()->Today()) {
            lastDay = WorldData::SaveData()->Today()->Value() / 16;
            firstDay = firstDay < 0 ? lastDay : firstDay;
        }
        dayChanges += dayChanging && !WorldData::IsDailyAngel() ? 1 : 0;
        dayChanging = WorldData::IsDailyAngel();
    });
    ASSERT_EQ(status, Status::Done) << testing::RoadEnd(log);
    ASSERT_EQ(dayChanges, 1);

    const std::vector<std::string> mornings = Starting(told, "morning: ");
    ASSERT_EQ(mornings.size(), 1U) << "one night passed";
    const auto morning = std::find(told.begin(), told.end(), mornings.front());
    std::vector<std::string> news;
    for (auto it = morning + 1; it != told.end() && it->rfind("news: ", 0) == 0; ++it) {
        news.push_back(it->substr(6));
    }
    const std::vector<std::string> file = BackLogFile();
    EXPECT_FALSE(file.empty()) << "the night wrote its news";
    EXPECT_EQ(news, file) << "the morning tells the news as BackLog.txt holds them";
    const auto status_line = morning + 1 + static_cast<std::ptrdiff_t>(news.size());
    ASSERT_NE(status_line, told.end());
    EXPECT_EQ(status_line->rfind("status: ", 0), 0U) << *status_line;
    EXPECT_NE(status_line->find(" citizens"), std::string::npos) << *status_line;

    // The day index also moves at midnight, before the morning's day change.
    ASSERT_GT(firstDay, 0);
    EXPECT_EQ(report.DaysPassed(), lastDay - firstDay) << ::testing::PrintToString(told);
    const std::string summary = report.Summary(frame);
    EXPECT_EQ(summary.rfind("summary: " + std::to_string(frame) + " frames, " + std::to_string(lastDay - firstDay) +
                                " in-game day",
                            0),
              0U)
        << summary;
}

TEST(RunReportTest, StepsThatGiveUpNameWhatTheySawAndThePanelsListPathsATapTakes)
{
    SCOPED_TRACE(testing::SeedAsRoad("shops.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    ASSERT_EQ(testing::PlayRoad(fixture, "arrival.txt", log), Status::Done) << testing::RoadEnd(log);
    ASSERT_EQ(testing::PlayLines(fixture, {"wait-hud 60"}, 0, log), Status::Done) << testing::RoadEnd(log);

    // The port has no zone tagged Shop1: the step names the tags it has.
    ASSERT_EQ(testing::PlayLines(fixture, {"act at Shop1 2"}, 0, log), Status::Failed);
    EXPECT_NE(log.back().find("has no zone tagged Shop1; its tags: "), std::string::npos) << log.back();
    EXPECT_EQ(log.back().find("its tags: none"), std::string::npos) << log.back();

    // The gem shop open: the panels step lists its tab, which a tap then takes.
    log.clear();
    ASSERT_EQ(testing::PlayLines(fixture,
                                 {"tap UI Root(Clone)/AreaMainPanel(Clone)/BottomMenu/menu_shop", "wait-panel MenuPanel",
                                  "tap-entry UI Root(Clone)/MenuPanel(Shop)/Grid = Gem Shop",
                                  "wait-panel ChargesShopListPanel", "frames 5", "panels"},
                                 0, log),
              Status::Done)
        << testing::RoadEnd(log);
    const std::vector<std::string> panels = Starting(log, "panels: ");
    ASSERT_FALSE(panels.empty());
    EXPECT_EQ(panels.front().rfind("panels: open, top first: ChargesShopListPanel(Clone)", 0), 0U) << panels.front();
    const std::string tab = "panels: tap ChargesShopListPanel(Clone)/Tabs/Tab2";
    ASSERT_NE(std::find(panels.begin(), panels.end(), tab), panels.end()) << ::testing::PrintToString(panels);
    ASSERT_EQ(testing::PlayLines(fixture, {tab.substr(8), "frames 5"}, 0, log), Status::Done) << testing::RoadEnd(log);

    // The HUD waits behind the shop: the step names the open panel.
    ASSERT_EQ(testing::PlayLines(fixture, {"wait-hud 1"}, 0, log), Status::Failed);
    EXPECT_NE(log.back().find("open panels (top first): ChargesShopListPanel(Clone)"), std::string::npos) << log.back();

    // A HUD button under the shop: the tap names the panel that covers it.
    ASSERT_EQ(testing::PlayLines(fixture, {"tap UI Root(Clone)/AreaMainPanel(Clone)/SaveButton"}, 0, log), Status::Failed);
    EXPECT_NE(log.back().find("a panel above covers the button: ChargesShopListPanel(Clone)"), std::string::npos)
        << log.back();
}

} // namespace
} // namespace kingdom::run_report_test
