// Tests of the game-system object: single instance, start-up, alerts and their handlers, refresh codes, jump guard, resources.
#include "core/system/GameSystem.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/resources/ResourceLoad.h"
#include "core/resources/SystemTextExt.h"
#include "core/system/AppSettings.h"
#include "core/storage/FileSystem.h"
#include "core/system/Startup.h"
#include "platform/device/ConnectivityManager.h"
#include "platform/device/GamesSignIn.h"
#include "platform/device/WebView.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Texture2D.h"
#include "platform/net/Network.h"
#include "server/account/GooglePlayZeroTapSignIn.h"
#include "server/http/HttpRequest.h"
#include "server/http/HttpSystem.h"
#include "testing/GameFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/title_hud/system/WebPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom::game_system_test {
namespace {

using testing::GameFixture;
using Code = GameSystem::HttpErrorCode;
using Mode = WorldData::PauseMode;

// A missing text becomes an empty string, so two missing texts would compare equal. The 9001 test
// therefore also checks that its text is not empty.
std::string Text(SystemText id) { return SystemTextExt::GetText(id).value_or(""); }

// A request whose state the test moves by hand, as the request base will once it exists.
class ManualRequest : public HttpRequest {
public:
    // The request stays in Wait until Finish is called, so the test alone decides how long it
    // holds up the queue.
    ManualRequest() { SetCondition(ReqCondition::Wait); }
    void Finish() { SetCondition(ReqCondition::Done); }
};

// Walks the object trees of all loaded scenes, depth first, and not just the active scene. A panel
// that is closed but still attached to its object is not counted. The pointers do not own the
// panels, so they hold only as long as the panels exist.
std::vector<AlertPanel*> OpenAlerts()
{
    std::vector<AlertPanel*> found;
    for (engine::Scene* scene : engine::Scene::Loaded()) {
        for (engine::GameObject* root : scene->Roots()) {
            // The walk needs a name to call itself for the children, hence a std::function
            // captured by reference instead of a plain auto lambda.
            std::function<void(engine::GameObject*)> walk = [&](engine::GameObject* o) {
                if (auto* a = o->GetComponent<AlertPanel>(); a && !a->IsClosed()) {
                    found.push_back(a);
                }
                for (engine::GameObject* c : o->Children()) {
                    walk(c);
                }
            };
            walk(root);
        }
    }
    return found;
}

// Boots to the title scene, puts a UI root into it and lets the jump guard of the change run out.
class BootedGame : public ::testing::Test {
protected:
    // The order matters: the count is zeroed and the listener added only after the boot and its
    // guard are over, so runtimeLoads counts just the loads a test causes.
    void SetUp() override
    {
        ASSERT_TRUE(game.Booted());
        ASSERT_TRUE(game.RunUntil([&] { return game.SceneName() == "Title"; }, 10));
        AddUiRoot();
        SettleJumpGuard();
        runtimeLoads = 0;
        game.Runtime().AddSceneLoadedListener([this](engine::Scene&) {
            ++runtimeLoads;
            // A new scene gets its own bare root, since alerts need a root to open in.
            AddUiRoot();
        });
    }
    // A bare root in place of the title's own, whose title road (its alerts, its pause and request
    // settings) is not what these tests look at.
    void AddUiRoot()
    {
        // The roots are gathered first and destroyed afterwards, so the walk over the scene's
        // roots has ended before the first of them goes.
        std::vector<engine::GameObject*> roots;
        for (engine::GameObject* root : game.Runtime().ActiveScene().Roots()) {
            if (root->Name() == "UI Root") {
                roots.push_back(root);
            }
        }
        for (engine::GameObject* root : roots) {
            // Removed at once and not at the end of the frame, so no old root stands beside the
            // new one when a root is looked up.
            engine::DestroyImmediate(root);
        }
        engine::GameObject::Create("UI Root")->AddComponent<AbstractRoot>();
    }
    // Lets a running change fade in and its jump guard run out.
    void SettleJumpGuard() { game.RunUntil([&] { return !gs()->IsNowFade() && !gs()->IsJumpGuard(); }, 120); }
    // Runs until the scene-loaded count reaches the value (a change with its fades).
    bool RunUntilLoads(int loads) { return game.RunUntil([&] { return runtimeLoads >= loads; }, 120); }
    GameSystem* gs() { return game.System(); }
    // Gives null for no alert and also for two or more, so a non-null result proves that exactly
    // one alert is open.
    AlertPanel* OnlyAlert()
    {
        auto alerts = OpenAlerts();
        return alerts.size() == 1 ? alerts[0] : nullptr;
    }

