// Scenario: a server save from the settings fails while the player walks the port; the HUD says it is pending, the save is sent again after a wait without further alerts, and the note goes once it reached the server.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "server/world/ServerSaveRetry.h"
#include "testing/ScriptRoad.h"
#include "testing/UiHelper.h"
#include "testing/devserver/DevServerState.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/AreaMainPanel.h"
#include "ui/screens/title_hud/ServerSavePendingMark.h"

namespace kingdom {
namespace {

TEST(ServerSavePendingTest, AFailedServerSaveIsSentAgainWhileTheHudSaysItIsPending)
{
    SCOPED_TRACE(testing::SeedAsRoad("arrival.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    ASSERT_EQ(testing::PlayRoad(fixture, "arrival.txt", log), testing::ScriptPlayer::Status::Done)
        << testing::RoadEnd(log);

    const auto hud = [] {
        AbstractRoot* root = AbstractRoot::Find();
        AreaMainPanel* panel = root ? root->FindPanel<AreaMainPanel>() : nullptr;
        engine::GameObject* object = panel ? panel->GetGameObject().FindChild("ServerSavePending") : nullptr;
        return object ? object->GetComponent<ServerSavePendingMark>() : nullptr;
    };
    ASSERT_NE(hud(), nullptr) << "the HUD carries the note";
    EXPECT_FALSE(hud()->IsShown());
    ServerSaveRetry* retry = ServerSaveRetry::Current();
    ASSERT_NE(retry, nullptr);

    // The waits follow the frames from here on.
    engine::DeviceClock::SetFixed(engine::DeviceClock::Now());
    const auto saves = [&] {
        int n = 0;
        for (const auto& call : fixture.Server().Received()) {
            n += call.script == "save2.php" ? 1 : 0;
        }
        return n;
    };
    const auto breakSaves = [&](bool broken) {
        fixture.Server().WithState([&](devserver::DevServerState& state) {
            if (broken) {
                state.hostile["save2.php"] = devserver::HostileAnswer::Status500;
            } else {
                state.hostile.erase("save2.php");
            }
            return 0;
        });
    };
    // The server save the settings' save button starts, once the road's own saves have ended.
    GameSystem* gs = fixture.Game().System();
    ASSERT_TRUE(fixture.RunUntil([&] { return !gs->IsNowSaving(); }, 60));
    breakSaves(true);
    bool failed = false;
    gs->StartSaveProc(nullptr, [&failed] { failed = true; }, true, false);
    ASSERT_TRUE(fixture.RunUntil([&] { return failed && !gs->IsNowSaving(); }, 60));
    // The failure's alert, answered as the player does.
    EXPECT_TRUE(fixture.RunUntil([&] { return testing::UiHelper::TapAlertButton(SystemText::OK); }, 10));
    EXPECT_EQ(GameSystem::GetServerSaveCondition(), ServerSaveCondition::ServerSaving);
    ASSERT_TRUE(fixture.RunUntil([&] { return hud() && hud()->IsShown(); }, 5));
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
    breakSaves(false);
    ASSERT_TRUE(fixture.RunUntil([&] { return GameSystem::GetServerSaveCondition() == ServerSaveCondition::Finished; }, 60));
    ASSERT_TRUE(fixture.RunUntil([&] { return hud() && !hud()->IsShown(); }, 5));
    EXPECT_EQ(testing::UiHelper::TopAlert(), nullptr);
    engine::DeviceClock::UseSystem();
}

} // namespace
} // namespace kingdom
