// Scenario: what the headless game tells of a run: a morning block with the night's news as the back log holds them and the days in the summary; the status step; the reasons of steps that give up (a tag the area lacks, the HUD behind an open panel, a covered button, a panel or alert waited for in vain, a clock held by a save); the open panels' paths, which a tap takes, with the buttons that refuse taps marked; an alert as it opens and the button pressed, as a player reads them without colour codes; a talk as its log shows it and its choice at the step that took it; a purchase's money and item; everything on one line.
#include "app/road/RunReport.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/UiHelper.h"
#include "app/road/Screen.h"
#include "core/storage/FileSystem.h"
#include "core/system/GameSystem.h"
#include "people/citizen/HumanData.h"
#include "platform/widgets/UILabel.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "ui/screens/life_town/talk/TalkButtonChoice.h"
#include "ui/screens/life_town/talk/TalkListCell.h"
#include "ui/screens/life_town/talk/TalkPanel.h"
#include "world/BackLogData.h"
#include "world/calendar/GameDate.h"
#include "world/registry/WorldData.h"
#include "world/save/SaveInfo.h"

namespace kingdom::run_report_test {
namespace {

using Status = road::ScriptPlayer::Status;

// The lines of the log that begin with prefix.
std::vector<std::string> Starting(const std::vector<std::string>& log, const std::string& prefix)
{
    std::vector<std::string> found;
    std::copy_if(log.begin(), log.end(), std::back_inserter(found),
                 [&prefix](const std::string& line) { return line.rfind(prefix, 0) == 0; });
    return found;
}

// The app's run report of the fixture's game told into log, after each frame the returned watcher is
// called for.
std::function<void()> Reporting(testing::ServerGameFixture& fixture, std::vector<std::string>& log)
{
    auto report = std::make_shared<road::RunReport>([&log](const std::string& line) { log.push_back(line); });
    auto frame = std::make_shared<int64_t>(0);
    return [&fixture, report, frame] { report->AfterFrame(fixture.Game().Runtime(), ++*frame, nullptr); };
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

// The arrival's first morning is the new kingdom's first day; a days step ends after the morning of
// the day it waited for, whose save the summary names.
TEST(RunReportTest, AMorningIsToldWithTheNightsNewsAndTheSummaryCountsTheDay)
{
    SCOPED_TRACE(testing::SeedAsRoad("new-game.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    // The road's lines and the report's, in the order they were told.
    std::vector<std::string> told;
    road::RunReport report([&told](const std::string& line) { told.push_back(line); });
    int64_t frame = 0;
    // The day index when the first morning ended, and at the end; the day changes that ended.
    int32_t firstDay = -1;
    int32_t lastDay = -1;
    int32_t dayChanges = 0;
    bool dayChanging = false;
    std::vector<std::string> lines = testing::AutoplayScript("arrival.txt");
    lines.insert(lines.end(), {"days 1", "see UI Root(Clone)/AreaMainPanel(Clone)/DateTime/DayLabel = Day 4 [Spring]"});
    testing::StartRoadClock(fixture);
    const Status status = testing::PlayLines(
        fixture, lines, 0.5F, told,
        [&] {
            report.AfterFrame(fixture.Game().Runtime(), ++frame, nullptr);
            if (WorldData::PlayerData() && WorldData::SaveData() && WorldData::SaveData()->Today()) {
                lastDay = WorldData::SaveData()->Today()->Value() / 16;
            }
            if (dayChanging && !WorldData::IsDailyAngel()) {
                ++dayChanges;
                firstDay = firstDay < 0 ? lastDay : firstDay;
            }
            dayChanging = WorldData::IsDailyAngel();
        },
        [&] { report.AfterStep(); });
    ASSERT_EQ(status, Status::Done) << testing::RoadEnd(told);
    ASSERT_EQ(dayChanges, 2) << "the kingdom's first morning and the next";
    // The morning's server save asks first; the headless answer presses its OK in the frame it opened,
    // and the alert is told as it opened all the same.
    const std::string ask = "\"The kingdom will now be saved to the server.\"";
    const auto asked = std::find(told.begin(), told.end(), "alert: " + ask + " with the buttons OK opens");
    ASSERT_NE(asked, told.end()) << ::testing::PrintToString(told);
    ASSERT_NE(asked + 1, told.end());
    EXPECT_EQ(asked[1], "alert: OK is pressed on " + ask);

    const std::vector<std::string> mornings = Starting(told, "morning: ");
    ASSERT_EQ(mornings.size(), 2U) << ::testing::PrintToString(told);
    EXPECT_EQ(mornings.front(), "morning: year 192 day 3");
    EXPECT_EQ(mornings.back(), "morning: year 192 day 4");
    const auto daysDone = std::find_if(told.begin(), told.end(), [](const std::string& line) {
        return line.rfind("step ", 0) == 0 && line.find(": days 1: ok") != std::string::npos;
    });
    ASSERT_NE(daysDone, told.end());
    EXPECT_LT(std::find(told.begin(), told.end(), mornings.back()), daysDone) << "the days step waits for the morning";
    const auto morning = std::find(told.begin(), told.end(), mornings.back());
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

    // The clock stands before the kingdom's start date until its first morning.
    ASSERT_GT(firstDay, 0);
    EXPECT_EQ(lastDay - firstDay, 1);
    EXPECT_EQ(report.DaysPassed(), 1) << ::testing::PrintToString(told);
    const std::string summary = report.Summary(frame);
    EXPECT_EQ(summary.rfind("summary: " + std::to_string(frame) + " frames, 1 in-game day passed, last save: slot 1, "
                            "year 192 day 4, ",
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
    ASSERT_EQ(testing::PlayLines(fixture, {"wait-hud 60", "status"}, 0, log), Status::Done) << testing::RoadEnd(log);
    // The status step: the player's name, the port, the date and time of day, the new guest's money,
    // the bag's items counted together and HP.
    const std::vector<std::string> status = Starting(log, "status: ");
    ASSERT_EQ(status.size(), 1U) << ::testing::PrintToString(log);
    EXPECT_EQ(status.front().rfind("status: " + WorldData::PlayerData()->FullName().value_or("?") +
                                       " in Port 1 (area_port1), year 192 day 3 Morning ",
                                   0),
              0U)
        << status.front();
    EXPECT_NE(status.front().find(", money 500, "), std::string::npos) << status.front();
    int64_t items = 0;
    for (const auto& [id, count] : *WorldData::PlayerData()->BagItems()) {
        items += count;
    }
    EXPECT_NE(status.front().find(", " + std::to_string(items) + " items in the bag, HP "), std::string::npos)
        << status.front();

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
    const std::string tab = "panels: tap UI Root(Clone)/ChargesShopListPanel(Clone)/Tabs/Tab2";
    ASSERT_NE(std::find(panels.begin(), panels.end(), tab), panels.end()) << ::testing::PrintToString(panels);
    ASSERT_EQ(testing::PlayLines(fixture, {tab.substr(8), "frames 5"}, 0, log), Status::Done) << testing::RoadEnd(log);

    // The HUD waits behind the shop: the step names the open panel.
    ASSERT_EQ(testing::PlayLines(fixture, {"wait-hud 1"}, 0, log), Status::Failed);
    EXPECT_NE(log.back().find("open panels (top first): ChargesShopListPanel(Clone)"), std::string::npos) << log.back();

    // A HUD button under the shop: the tap names the panel that covers it.
    ASSERT_EQ(testing::PlayLines(fixture, {"tap UI Root(Clone)/AreaMainPanel(Clone)/SaveButton"}, 0, log), Status::Failed);
    EXPECT_NE(log.back().find("a panel above covers the button: ChargesShopListPanel(Clone)"), std::string::npos)
        << log.back();

    // The Medal Exchange without a coin: the purchase's Buy refuses taps, and the panels step says so.
    log.clear();
    ASSERT_EQ(testing::PlayLines(fixture,
                                 {"tap UI Root(Clone)/ChargesShopListPanel(Clone)/CloseButton", "wait-gone ChargesShopListPanel",
                                  "tap UI Root(Clone)/MenuPanel(Shop)/CloseButton", "wait-hud",
                                  "tap UI Root(Clone)/AreaMainPanel(Clone)/BottomMenu/menu_combat", "wait-panel MenuPanel",
                                  "tap-entry UI Root(Clone)/MenuPanel(Equipment)/Grid = Medal Exchange",
                                  "wait-panel TradeShopListPanel", "frames 5",
                                  "tap-entry UI Root(Clone)/TradeShopListPanel(Clone)/Scroll/Grid = Short Bow",
                                  "wait-panel ShopBuyConfirmPanel", "frames 5", "panels"},
                                 0, log),
              Status::Done)
        << testing::RoadEnd(log);
    const std::vector<std::string> confirm = Starting(log, "panels: tap UI Root(Clone)/ShopBuyConfirmPanel(Clone)/");
    EXPECT_NE(std::find(confirm.begin(), confirm.end(),
                        "panels: tap UI Root(Clone)/ShopBuyConfirmPanel(Clone)/BuyButton (disabled)"),
              confirm.end())
        << ::testing::PrintToString(confirm);
    EXPECT_NE(std::find(confirm.begin(), confirm.end(), "panels: tap UI Root(Clone)/ShopBuyConfirmPanel(Clone)/CloseButton"),
              confirm.end())
        << ::testing::PrintToString(confirm);

    // The confirmation left unanswered: a wait for another panel, and an alert looked for, name it.
    ASSERT_EQ(testing::PlayLines(fixture, {"wait-panel ShopBuyPreviewConfirmPanel 1"}, 0, log), Status::Failed);
    EXPECT_NE(log.back().find("timeout; no stacked panel ShopBuyPreviewConfirmPanel is open; open panels (top first): "
                              "ShopBuyConfirmPanel(Clone) (class ShopBuyConfirmPanel), "
                              "TradeShopListPanel(Clone) (class TradeShopListPanel)"),
              std::string::npos)
        << log.back();
    ASSERT_EQ(testing::PlayLines(fixture, {"alert Yes 1"}, 0, log), Status::Failed);
    EXPECT_NE(log.back().find("no alert is open; open panels (top first): ShopBuyConfirmPanel(Clone)"), std::string::npos)
        << log.back();
}

// An alert whose message holds a line break is told on one line, with the break written as \n, by the
// panels step and by a step that gives up; the see step takes the label's text written so.
TEST(RunReportTest, AnAlertIsToldOnOneLineWithItsTextAndButtons)
{
    SCOPED_TRACE(testing::SeedAsRoad("save-outage.txt"));
    devserver::DevServerOptions options;
    options.refusedSaves = 4;
    testing::ServerGameFixture fixture(options);
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    ASSERT_EQ(testing::PlayRoad(fixture, "arrival.txt", log), Status::Done) << testing::RoadEnd(log);
    log.clear();
    // The road's lines and the report's, in the order they were told.
    const std::function<void()> watch = Reporting(fixture, log);
    // The first day change's server save is refused: its alert opens.
    ASSERT_EQ(testing::PlayLines(fixture, {"days 1", "wait-panel AlertPanel 60", "panels", "wait-gone AlertPanel 1"}, 0.5F, log,
                                 watch),
              Status::Failed);
    const AlertPanel* top = testing::UiHelper::TopAlert();
    const std::string alert = top ? top->MessageText() : std::string();
    ASSERT_NE(alert.find('\n'), std::string::npos) << "an alert of two lines: " << alert;
    std::string written = alert;
    for (size_t at = written.find('\n'); at != std::string::npos; at = written.find('\n', at + 2)) {
        written.replace(at, 1, "\\n");
    }
    EXPECT_NE(log.back().find("the alert \"" + written + "\" with the buttons OK"), std::string::npos) << log.back();
    for (const std::string& line : log) {
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    }
    const std::vector<std::string> seen = Starting(log, "panels: see ");
    const auto message = std::find_if(seen.begin(), seen.end(),
                                      [&](const std::string& line) { return line.find(" = " + written) != std::string::npos; });
    ASSERT_NE(message, seen.end()) << ::testing::PrintToString(seen);
    const std::string see = message->substr(8);
    ASSERT_EQ(testing::PlayLines(fixture, {see, "alert OK", "wait-gone AlertPanel"}, 0, log, watch), Status::Done)
        << testing::RoadEnd(log);
    // The report told the alert as it opened, with its message and button, then the button pressed.
    const auto opened = std::find(log.begin(), log.end(), "alert: \"" + written + "\" with the buttons OK opens");
    const auto pressed = std::find(log.begin(), log.end(), "alert: OK is pressed on \"" + written + "\"");
    ASSERT_NE(opened, log.end()) << ::testing::PrintToString(Starting(log, "alert: "));
    ASSERT_NE(pressed, log.end()) << ::testing::PrintToString(Starting(log, "alert: "));
    EXPECT_LT(opened, pressed);

    // A save from the HUD holds the clock while it runs: wait-hud, begun a frame after the tap, waits it out.
    log.clear();
    bool savedBefore = false; // a save ran as the last frame ended
    bool sawSave = false;
    std::optional<bool> savingAtOk;
    ASSERT_EQ(testing::PlayLines(fixture, {"wait-hud 60", "tap UI Root(Clone)/AreaMainPanel(Clone)/SaveButton", "frames 1", "wait-hud"}, 0, log,
                                 [&] {
                                     if (!savingAtOk && testing::Logged(log, ": wait-hud: ok")) {
                                         savingAtOk = savedBefore;
                                     }
                                     savedBefore = GameSystem::Instance()->IsNowSaving();
                                     sawSave = sawSave || (savedBefore && testing::Logged(log, "SaveButton: ok"));
                                 }),
              Status::Done)
        << testing::RoadEnd(log);
    EXPECT_TRUE(sawSave) << "the tap started a save";
    EXPECT_EQ(savingAtOk, std::optional<bool>(false)) << "wait-hud passed once the save was over";
}

// A newly settled guest walks into Residence 1, whose hall offers its one house at a price he cannot
// pay: the moving dialog shows the money he lacks in red. The alert is told as a player reads it, its colour
// codes left out, and a see of the text the line tells passes.
TEST(RunReportTest, AnAlertIsToldAsAPlayerReadsItWithoutItsColourCodes)
{
    SCOPED_TRACE(testing::SeedAsRoad("arrival.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    ASSERT_EQ(testing::PlayRoad(fixture, "arrival.txt", log), Status::Done) << testing::RoadEnd(log);
    log.clear();
    const std::function<void()> watch = Reporting(fixture, log);
    ASSERT_EQ(testing::PlayLines(fixture, {"include parts/settle.txt", "warp area_fountainpark 60", "optional wait-panel AchievementGetPanel 10",
                                           "while UI Root(Clone)/AchievementGetPanel(Clone) include parts/achievement-close.txt",
                                           "wait-hud 60", "optional act at Exit5 20", "wait-scene area_residence1 60",
                                           "wait-panel AlertPanel 10", "frames 10", "panels"},
                                 0, log, watch),
              Status::Done)
        << testing::RoadEnd(log);
    const AlertPanel* alert = testing::UiHelper::TopAlert();
    ASSERT_NE(alert, nullptr);
    ASSERT_NE(alert->MessageText().find("[ff0000]"), std::string::npos) << "the money short is red: " << alert->MessageText();
    const std::string shown = road::Screen::OneLine(engine::UILabel::StripColorCodes(alert->MessageText()));
    EXPECT_NE(shown.find("Your money: 12,490 G"), std::string::npos) << shown;
    EXPECT_TRUE(testing::Logged(log, "alert: \"Residence 1 1F: " + shown + "\" with the buttons Back opens"))
        << ::testing::PrintToString(Starting(log, "alert: "));
    const std::vector<std::string> seen = Starting(log, "panels: see ");
    const auto message = std::find_if(seen.begin(), seen.end(),
                                      [&](const std::string& line) { return line.ends_with(" = " + shown); });
    ASSERT_NE(message, seen.end()) << ::testing::PrintToString(seen);
    ASSERT_EQ(testing::PlayLines(fixture, {message->substr(8), "alert Back", "wait-scene area_fountainpark 60"}, 0, log, watch),
              Status::Done)
        << testing::RoadEnd(log);
    EXPECT_TRUE(testing::Logged(log, "alert: Back is pressed on \"" + shown + "\"")) << ::testing::PrintToString(Starting(log, "alert: "));
}

// The world waits for a battle before one is made (an event's bout while its match is prepared, as
// the knights' selection holds it): nothing is told of a battle until there is one, and none ends
// that never began.
TEST(RunReportTest, AWaitForABattleThatIsNotMadeTellsNoBattle)
{
    SCOPED_TRACE(testing::SeedAsRoad("arrival.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    ASSERT_EQ(testing::PlayRoad(fixture, "arrival.txt", log), Status::Done) << testing::RoadEnd(log);
    log.clear();
    const std::function<void()> watch = Reporting(fixture, log);
    WorldData::PauseAllAnimals(WorldData::PauseMode::WaitBattle);
    ASSERT_TRUE(WorldData::IsBattle5765());
    ASSERT_EQ(testing::PlayLines(fixture, {"frames 5"}, 0, log, watch), Status::Done) << testing::RoadEnd(log);
    WorldData::ResumeAllAnimals(WorldData::PauseMode::WaitBattle);
    ASSERT_EQ(testing::PlayLines(fixture, {"frames 5"}, 0, log, watch), Status::Done) << testing::RoadEnd(log);
    EXPECT_TRUE(Starting(log, "battle:").empty()) << ::testing::PrintToString(log);
}

// A talk is told as its log shows it, each message with its speaker, and the line the player picks.
TEST(RunReportTest, ATalkIsToldAsItsLogShowsIt)
{
    SCOPED_TRACE(testing::SeedAsRoad("talk.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> told;
    road::RunReport report([&told](const std::string& line) { told.push_back(line); });
    int64_t frame = 0;
    // The citizen's first message as its balloon in the log shows it, with the citizen's name; the
    // lines offered when the player first picked one.
    std::string firstWords;
    std::vector<std::string> offered;
    const Status status = testing::PlayRoad(fixture, "talk.txt", told, [&] {
        report.AfterFrame(fixture.Game().Runtime(), ++frame, nullptr);
        AbstractRoot* root = AbstractRoot::Find();
        const TalkPanel* talk = root ? root->FindPanel<TalkPanel>() : nullptr;
        if (!talk) {
            return;
        }
        if (offered.empty() && talk->IsWaitChoice()) {
            for (int32_t i = 0; i < TalkPanel::choiceMax; ++i) {
                const TalkButtonChoice* button = talk->ChoiceButton(i);
                if (button && button->GetGameObject().ActiveInHierarchy()) {
                    offered.push_back(button->title());
                }
            }
        }
        for (const TalkListCell* cell : talk->HistoryCells()) {
            const AnimalData* speaker = talk->Member(static_cast<TalkPanel::TalkSide>(cell->History().TalkSide));
            if (firstWords.empty() && speaker && !speaker->IsPlayer() && cell->MessageLabel()) {
                firstWords = "talk: " + speaker->FullName().value_or("") + ": " +
                             road::Screen::OneLine(cell->MessageLabel()->PlainText());
            }
        }
    });
    ASSERT_EQ(status, Status::Done) << testing::RoadEnd(told);
    ASSERT_FALSE(firstWords.empty()) << "the citizen spoke";
    EXPECT_EQ(std::count(told.begin(), told.end(), firstWords), 1) << firstWords << "\n" << ::testing::PrintToString(Starting(told, "talk: "));
    ASSERT_FALSE(offered.empty()) << "the player was offered lines";
    const std::vector<std::string> choices = Starting(told, "talk: the choice ");
    ASSERT_FALSE(choices.empty());
    EXPECT_EQ(choices.front(), "talk: the choice \"" + offered.front() + "\" is taken") << "the road picks the first line";
    EXPECT_LT(std::find(told.begin(), told.end(), choices.front()), std::find(told.begin(), told.end(), firstWords))
        << "the player opens";
}

// The choice is told at the step that took it, also when the next step, in the same frame, taps the
// talk on until it closes.
TEST(RunReportTest, AChoiceIsToldAtItsTapWhateverStepFollows)
{
    SCOPED_TRACE(testing::SeedAsRoad("talk.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> told;
    ASSERT_EQ(testing::PlayRoad(fixture, "arrival.txt", told), Status::Done) << testing::RoadEnd(told);
    road::RunReport report([&told](const std::string& line) { told.push_back(line); });
    int64_t frame = 0;
    const std::string choose = "tap UI Root(Clone)/TalkPanel(Clone)/ChoicePanel/Choice0";
    const Status status = testing::PlayLines(
        fixture,
        {"wait-hud 60", "talk 120", "wait-panel TalkPanel", "frames 10", choose,
         "tap-until-gone TalkPanel 120 UI Root(Clone)/TalkPanel(Clone)/Log/BackGround"},
        0, told, [&] { report.AfterFrame(fixture.Game().Runtime(), ++frame, nullptr); }, [&] { report.AfterStep(); });
    ASSERT_EQ(status, Status::Done) << testing::RoadEnd(told);
    const auto tapped = std::find_if(told.begin(), told.end(),
                                     [&](const std::string& line) { return line.ends_with(": " + choose + ": ok"); });
    ASSERT_NE(tapped, told.end()) << ::testing::PrintToString(told);
    ASSERT_NE(tapped + 1, told.end());
    EXPECT_EQ(tapped[1].rfind("talk: the choice \"", 0), 0U) << ::testing::PrintToString(told);
}

// What a purchase costs and gets is told once each, from the player's money and bag, not the HUD's
// counting.
TEST(RunReportTest, APurchaseIsToldOnceAsMoneySpentAndAnItemGot)
{
    SCOPED_TRACE(testing::SeedAsRoad("shops.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> told;
    road::RunReport report([&told](const std::string& line) { told.push_back(line); });
    int64_t frame = 0;
    ASSERT_EQ(testing::PlayRoad(fixture, "shops.txt", told, [&] { report.AfterFrame(fixture.Game().Runtime(), ++frame, nullptr); }),
              Status::Done)
        << testing::RoadEnd(told);
    const std::vector<std::string> spent = Starting(told, "spent: 40 gold, money ");
    const std::vector<std::string> got = Starting(told, "got: 1 PasaPasa Bread, ");
    ASSERT_EQ(spent.size(), 1U) << ::testing::PrintToString(told);
    ASSERT_EQ(got.size(), 1U) << ::testing::PrintToString(told);
    EXPECT_EQ(std::find(told.begin(), told.end(), spent.front()) + 1, std::find(told.begin(), told.end(), got.front()))
        << "the bread's price, then the bread";
    // Each money line's total is the one before it and its change.
    int64_t money = -1;
    for (const std::string& line : told) {
        const size_t at = line.find(" gold, money ");
        if (at == std::string::npos) {
            continue;
        }
        const int64_t change = std::stoll(line.substr(line.find(' ') + 1, at - line.find(' ') - 1));
        const int64_t total = std::stoll(line.substr(at + 13));
        if (money >= 0) {
            EXPECT_EQ(total, money + (line.rfind("got: ", 0) == 0 ? change : -change)) << line;
        }
        money = total;
    }
    EXPECT_EQ(money, WorldData::PlayerData()->Money());
}

} // namespace
} // namespace kingdom::run_report_test