    GameFixture game;
    int runtimeLoads = 0;
};

// The managers are checked before any frame runs, so they must be in place as soon as Booted is
// true. Three frames are then enough to reach the title.
TEST(GameSystemBoot, BootSceneHoldsThePersistentObjectWithItsSiblings)
{
    GameFixture game;
    ASSERT_TRUE(game.Booted());
    GameSystem* gs = game.System();
    ASSERT_NE(gs, nullptr);
    EXPECT_NE(gs->FileManager(), nullptr);
    EXPECT_NE(gs->AudioManager(), nullptr);
    EXPECT_NE(gs->HttpManager(), nullptr);
    EXPECT_NE(gs->ScheduleManager(), nullptr);
    EXPECT_NE(gs->AssetBundleManager(), nullptr);
    EXPECT_NE(GooglePlayZeroTapSignIn::Instance(), nullptr);
    EXPECT_TRUE(gs->HttpManager()->IsEnableHttpQueue());
    game.RunFrames(3);
    EXPECT_EQ(game.SceneName(), "Title");
    EXPECT_EQ(game.System(), gs); // survived the scene change
    EXPECT_NE(gs->SaveDataInfo(), nullptr);
}

TEST(GameSystemBoot, BootsThreeTimesInOneProcessWithFreshState)
{
    // The fixture is built and torn down in each pass, so a static value that outlived the
    // teardown would show up in the checks of the next pass.
    for (int run = 0; run < 3; ++run) {
        GameFixture game;
        ASSERT_TRUE(game.Booted()) << "run " << run;
        EXPECT_EQ(game.System()->ServerRefreshCode(), 0u) << "run " << run;
        EXPECT_FALSE(WorldData::IsPauseWorld());
        // Leaves a refresh code and a menu pause behind on purpose. The next pass expects code 0
        // and an unpaused world.
        GameSystem::UpdateServerMaintenanceCheckCode("41");
        WorldData::PauseAllAnimals(Mode::Menu);
        game.RunFrames(3);
        EXPECT_EQ(game.SceneName(), "Title") << "run " << run;
    }
    // The last fixture is gone here, so the teardown must also have cleared the instance pointer.
    EXPECT_EQ(GameSystem::Instance(), nullptr);
}

TEST(GameSystemBoot, ASecondCopyDestroysItselfAndTheFirstKeepsItsState)
{
    GameFixture game;
    game.RunFrames(3);
    GameSystem* first = game.System();
    // This failure and the refresh code 5 mark the first object. A copy that took over or reset
    // the state would lose them.
    first->SetIsHttpFailed(Code::ItemSaveFailed);
    GameSystem::UpdateServerMaintenanceCheckCode("5");

    // A scene that carries its own copy of the persistent object.
    engine::Runtime::RegisterScene("WithCopy", [](engine::Scene&) {
        auto* copy = engine::GameObject::Create("GameSystem");
        copy->AddComponent<HttpSystem>();
        copy->AddComponent<GameSystem>();
    });
    first->LoadScene("WithCopy", 0, false);
    ASSERT_TRUE(game.RunUntil([&] { return game.SceneName() == "WithCopy"; }, 20));
    // One more frame gives the removal of the copy time to take effect before the objects are
    // counted.
    game.RunFrames(1);
    // Scenes are registered through a static call and not on the fixture, so the test takes its
    // own scene out again.
    engine::Runtime::UnregisterScene("WithCopy");

    EXPECT_EQ(game.SceneName(), "WithCopy");
    EXPECT_EQ(GameSystem::Instance(), first);
    EXPECT_EQ(first->IsHttpFailed(), Code::ItemSaveFailed);
    EXPECT_EQ(first->ServerRefreshCode(), 5u);
    EXPECT_EQ(engine::GameObject::FindObjectOfType<GameSystem>(true), first);
    int copies = 0;
    // Finding the first object does not rule out a second one, so the roots of the new scene are
    // searched as well. Each root that holds a GameSystem adds 1 to the sum.
    for (engine::GameObject* root : game.Runtime().ActiveScene().Roots()) {
        copies += root->GetComponent<GameSystem>() != nullptr;
    }
    EXPECT_EQ(copies, 0);
}

TEST(StartupTest, ChangesTheSceneInTheFirstIdleFrameOnlyOnce)
{
    GameFixture game;
    ASSERT_NE(GooglePlayZeroTapSignIn::Instance(), nullptr);
    int loads = 0;
    game.Runtime().AddSceneLoadedListener([&](engine::Scene&) { ++loads; });
    // A busy sign-in must hold the boot scene. Six frames are twice what the boot tests need to
    // reach the title.
    engine::GamesSignIn::SetBusy(true);
    game.RunFrames(6);
    EXPECT_EQ(game.SceneName(), "Boot");
    EXPECT_EQ(loads, 0);

    engine::GamesSignIn::SetBusy(false);
    // One idle frame is enough to begin the change but not to finish it, so the change is seen
    // here while the title is still the loading scene.
    game.RunFrames(1);
    EXPECT_TRUE(game.System()->IsSceneChangeNow());
    EXPECT_EQ(game.System()->loadingSceneName(), std::optional<std::string>("Title"));
    // Without fade time: covered at once, loaded a few frames later.
    EXPECT_FLOAT_EQ(game.System()->FadeAlpha(), 1.0f);
    EXPECT_TRUE(game.RunUntil([&] { return game.SceneName() == "Title"; }, 5));
    EXPECT_EQ(loads, 1);
    // The start-up object is still found after the change, with its target name emptied.
    auto* startup = engine::GameObject::FindObjectOfType<Startup>(true);
    ASSERT_NE(startup, nullptr);
    EXPECT_TRUE(startup->NextSceneName().empty());

    // Sign-in busy and idle again changes nothing more.
    engine::GamesSignIn::SetBusy(true);
    game.RunFrames(2);
    engine::GamesSignIn::SetBusy(false);
    game.RunFrames(10);
    EXPECT_EQ(loads, 1);
}

TEST_F(BootedGame, UnreachableNetworkOpensOneAlertWithCode9001ThatGoesToTheTitle)
{
    // No failure code is set here. IsHttpFailed answers IsNotReachable from the state of the
    // network alone.
    engine::Network::SetReachability(engine::NetworkReachability::NotReachable);
    EXPECT_EQ(gs()->IsHttpFailed(), Code::IsNotReachable);

    // While a request waits in the queue no alert opens.
    auto request = std::make_shared<ManualRequest>();
    // The waiting request keeps the queue occupied, which holds the alert back although the
    // failure is already reported.
    gs()->HttpManager()->AddHttpQueue(request);
    game.RunFrames(5);
    EXPECT_TRUE(OpenAlerts().empty());
    request->Finish();
    game.RunFrames(3);

    ASSERT_EQ(OpenAlerts().size(), 1u);
    AlertPanel* alert = OnlyAlert();
    EXPECT_EQ(alert->MessageText(), Text(SystemText::CommunicationError) + "(9001)");
    EXPECT_FALSE(Text(SystemText::CommunicationError).empty());
    EXPECT_EQ(alert->GetGameObject().Name(), "NonTitleAlertPanel(Clone)"); // made from its template
    EXPECT_EQ(alert->BaseDepth(), 10);
    EXPECT_EQ(alert->AlertTypeValue(), static_cast<int32_t>(AbstractRoot::AlertType::Normal));
    EXPECT_FALSE(alert->TitleText().has_value());
    EXPECT_TRUE(alert->Kinsoku());
    ASSERT_EQ(alert->ButtonCount(), 1);
    const auto& button = alert->ButtonParams()[0];
    EXPECT_EQ(button.ButtonText, Text(SystemText::OK));
    EXPECT_EQ(button.MethodName, std::optional<std::string>("comErrorGoTitle"));
    // The button stores a method name and a target object. The click reaches the game-system
    // object by that name, so renaming the handler breaks the button.
    EXPECT_EQ(button.MethodObject.Get(), &gs()->GetGameObject());
    EXPECT_TRUE(button.IsClose);
    EXPECT_EQ(button.ButtonImage, AtlasImage::button_foot_green);
    EXPECT_TRUE(button.ButtonEnable);
    EXPECT_FALSE(button.FourceAutoClose);
    EXPECT_TRUE(gs()->IsViewFailed());
    // Nothing else paused the world, so the alert itself set the pause reason. The pause alert
    // test shows the opposite case.
    EXPECT_TRUE(WorldData::IsAlert());

    game.RunFrames(10);
    EXPECT_EQ(OpenAlerts().size(), 1u); // one alert at a time

    // The checks after the click run without a frame in between, so the handler must clear the
    // failure view and the pause at once and leave only the scene change for later frames.
    ASSERT_TRUE(alert->ButtonClick(0));
    EXPECT_FALSE(gs()->IsViewFailed());
    EXPECT_FALSE(WorldData::IsPauseWorld());
    EXPECT_TRUE(RunUntilLoads(1)); // back to the title
    EXPECT_EQ(game.SceneName(), "Title");
}

TEST_F(BootedGame, ReachabilityNeedsTheEngineAndTheDeviceTest)
{
    EXPECT_TRUE(HttpSystem::IsReachable());
    EXPECT_EQ(gs()->IsHttpFailed(), Code::NoError);
    // The engine still reports a network, but the device test says no. Both must agree before the
    // network counts as reachable.
    engine::ConnectivityManager::SetConnectedOverride(false);
    EXPECT_FALSE(HttpSystem::IsReachable());
    EXPECT_EQ(gs()->IsHttpFailed(), Code::IsNotReachable);
    // An empty override hands the answer back to the device test. The carrier network set next is
    // reachable but is not WiFi.
    engine::ConnectivityManager::SetConnectedOverride(std::nullopt);
    engine::Network::SetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_TRUE(HttpSystem::IsReachable());
    EXPECT_FALSE(HttpSystem::IsWiFi());
    // With the network reachable, the code that was set comes back unchanged. No frame runs in
    // this test, so no alert opens for it.
    gs()->SetIsHttpFailed(Code::PremiumFailed);
    EXPECT_EQ(gs()->IsHttpFailed(), Code::PremiumFailed);
    gs()->SetIsHttpFailed(Code::NoError);
}

TEST_F(BootedGame, TheFailureTextDecidesTheAlertButton)
{
    struct Case {
        std::optional<std::string> text;
        const char* handler;
    };
    // The error code is the same in all four cases, so only the text can make the difference. Just
    // the last one leads to the asset bundle handler.
    const Case cases[] = {
        {std::nullopt, "comErrorGoTitle"},
        {std::string(), "comErrorGoTitle"},
        {std::string("login: password missmatch (2)"), "comErrorGoTitle"},
        {std::string("Err:500"), "comAssetBundleError"},
    };
    for (const auto& c : cases) {
        gs()->SetIsHttpFailed(Code::ItemSaveFailed);
        gs()->SetMsgAssetBundleFailed(c.text);
        game.RunFrames(1);
        AlertPanel* alert = OnlyAlert();
        ASSERT_NE(alert, nullptr) << c.handler;
        EXPECT_EQ(alert->MessageText(), Text(SystemText::CommunicationError) + "(3027)");
        EXPECT_EQ(alert->ButtonParams()[0].MethodName, std::optional<std::string>(c.handler));
        // Loads add up over the cases, so the wait is relative. With one load per change, the
        // three title cases wait for counts 1, 2 and 3.
        const int loadsBefore = runtimeLoads;
        alert->ButtonClick(0);
        EXPECT_EQ(gs()->IsHttpFailed(), Code::NoError);
        EXPECT_FALSE(gs()->IsViewFailed());
        // Wrapped in a string_view so that the characters are compared and not the two pointers.
        if (std::string_view(c.handler) == "comAssetBundleError") {
            EXPECT_FALSE(gs()->IsNowFade()); // play goes on in this scene
            EXPECT_FALSE(gs()->MsgAssetBundleFailed().has_value());
        } else {
            EXPECT_TRUE(gs()->IsNowFade());
            EXPECT_TRUE(RunUntilLoads(loadsBefore + 1));
        }
        // A change still running from this case must end before the next case sets its failure.
        SettleJumpGuard();
        EXPECT_TRUE(OpenAlerts().empty());
    }
}

TEST_F(BootedGame, WithoutAUiRootTheErrorWaitsForAScene)
{
    for (engine::GameObject* root : game.Runtime().ActiveScene().Roots()) {
        if (root->Name() == "UI Root") {
            // This destroy may take effect only at the end of the frame, so a frame runs before
            // the failure is set.
            engine::Destroy(root);
        }
    }
    game.RunFrames(1);
    gs()->SetIsHttpFailed(Code::WorldSaveFailed);
    // The failure stays stored during these frames without being marked as shown. That is why the
    // alert can still open in the first frame after a root exists.
    game.RunFrames(5);
    EXPECT_FALSE(gs()->IsViewFailed());
    AddUiRoot();
    game.RunFrames(1);
    ASSERT_NE(OnlyAlert(), nullptr);
    EXPECT_EQ(OnlyAlert()->MessageText(), Text(SystemText::CommunicationError) + "(2018)");
}

TEST_F(BootedGame, RefreshCodesReloadOnlyOnAChangeAfterTheFirstAndOnceNoSaveRuns)
{
    // The first code is only taken as the value to compare with, so it opens nothing.
    GameSystem::UpdateServerMaintenanceCheckCode("5");
    EXPECT_EQ(gs()->ServerRefreshCode(), 5u);
    game.RunFrames(5);
    EXPECT_TRUE(OpenAlerts().empty());

    // Zero, a text that is no number, a negative number and the code already held must all leave 5
    // in place.
    GameSystem::UpdateServerMaintenanceCheckCode("0");
    GameSystem::UpdateServerMaintenanceCheckCode("abc");
    GameSystem::UpdateServerMaintenanceCheckCode("-7");
    GameSystem::UpdateServerMaintenanceCheckCode("5");
    game.RunFrames(5);
    EXPECT_EQ(gs()->ServerRefreshCode(), 5u);
    EXPECT_TRUE(OpenAlerts().empty());

    // A running save only delays the reload. The change from 5 to 6 is remembered and opens the
    // alert in the first frame after the save ends.
    gs()->SetNowSaving(true);
    GameSystem::UpdateServerMaintenanceCheckCode("6");
    game.RunFrames(5);
    EXPECT_TRUE(OpenAlerts().empty());
    gs()->SetNowSaving(false);
    game.RunFrames(1);
    AlertPanel* alert = OnlyAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->MessageText(), Text(SystemText::UpdateGoTitle));
    EXPECT_TRUE(gs()->IsViewFailed());
    game.RunFrames(5);
    EXPECT_EQ(OpenAlerts().size(), 1u);

