// Scenario: a server save from the settings fails while the player walks the port; the HUD says it is pending, the save is sent again after a wait without further alerts, and the note goes once it reached the server.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "platform/engine/Debug.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "server/world/ServerSaveRetry.h"
#include "testing/ScriptRoad.h"
#include "app/DayChangeAnswers.h"
#include "app/UiHelper.h"
#include "devserver/DevServerState.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/title_hud/hud/AreaMainPanel.h"
#include "ui/screens/title_hud/hud/ServerSavePendingMark.h"
#include "world/calendar/GameDate.h"
#include "world/registry/WorldData.h"

namespace kingdom {
namespace {

class ServerSavePendingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
        // The first morning's day change, seen on a frame of the road or of the wait after it: the
        // clock past the start date alone may come some frames before the day change begins.
        bool dayChangeSeen = false;
        const auto lookForTheDayChange = [&dayChangeSeen] {
            const GameDate* today = WorldData::Today();
            dayChangeSeen = dayChangeSeen || (today && !today->IsBeforeStart() && WorldData::IsDailyAngel());
        };
        std::vector<std::string> log;
        ASSERT_EQ(testing::PlayRoad(fixture, "arrival.txt", log, lookForTheDayChange), testing::ScriptPlayer::Status::Done)
            << testing::RoadEnd(log);
        // In some starting kingdoms the road ends before the new game's first morning: its day
        // change, answered as the app answers it, and its save are over before the saves counted
        // here begin.
        ASSERT_TRUE(fixture.RunUntil(
            [&] {
                DayChangeAnswers::Answer();
                lookForTheDayChange();
                return dayChangeSeen && !WorldData::IsDailyAngel() && !GameSystem::Instance()->IsNowSaving();
            },
            900))
            << "the first morning's day change ends";
        ASSERT_NE(hud(), nullptr) << "the HUD carries the note";
        EXPECT_FALSE(hud()->IsShown());
        retry = ServerSaveRetry::Current();
        ASSERT_NE(retry, nullptr);
        // The waits follow the frames from here on.
        engine::DeviceClock::SetFixed(engine::DeviceClock::Now());
    }
    void TearDown() override { engine::DeviceClock::UseSystem(); }

    static ServerSavePendingMark* hud()
    {
        AbstractRoot* root = AbstractRoot::Find();
        AreaMainPanel* panel = root ? root->FindPanel<AreaMainPanel>() : nullptr;
        engine::GameObject* object = panel ? panel->GetGameObject().FindChild("ServerSavePending") : nullptr;
        return object ? object->GetComponent<ServerSavePendingMark>() : nullptr;
    }
    int saves()
    {
        int n = 0;
        for (const auto& call : fixture.Server().Received()) {
            n += call.script == "save2.php" ? 1 : 0;
        }
        return n;
    }
    void breakSaves(std::optional<devserver::HostileAnswer> kind)
    {
        fixture.Server().WithState([&](devserver::DevServerState& state) {
            if (kind) {
                state.hostile["save2.php"] = *kind;
            } else {
                state.hostile.erase("save2.php");
            }
            return 0;
        });
    }
    // The server save the settings' save button starts, once the road's own saves have ended; it
    // fails, and its alert is answered as the player does.
    void failedServerSave()
    {
        GameSystem* gs = fixture.Game().System();
        ASSERT_TRUE(fixture.RunUntil([&] { return !gs->IsNowSaving(); }, 60));
        bool failed = false;
        gs->StartSaveProc(nullptr, [&failed] { failed = true; }, true, false);
        ASSERT_TRUE(fixture.RunUntil([&] { return failed && !gs->IsNowSaving(); }, 60));
        EXPECT_TRUE(fixture.RunUntil([&] { return testing::UiHelper::TapAlertButton(SystemText::OK); }, 10));
        EXPECT_EQ(GameSystem::GetServerSaveCondition(), ServerSaveCondition::ServerSaving);
        ASSERT_TRUE(fixture.RunUntil([&] { return hud() && hud()->IsShown(); }, 5));
    }

    // The road's seed, drawn before the fixture boots the game.
    const int32_t seed = testing::SeedAsRoad("arrival.txt");
    testing::ServerGameFixture fixture;
    ServerSaveRetry* retry = nullptr;
};

TEST_F(ServerSavePendingTest, AFailedServerSaveIsSentAgainWhileTheHudSaysItIsPending)
{
    breakSaves(devserver::HostileAnswer::Status500);
    failedServerSave();
    const auto* label = hud()->GetGameObject().FindChild("Label")->GetComponent<engine::UILabel>();
    EXPECT_EQ(label->Text(), SystemTextExt::GetText(SystemText::ServerSavePending).value_or("?"));

    // A retry that fails again opens no alert; the note stays.
    const int sent = saves();
    ASSERT_TRUE(fixture.RunUntil([&] { return retry->FailedRetries() == 1; }, 60));
    EXPECT_GT(saves(), sent);
    EXPECT_EQ(testing::UiHelper::TopAlert(), nullptr);
    EXPECT_TRUE(hud()->IsShown());
    EXPECT_EQ(retry->NextWait(), 2 * ServerSaveRetry::firstWaitSeconds);

    // Once the server takes saves again, the next retry reaches it and the note goes.
    breakSaves(std::nullopt);
    ASSERT_TRUE(fixture.RunUntil([&] { return GameSystem::GetServerSaveCondition() == ServerSaveCondition::Finished; }, 60));
    ASSERT_TRUE(fixture.RunUntil([&] { return hud() && !hud()->IsShown(); }, 5));
    EXPECT_EQ(testing::UiHelper::TopAlert(), nullptr);
}

