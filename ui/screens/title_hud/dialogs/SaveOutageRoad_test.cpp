// Scenario: the save-outage road: the development server refuses the first world-save uploads; the first day change's failed server save asks once, however many retries fail while its alert is open, the days go on after the answer and the save then reaches the server.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/system/GameSystem.h"
#include "server/world/ServerSaveRetry.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "devserver/DevServerState.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"

namespace kingdom::save_outage_road_test {
namespace {

// Plays a scripted road against a development server that refuses some saves, then checks both the
// client's and the server's final state. A callback watches the game during the road and keeps the
// highest number of open alerts and of failed retries, because neither can be read reliably once
// the road is over.
TEST(SaveOutageRoadTest, AFailingServerSaveAsksOnceAndTheDaysGoOnUntilASaveReachesTheServer)
{
    SCOPED_TRACE(testing::SeedAsRoad("save-outage.txt"));
    const devserver::DevServerOptions options = testing::RoadServerOptions("save-outage.txt");
    // Without refusals there would be no alert and no retry to observe, so the test stops here
    // rather than fail later for an unclear reason.
    ASSERT_GT(options.refusedSaves, 0) << "the road plays against a save outage";
    testing::ServerGameFixture fixture(options);
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    size_t mostAlerts = 0;
    int failedRetries = 0;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "save-outage.txt", log, [&] {
        // At moments without a root there is nothing to count, and the peak stays as it was.
        if (const AbstractRoot* root = AbstractRoot::Find()) {
            const auto alerts = root->FindPanels<AlertPanel>();
            // Closed alerts that are still found are left out; otherwise an old one beside a new
            // one would count as two.
            mostAlerts = std::max(mostAlerts, static_cast<size_t>(std::count_if(
                                                  alerts.begin(), alerts.end(), [](AlertPanel* a) { return !a->IsClosed(); })));
        }
        // The retry object may be absent at a given moment, so its count is kept as a maximum
        // outside it.
        if (const ServerSaveRetry* retry = ServerSaveRetry::Current()) {
            failedRetries = std::max(failedRetries, retry->FailedRetries());
        }
    });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    // Zero would mean that the player was never asked, two that a further failure opened another
    // alert.
    EXPECT_EQ(mostAlerts, 1u) << "one alert for the whole outage";
    EXPECT_GE(failedRetries, 2) << "retries failed while the alert was open";
    EXPECT_EQ(GameSystem::GetServerSaveCondition(), ServerSaveCondition::Finished);
    EXPECT_FALSE(ServerSaveRetry::IsPending()) << "the HUD's pending mark is gone";
    const int refusedLeft = fixture.Server().WithState([](devserver::DevServerState& state) { return state.refusedSaves; });
    EXPECT_EQ(refusedLeft, 0) << "every refused upload was tried";
    const bool copy = fixture.Server().WithState([](devserver::DevServerState& state) {
        const auto accounts = state.Accounts();
        // The emptiness check has to come first, since back() needs at least one account.
        return !accounts.empty() && state.WorldCopy(accounts.back().id) != nullptr;
    });
    EXPECT_TRUE(copy) << "the server holds the kingdom";
}

} // namespace
} // namespace kingdom::save_outage_road_test