    // A failure that arrives while the reload alert is open is dropped by the button, so no error
    // alert follows the reload.
    gs()->SetIsHttpFailed(Code::SkipSaveFailed);
    alert->ButtonClick(0);
    EXPECT_FALSE(gs()->IsViewFailed());
    EXPECT_EQ(gs()->IsHttpFailed(), Code::NoError);
    EXPECT_TRUE(RunUntilLoads(1));
    SettleJumpGuard();
    // Code 6 is now the known one, so these frames must not ask for a second reload.
    game.RunFrames(3);
    EXPECT_TRUE(OpenAlerts().empty());
    EXPECT_EQ(gs()->ServerRefreshCode(), 6u);
}

TEST_F(BootedGame, ARefreshMomentOpensTheReloadAboutASecondAfterTheClockReachesIt)
{
    const DateTime start(2030, 5, 1, 12, 0, 0);
    // The device clock stands still while frames run, so the frame time and the clock time can be
    // moved separately.
    engine::DeviceClock::SetFixed(start.Ticks());
    // Makes 9 the known code. The later texts with 9 then bring no code change, and only their
    // moment can have an effect.
    GameSystem::UpdateServerMaintenanceCheckCode("9");
    // A moment already past is not kept; a text whose code is no number is ignored whole.
    GameSystem::UpdateServerMaintenanceCheckCode("9,2030-05-01 11:59:59");
    EXPECT_FALSE(gs()->BegMaintenanceTime().has_value());
    GameSystem::UpdateServerMaintenanceCheckCode("x9,2030-05-01 12:00:05");
    EXPECT_FALSE(gs()->BegMaintenanceTime().has_value());

    GameSystem::UpdateServerMaintenanceCheckCode("9,2030-05-01 12:00:05");
    EXPECT_EQ(gs()->BegMaintenanceTime(), std::optional<std::string>("2030-05-01 12:00:05"));
    game.RunFrames(90); // 3 s pass while the clock stands before the moment
    EXPECT_TRUE(OpenAlerts().empty());

    // The clock now stands exactly at 12:00:05, so a moment that is just reached already counts as
    // due.
    engine::DeviceClock::SetFixed(start.AddSeconds(5).Ticks());
    int frames = 0;
    EXPECT_TRUE(game.RunUntil(
        [&] {
            // The condition counts its own calls. One second is 30 frames, and 33 leaves three to
            // spare. The limit of 60 lets a late alert still open, so it fails on the count.
            ++frames;
            return !OpenAlerts().empty();
        },
        60));
    EXPECT_LE(frames, 33); // within about one second of 1/30 s frames
    ASSERT_NE(OnlyAlert(), nullptr);
    EXPECT_EQ(OnlyAlert()->MessageText(), Text(SystemText::UpdateGoTitle));
    OnlyAlert()->ButtonClick(0);
    // The handler must forget the moment, as the clock still stands on it.
    EXPECT_FALSE(gs()->BegMaintenanceTime().has_value());
    EXPECT_TRUE(RunUntilLoads(1));
}

