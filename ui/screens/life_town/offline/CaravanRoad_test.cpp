// Scenario: the caravan road: a new guest in the port receives the first day's login bonus of 500 gems; the shop menu's caravan counter orders the sample caravan, its time left shows, the caravan is brought back for one gem and its report leads to the gift box; the park's caravan desk then orders a second one; a final request that fails keeps the gem and the caravan.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "core/util/DateTime.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/GameObject.h"
#include "server/account/TovikGem.h"
#include "testing/ScriptRoad.h"
#include "app/UiHelper.h"
#include "devserver/DevServerState.h"
#include "testing/ServerGameFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/missions/OfflineActionAndMissionListPanel.h"
#include "ui/screens/life_town/login_bonus/LoginBonusPanel.h"
#include "ui/screens/life_town/offline/OfflineActionRemainTimePanel.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom::caravan_road_test {
namespace {

class CaravanRoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
        // Noon on both clocks: no 10:00 bonus day begins on the way.
        fixture.Server().WithState([](devserver::DevServerState& state) {
            state.fixedClock = noonSeconds;
            return 0;
        });
        engine::DeviceClock::SetFixed(DateTime(2030, 6, 1, 12, 0, 0).Ticks());
        engine::DeviceClock::FollowFrames();
    }
    // The caravan the server keeps for the player; null once none runs.
    bool CaravanRuns()
    {
        return fixture.Server().WithState([](devserver::DevServerState& state) {
            for (const devserver::DevAccount& account : state.Accounts()) {
                const engine::JsonValue& tables = account.tables;
                if (tables.contains("server_loginbonus") && tables["server_loginbonus"].contains("offline")) {
                    return true;
                }
            }
            return false;
        });
    }
    int Mails(const std::string& subject)
    {
        return fixture.Server().WithState([&](devserver::DevServerState& state) {
            int n = 0;
            for (const devserver::DevAccount& account : state.Accounts()) {
                if (!account.tables.contains("user_mailbox")) {
                    continue;
                }
                for (const auto& mail : account.tables["user_mailbox"]) {
                    n += mail.is_object() && mail.value("message_text", "").find(subject) != std::string::npos ? 1 : 0;
                }
            }
            return n;
        });
    }

    void TearDown() override { engine::DeviceClock::UseSystem(); }

    static constexpr int64_t noonSeconds = 1906545600; // 2030-06-01 12:00:00
    const int32_t seed = testing::SeedAsRoad("caravan.txt");
    testing::ServerGameFixture fixture;
    std::vector<std::string> log;
};

TEST_F(CaravanRoadTest, TheCaravanOrderedAtTheCounterIsBroughtBackForOneGemAndReportsToTheGiftBox)
{
    // Whether the root still kept the login-bonus answer each time the counter went.
    std::vector<bool> keptAtClose;
    bool counterOpen = false;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "caravan.txt", log, [&] {
        const AbstractRoot* root = AbstractRoot::Find();
        const bool open = root && root->FindPanel<OfflineActionAndMissionListPanel>() != nullptr;
        if (counterOpen && !open) {
            keptAtClose.push_back(root && root->KeptLoginBonusData() != nullptr);
        }
        counterOpen = open;
    });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    EXPECT_EQ(TovikGem::GetGemCount(), 499) << "exactly the gem it took";
    EXPECT_TRUE(CaravanRuns()) << "the caravan ordered at the park's desk";
    EXPECT_EQ(Mails("Your caravan is back"), 1) << "only the first caravan came back";
    ASSERT_EQ(keptAtClose.size(), 3u) << "the order, the close button, the park's order";
    EXPECT_FALSE(keptAtClose[1]) << "forgotten when the counter was closed";
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

TEST_F(CaravanRoadTest, AFailedFinalRequestKeepsTheGemAndTheCaravan)
{
    // The road up to the time left, played from the caravan road's own lines.
    std::vector<std::string> lines = testing::AutoplayScript("caravan.txt");
    const auto express = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("alert Express", 0) == 0; });
    ASSERT_NE(express, lines.end());
    lines.erase(express, lines.end());
    lines.emplace_back("# the Express answer is given by the test");
    ASSERT_EQ(testing::PlayLines(fixture, lines, 0, log), testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    ASSERT_TRUE(CaravanRuns());
    fixture.Server().WithState([](devserver::DevServerState& state) {
        state.hostile["gift.php"] = devserver::HostileAnswer::Status500;
        return 0;
    });
    ASSERT_TRUE(fixture.RunUntil([] { return testing::UiHelper::TapAlertButton(SystemText::Express); }, 10));
    ASSERT_TRUE(fixture.RunUntil([] { return testing::UiHelper::TopAlert() != nullptr &&
                                             testing::UiHelper::TopAlert()->MessageText() ==
                                                 SystemTextExt::Text(SystemText::CommunicationError); }, 30));
    ASSERT_TRUE(fixture.RunUntil([] { return testing::UiHelper::TapAlertButton(SystemText::OK); }, 10));
    const AbstractRoot* root = AbstractRoot::Find();
    ASSERT_TRUE(fixture.RunUntil([&] { return root->FindPanel<LoginBonusPanel>() == nullptr; }, 10));
    EXPECT_EQ(TovikGem::GetGemCount(), 500) << "nothing paid for a caravan that runs on";
    EXPECT_FALSE(root->HasExpressCaravan());
    EXPECT_TRUE(CaravanRuns());
}

} // namespace
} // namespace kingdom::caravan_road_test
