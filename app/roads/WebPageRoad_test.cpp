// Scenario: the web-page road: the event screen's regular-event page and the HUD's news page each open the web panel, which pauses the world and ignores its own close; the road closes the page as a phone user does, and the panel goes with it, the pause is released and the screen below takes taps again; the summary names the new kingdom as the slot holds it.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/road/RunReport.h"
#include "core/system/GameSystem.h"
#include "platform/device/WebView.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/system/WebPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom::web_page_road_test {
namespace {

bool WebPaused() { return WorldData::CheckPauseMode(WorldData::PauseMode::Web); }

bool WebPanelOpen()
{
    const AbstractRoot* root = AbstractRoot::Find();
    const WebPanel* panel = root ? root->FindPanel<WebPanel>() : nullptr;
    return panel && !panel->IsClosed();
}

TEST(WebPageRoadTest, EachPageOpenedIsClosedAsItsUserClosesItAndThePanelAndPauseGoWithIt)
{
    SCOPED_TRACE(testing::SeedAsRoad("web-page.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    // The web panel's openings that paused the world with the page shown, and its closings that
    // released the pause with the page hidden.
    int openedPaused = 0;
    int closedReleased = 0;
    bool open = false;
    road::RunReport report([](const std::string&) {});
    int64_t frame = 0;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "web-page.txt", log, [&] {
        report.AfterFrame(fixture.Game().Runtime(), ++frame, nullptr);
        const GameSystem* gs = GameSystem::Instance();
        const engine::WebView* view = gs ? gs->WebViewObject() : nullptr;
        const bool shown = view && view->GetVisibility();
        if (!open && WebPanelOpen()) {
            open = true;
            openedPaused += WebPaused() && shown ? 1 : 0;
        } else if (open && !WebPanelOpen()) {
            open = false;
            closedReleased += !WebPaused() && !shown ? 1 : 0;
        }
    });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    EXPECT_EQ(openedPaused, 2) << "the event's page and the news page, each pausing the world";
    EXPECT_EQ(closedReleased, 2) << "each closed with its page, releasing the pause";
    EXPECT_FALSE(WorldData::IsPauseWorld());
    // Nothing saved since the new kingdom was made: the slot holds that kingdom as it started.
    const std::string summary = report.Summary(frame);
    EXPECT_NE(summary.find(", last save: slot 1, year 192 day 2 (the starting kingdom), device time "), std::string::npos)
        << summary;

    // With no page shown the step fails, saying so.
    ASSERT_EQ(testing::PlayLines(fixture, {"close-web 1"}, 0, log), testing::ScriptPlayer::Status::Failed);
    EXPECT_NE(log.back().find("no web view is shown; "), std::string::npos) << log.back();
}

} // namespace
} // namespace kingdom::web_page_road_test