TEST_F(BootedGame, JumpGuardEndResumesCreaturesOnlyForPanelPauses)
{
    // Paused by a panel: the guard's end lets the creatures go on and keeps the panel's reason.
    WorldData::PauseAllAnimals(Mode::Item);
    EXPECT_TRUE(gs()->IsPause());
    gs()->LoadScene("Title", 0, false);
    EXPECT_TRUE(gs()->IsJumpGuard());
    game.RunFrames(1);
    EXPECT_TRUE(gs()->IsPause());
    SettleJumpGuard();
    EXPECT_FALSE(gs()->IsPause());
    EXPECT_TRUE(WorldData::IsItemView());
    // Removes the reason left over from the first half, so the second half starts with its own
    // reasons only.
    WorldData::ResumeAllAnimals(Mode::Item);

    // During the day change nothing resumes.
    WorldData::PauseAllAnimals(Mode::DailyAngel | Mode::Item);
    gs()->LoadScene("Title", 0, false);
    game.RunFrames(1);
    SettleJumpGuard();
    EXPECT_TRUE(gs()->IsPause());
    EXPECT_TRUE(WorldData::IsDailyAngel());
}

TEST_F(BootedGame, ThePauseAlertOpensOnlyWhenNothingElsePausesTheWorld)
{
    // The alert is looked up without running a frame, so it must open within the pause call
    // itself.
    game.Runtime().SetApplicationPause(true);
    AlertPanel* alert = OnlyAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->MessageText(), Text(SystemText::PausePanelMessage));
    EXPECT_EQ(alert->AlertTypeValue(), static_cast<int32_t>(AbstractRoot::AlertType::Small));
    EXPECT_EQ(alert->ButtonParams()[0].MethodName, std::optional<std::string>("endPausePanel"));
    EXPECT_TRUE(WorldData::IsBackground());
    EXPECT_FALSE(WorldData::IsAlert()); // the world was already paused when the alert opened
    EXPECT_TRUE(gs()->IsViewFailed());
    game.Runtime().SetApplicationPause(false);
    alert->ButtonClick(0);
    EXPECT_FALSE(WorldData::IsPauseWorld());
    EXPECT_FALSE(gs()->IsViewFailed());
    game.RunFrames(1);

    // The menu already pauses the world, so going to the background and back adds no alert.
    WorldData::PauseAllAnimals(Mode::Menu);
    game.Runtime().SetApplicationPause(true);
    game.Runtime().SetApplicationPause(false);
    EXPECT_TRUE(OpenAlerts().empty());
    WorldData::ResumeAllAnimals(Mode::Menu);

    // With the panel switched off there is no button to lift the pause, so the return to the
    // foreground must leave the world running.
    GameSystem::SetDisablePausePanel();
    game.Runtime().SetApplicationPause(true);
    game.Runtime().SetApplicationPause(false);
    EXPECT_TRUE(OpenAlerts().empty());
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