// The server refuses three uploads and then takes them again: the failed save asks the player once,
// the two retries that fail meanwhile open no second alert and are logged at warning level with
// their try numbers; after the retry that passes no alert is open and the note goes. A second
// outage later asks once again.
TEST_F(ServerSavePendingTest, AnOutageAsksOnceUntilASavePassesAndTheNextOutageAsksAgain)
{
    GameSystem* gs = fixture.Game().System();
    ASSERT_TRUE(fixture.RunUntil([&] { return !gs->IsNowSaving(); }, 60));
    const auto refuse = [&](int32_t uploads) {
        fixture.Server().WithState([uploads](devserver::DevServerState& state) { return state.refusedSaves = uploads; });
    };
    size_t mostAlerts = 0;
    const auto openAlerts = [] {
        size_t open = 0;
        for (AlertPanel* alert : AbstractRoot::Find()->FindPanels<AlertPanel>()) {
            open += alert->IsClosed() ? 0 : 1;
        }
        return open;
    };
    const auto watch = [&](const std::function<bool()>& done, double seconds) {
        return fixture.RunUntil([&] {
            mostAlerts = std::max(mostAlerts, openAlerts());
            return done();
        }, seconds);
    };

    refuse(3);
    const engine::Debug::Capture log;
    gs->StartSaveProc(nullptr, nullptr, true, false);
    ASSERT_TRUE(watch([&] { return retry->FailedRetries() == 2; }, 120)) << "two retries fail while the alert is open";
    EXPECT_EQ(openAlerts(), 1u);
    EXPECT_EQ(mostAlerts, 1u) << "one alert for the outage";
    EXPECT_EQ(log.Count(engine::Debug::Level::Error), 1u) << "the first failure only";
    EXPECT_TRUE(log.Contains(engine::Debug::Level::Warning, "server save: retry 1 failed: save2.php"));
    EXPECT_TRUE(log.Contains(engine::Debug::Level::Warning, "server save: retry 2 failed: save2.php"));
    EXPECT_TRUE(hud()->IsShown());
    // The player answers once nothing covers the alert (a retry's loading overlay may).
    ASSERT_TRUE(watch([] { return testing::UiHelper::TapAlertButton(SystemText::OK); }, 10));
    ASSERT_TRUE(watch([] { return GameSystem::GetServerSaveCondition() == ServerSaveCondition::Finished; }, 120))
        << "the third retry reaches the server";
    ASSERT_TRUE(watch([&] { return hud() && !hud()->IsShown(); }, 5));
    EXPECT_EQ(openAlerts(), 0u);
    EXPECT_EQ(mostAlerts, 1u);

    // The next outage is a new one: its first failure asks again, once.
    refuse(1);
    mostAlerts = 0;
    gs->StartSaveProc(nullptr, nullptr, true, false);
    ASSERT_TRUE(watch([] { return testing::UiHelper::TopAlert() != nullptr; }, 60));
    ASSERT_TRUE(watch([] { return GameSystem::GetServerSaveCondition() == ServerSaveCondition::Finished; }, 120));
    EXPECT_EQ(mostAlerts, 1u);
}

// The server took a file and rolled the session's key, but its answer was lost: the retry finds the
// session gone, stops trying and tells the player, whose alert leads to the title; its login opens a
// new session, and the save then reaches the server.
TEST_F(ServerSavePendingTest, ALostAnswerHoldsTheRetriesUntilTheTitlesLoginAndTheSaveThenPasses)
{
    breakSaves(devserver::HostileAnswer::Garbage);
    failedServerSave();
    breakSaves(std::nullopt);

    ASSERT_TRUE(fixture.RunUntil([&] { return retry->IsHeldForLogin(); }, 60));
    const int sent = saves();
    ASSERT_TRUE(fixture.RunUntil([&] { return testing::UiHelper::TopAlert() != nullptr; }, 10)) << "the player is told";
    const std::string told = testing::UiHelper::TopAlert()->MessageText();
    EXPECT_NE(told.find(std::to_string(static_cast<int32_t>(GameSystem::HttpErrorCode::WorldSaveFailed))),
              std::string::npos) << told;
    // Longer than the first waits of the back-off.
    fixture.RunUntil([] { return false; }, 30);
    EXPECT_EQ(saves(), sent) << "no retry is sent with a key the server no longer knows";
    EXPECT_TRUE(hud()->IsShown());

    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::OK));
    ASSERT_TRUE(fixture.RunUntil([&] { return fixture.Game().SceneName() == "Title"; }, 30)) << "the alert leads to the title";
    std::vector<std::string> log;
    // The stored player's title road back into the field.
    const std::vector<std::string> titleRoad = {"wait-scene Title 60", "optional alert Yes 30", "frames 30",
                                                "wait-scene Title", "wait-panel TitlePanel", "optional alert OK 10",
                                                "frames 30", "wait-panel TitlePanel 60",
                                                "tap UI Root/TitlePanel(Clone)/MaskCollider(Clone)", "wait-hud 40"};
    ASSERT_EQ(testing::PlayLines(fixture, titleRoad, 0, log), testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    ASSERT_TRUE(fixture.RunUntil([&] { return GameSystem::GetServerSaveCondition() == ServerSaveCondition::Finished; }, 60));
    EXPECT_FALSE(retry->IsHeldForLogin());
    EXPECT_GT(saves(), sent);
    ASSERT_TRUE(fixture.RunUntil([&] { return hud() && !hud()->IsShown(); }, 5));
}

} // namespace
} // namespace kingdom