TEST_F(BootedGame, ABrokenSaveIsReportedOnceAfterAServerTimeArrived)
{
    FileSystem::SetBrokenSave();
    game.RunFrames(3);
    EXPECT_TRUE(OpenAlerts().empty()); // no server time yet: the mark waits

    gs()->UpdateServerDate(1893456000);
    // Counted after the server time is set, so a request queued by that call is not mistaken for
    // the usage event.
    const size_t queued = gs()->HttpManager()->QueueCount();
    game.RunFrames(1);
    AlertPanel* alert = OnlyAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->MessageText(), Text(SystemText::BrokenSave));
    EXPECT_EQ(gs()->HttpManager()->QueueCount(), queued + 1) << "the broken-save usage event";
    EXPECT_EQ(alert->AlertTypeValue(), static_cast<int32_t>(AbstractRoot::AlertType::Large));
    ASSERT_EQ(alert->ButtonCount(), 2);
    EXPECT_EQ(alert->ButtonParams()[0].ButtonText, Text(SystemText::BrokenReload));
    EXPECT_EQ(alert->ButtonParams()[0].MethodName, std::optional<std::string>("saveBrokenReload"));
    EXPECT_EQ(alert->ButtonParams()[1].ButtonText, Text(SystemText::BrokenReport));
    EXPECT_EQ(alert->ButtonParams()[1].MethodName, std::optional<std::string>("saveBrokenReport"));
    EXPECT_FALSE(FileSystem::IsBrokenSave()); // the mark was taken

    // Gives the report something to forget. Both the state and its stored key must be gone after
    // the click.
    GameSystem::ChangeServerSaveCondition(ServerSaveCondition::ServerSaving);
    alert->ButtonClick(1);
    EXPECT_FALSE(gs()->IsViewFailed());
    EXPECT_EQ(GameSystem::GetServerSaveCondition(), ServerSaveCondition::Unknown);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("server_condition"));
    // The report goes to the game's contact page in the web panel.
    const std::string contact = AppSettings::WebServerUrl() + "qpx04/en/doc/inquiry.html";
    AbstractRoot* root = AbstractRoot::Find();
    ASSERT_NE(root, nullptr);
    WebPanel* web = root->FindPanel<WebPanel>();
    ASSERT_NE(web, nullptr) << "the contact page opens";
    EXPECT_EQ(web->Url(), contact);
    ASSERT_NE(gs()->WebViewObject(), nullptr);
    // The panel and the web view behind it are checked separately, since an address held by the
    // panel alone would not show that the page was loaded.
    EXPECT_EQ(gs()->WebViewObject()->Url(), contact);
    game.RunFrames(3);
    EXPECT_TRUE(OpenAlerts().empty());
}

TEST_F(BootedGame, ABrokenSaveReportWithoutAUiRootStillForgetsTheServerSave)
{
    for (engine::GameObject* root : game.Runtime().ActiveScene().Roots()) {
        if (root->Name() == "UI Root") {
            // Removed at once, because the lookup below must find no root without a frame having
            // run.
            engine::DestroyImmediate(root);
        }
    }
    ASSERT_EQ(AbstractRoot::Find(), nullptr);
    GameSystem::ChangeServerSaveCondition(ServerSaveCondition::ServerSaving);
    gs()->SetIsViewFailed(true);
    // Without a root no alert can carry the button, so the handler is called directly and the
    // failure view is set by hand. The clean-up must not depend on the page being opened.
    gs()->saveBrokenReport();
    EXPECT_EQ(GameSystem::GetServerSaveCondition(), ServerSaveCondition::Unknown);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("server_condition"));
    EXPECT_FALSE(gs()->IsViewFailed());
    ASSERT_NE(gs()->WebViewObject(), nullptr);
    EXPECT_TRUE(gs()->WebViewObject()->Url().empty()) << "no page opens without a root";
}

TEST_F(BootedGame, FailedRecoveryLeadsToTheWorldLoadAlert)
{
    // The text and the failure view are set beforehand so that clearing them can be seen. A null
    // request must be accepted here.
    gs()->SetMsgAssetBundleFailed(std::string("something"));
    gs()->SetIsViewFailed(true);
    gs()->onErrorRecovRequest(nullptr);
    EXPECT_EQ(gs()->IsHttpFailed(), Code::WorldLoadFailed);
    EXPECT_FALSE(gs()->IsViewFailed());
    EXPECT_FALSE(gs()->MsgAssetBundleFailed().has_value());
    game.RunFrames(1);
    ASSERT_NE(OnlyAlert(), nullptr);
    EXPECT_EQ(OnlyAlert()->MessageText(), Text(SystemText::CommunicationError) + "(2028)");
    // The handler cleared the text, so the alert gets the title button, as in the first case of
    // the failure text test.
    EXPECT_EQ(OnlyAlert()->ButtonParams()[0].MethodName, std::optional<std::string>("comErrorGoTitle"));
}

TEST(GameSystemBoot, TheFadePicturesComeThroughTheResourceCacheAndOutliveItsUnload)
{
    GameFixture game;
    ASSERT_TRUE(game.Booted());
    GameSystem* gs = game.System();
    ASSERT_NE(gs, nullptr);
    const std::shared_ptr<engine::Texture2D> fade = gs->FadeTexture();
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->Name(), "white");
    EXPECT_EQ(ResourceLoad::Texture("white"), fade) << "the cache's own texture";
    const auto icons = gs->LoadingIconTextures();
    for (size_t i = 0; i < icons.size(); ++i) {
        ASSERT_NE(icons[i], nullptr) << "frame " << i + 1;
        // The picture names count from 1 while the array counts from 0, so index 0 holds
        // icon_loading1.
        EXPECT_EQ(icons[i]->Name(), "icon_loading" + std::to_string(i + 1));
    }

    // A scene change empties the cache; the game-system object keeps its pictures.
    ResourceLoad::Unload();
    EXPECT_EQ(gs->FadeTexture(), fade);
    EXPECT_EQ(gs->LoadingIconTextures(), icons);
    // The cache has to make a new texture. The old one is still held by this test, so its address
    // cannot be reused and the comparison is reliable.
    EXPECT_NE(ResourceLoad::Texture("white"), fade);
}

TEST_F(BootedGame, ResourceUnloadWaitsFor100Requests)
{
    auto asset = ResourceLoad::Load("Scenes/Title");
    ASSERT_NE(asset, nullptr);
    // The weak pointer watches the asset without keeping it alive. Once the test's own reference
    // is dropped, it expires when the cache lets go.
    std::weak_ptr<const ResourceLoad::Asset> watch = asset;
    asset.reset();
    for (int i = 0; i < 99; ++i) {
        gs()->IncResourceUnloadCount();
    }
    // At 99 the call neither unloads nor resets the count, so earlier requests are not lost. The
    // next one makes 100, which unloads and sets the count back to 0.
    gs()->ExecResourceUnload();
    EXPECT_EQ(gs()->ResourceUnloadCount(), 99);
    EXPECT_FALSE(watch.expired());
    gs()->IncResourceUnloadCount();
    gs()->ExecResourceUnload();
    EXPECT_EQ(gs()->ResourceUnloadCount(), 0);
    EXPECT_TRUE(watch.expired());
}

TEST_F(BootedGame, ScenesReturnsSetAndClearTheMaintenanceFlag)
{
    GameSystem::GoMaintenanceScene();
    EXPECT_TRUE(GameSystem::IsDisableCommunicationByMaintenance());
    SettleJumpGuard();
    EXPECT_EQ(game.SceneName(), "Maintenance");
    GameSystem::GoVersionUpScene();
    SettleJumpGuard();
    EXPECT_EQ(game.SceneName(), "VersionUP");
    EXPECT_TRUE(GameSystem::IsDisableCommunicationByMaintenance());
    // The flag is cleared by the call itself, before the title has loaded.
    gs()->GoTitle();
    EXPECT_FALSE(GameSystem::IsDisableCommunicationByMaintenance());
    SettleJumpGuard();
    EXPECT_EQ(game.SceneName(), "Title");
}

TEST_F(BootedGame, TimeScaleAndTheLocalConfiguration)
{
    gs()->SetTimeScale(0.5f);
    EXPECT_FLOAT_EQ(gs()->TimeScale(), 0.5f);
    // The default is 1.0, and reading it from the engine's clock shows that the setter passes the
    // value on.
    gs()->SetTimeScale(GameSystem::DefaultTimeScale);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);

    gs()->SaveDataInfo()->SetVolumeBGM(0.25f);
    // Must be written before the object is dropped, since the last check relies on the stored
    // copy.
    ASSERT_TRUE(gs()->WriteLocalSaveData());
    // Setting null does not make the getter return null: it gives a configuration with the default
    // volume 1.0. The 0.25 read after loading can therefore only come from storage.
    gs()->SetSaveDataInfo(nullptr);
    EXPECT_FLOAT_EQ(gs()->SaveDataInfo()->VolumeBGM(), 1.0f);
    EXPECT_TRUE(gs()->LoadLocalSaveData());
    EXPECT_FLOAT_EQ(gs()->SaveDataInfo()->VolumeBGM(), 0.25f);
}

} // namespace
} // namespace kingdom::game_system_test
