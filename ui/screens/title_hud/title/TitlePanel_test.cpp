// The title road against the development server: first install, notices, master tables, logins and the way to the game.
#include "ui/screens/title_hud/title/TitlePanel.h"

#include <string>

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "core/storage/FileSystem.h"
#include "core/system/AppSettings.h"
#include "core/system/EngineChange.h"
#include "core/system/GameSystem.h"
#include "core/util/EnumUtility.h"
#include "master/MasterCheckRequest.h"
#include "platform/codec/Json.h"
#include "platform/engine/PlayerPrefs.h"
#include "server/account/CreateRequest.h"
#include "server/account/LoginRequest.h"
#include "platform/engine/Random.h"
#include "platform/net/Network.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "testing/GameFixture.h"
#include "testing/SmallKingdom.h"
#include "app/UiHelper.h"
#include "devserver/DevServerState.h"
#include "devserver/ScriptRegistry.h"
#include "devserver/ScriptReply.h"
#include "testing/ServerGameFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/title/AccountInputPanel.h"
#include "ui/screens/title_hud/system/NoticeDetailsPanel.h"
#include "ui/screens/title_hud/title/TermsOfServicePanel.h"
#include "world/registry/WorldData.h"

namespace kingdom::title_panel_test {
namespace {

using testing::UiHelper;
using State = TitlePanel::LoadingState;

// Each test gets a running game that stands at the title, connected to the development server. The
// tests drive the title through its public handlers and real taps, run frames until a condition
// holds, then read the panel's state, the top alert, the files on the device and the server's list
// of received calls. The helpers use fatal assertions inside void methods, so a failed one leaves
// only the helper, not the test that called it.
class TitlePanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fixed seed makes random choices repeat from run to run.
        engine::Random::InitState(80);
        // The tips are a static of TitlePanel and would otherwise pass from one test to the next,
        // so they are dropped both here and in TearDown.
        TitlePanel::ResetTips();
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests may
        // rely on a started game and an open title.
        ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
        // The bundles of this engine were fetched before: no asset-cache question.
        engine::PlayerPrefs::SetString(EngineChange::EngineVersionForAssetBundle, EngineChange::knownEngineVersions.front());
        ASSERT_TRUE(WaitTitle());
    }
    void TearDown() override { TitlePanel::ResetTips(); }

    // Looks the panel up anew at each call, because a scene reload replaces it. A pointer kept
    // across a reload would dangle, so tests call Title() again instead. Null while there is no
    // root, no title panel or only a closed one.
    TitlePanel* Title()
    {
        AbstractRoot* root = AbstractRoot::Find();
        TitlePanel* panel = root ? root->FindPanel<TitlePanel>() : nullptr;
        return panel && !panel->IsClosed() ? panel : nullptr;
    }
    // A title panel that has run its first frame.
    bool WaitTitle()
    {
        // The order matters: the two frames run only once the scene is up, since && stops at a
        // failed wait, and Title() is read again after them because a frame may have closed or
        // replaced the panel.
        return fixture.RunUntil([&] { return Title() != nullptr && fixture.Game().SceneName() == "Title"; }) &&
               (fixture.Game().RunFrames(2), Title() != nullptr);
    }
    // The title scene loaded anew (a reload or a failed change back to the title).
    bool WaitReload()
    {
        // Holds the panel as it is now and waits until that object is gone. It must therefore be
        // called right after the action that starts the reload: if frames had already brought the
        // new panel up, the new one would be taken for the old and the wait would run out.
        const engine::Ref<TitlePanel> old = Title();
        return fixture.RunUntil([&] { return !old; }) && WaitTitle();
    }
    // Character creation came up; the player goes back to the title from it.
    bool BackToTitle()
    {
        // Waits for the scene to be the current one, not merely the one being loaded, so that
        // GoTitle does not run into a change still under way.
        if (!fixture.RunUntil([&] { return fixture.Game().SceneName() == "CharacterCreate"; })) {
            return false;
        }
        fixture.Game().System()->GoTitle();
        return WaitTitle();
    }
    // There is no panel for a while during a reload, hence the null check. The state is only
    // sampled between frames, so this suits states in which the road stays for a while.
    bool WaitState(State state) { return fixture.RunUntil([&] { return Title() && Title()->State() == state; }); }
    // Recognises the alert by its text, and only if it is the top one. A missing text becomes "?",
    // so the wait fails in the ordinary way instead of reading an empty optional.
    bool WaitAlert(SystemText id)
    {
        const std::string text = SystemTextExt::GetText(id).value_or("?");
        return fixture.RunUntil([&] { return UiHelper::TopAlert() && UiHelper::TopAlert()->MessageText() == text; });
    }
    bool Press(SystemText button)
    {
        // The loading overlay may still cover the dialog for a frame after an answer came.
        const bool pressed = fixture.RunUntil([&] { return UiHelper::TapAlertButton(button); }, 2);
        // One more frame lets the effects of the tap settle before the caller looks at them.
        fixture.Game().RunFrames(1);
        return pressed;
    }
    // Writes one world save file so the device no longer counts as a first install.
    void NotFirstPlay()
    {
        // The single byte is no kingdom, only a stray file in the save folder. The road thus skips
        // the terms of a first install but still finds no player on the device, and so goes on to
        // ask the server for a copy.
        ASSERT_TRUE(FileSystem::Current());
        const uint8_t byte = 1;
        ASSERT_TRUE(FileSystem::Current()->WriteFile(FileSystem::getSaveFolder() + "ws_marker", std::span(&byte, 1)));
        ASSERT_FALSE(FileSystem::IsFirstPlay());
    }
    // Looks at the scene being loaded, so it returns as soon as the change begins. BackToTitle is
    // the one that waits for the arrival.
    bool ToCharacterCreate()
    {
        return fixture.RunUntil([&] {
            const auto& loading = fixture.Game().System()->loadingSceneName();
            return loading && *loading == "CharacterCreate";
        });
    }

    // The account "saver" (stored on the device) saves a small kingdom to the server; the server
    // then hands that copy to whichever account asks for its copy.
    void ServeASavedPlayer()
    {
        // The account has to come first, because the save further down is uploaded under it.
        auto create = HttpRequest::Make<CreateRequest>("saver", "secret", nullptr, nullptr);
        ASSERT_TRUE(fixture.RunUntil([&] { return create->IsFinished(); }));
        ASSERT_FALSE(create->IsError());
        kingdom::testing::MakeSmallKingdom(20240614);
        GameSystem* gs = fixture.Game().System();
        bool saved = false;
        // The wait below ends when saving stops, whether it passed or not. The flag, set only by
        // the success callback, tells the two apart, so a failed save shows up as a failed check
        // and not as a timeout.
        gs->StartSaveProc([&] { saved = true; }, nullptr, true, false);
        ASSERT_TRUE(fixture.RunUntil([&] { return !gs->IsNowSaving(); }));
        ASSERT_TRUE(saved);
        ASSERT_FALSE(FileSystem::IsFirstPlay()) << "the local save was written too";
        engine::JsonValue copy = engine::JsonValue::object();
        // The upload may be spread over several calls, each carrying a JSON object of files.
        // update() merges them: one call with file A and another with file B give a copy with
        // both, and a file sent twice keeps its last content.
        for (const auto& call : fixture.Server().Received()) {
            if (call.script == "save2.php") {
                const auto files = engine::Json::Parse(devserver::ParamText(call.params, "savedata").value_or(""));
                ASSERT_TRUE(files && files->is_object());
                copy.update(*files);
            }
        }
        // The handler takes the copy by value because it goes on answering after this method has
        // returned.
        fixture.Server().Register("recov2.php", devserver::ScriptAccess::User,
                                  [copy](const devserver::ScriptCall&, devserver::DevServerState&) {
                                      return devserver::ScriptReply::Ok(copy);
                                  });
        // Marks the download question as answered, so a tap on the title goes straight to the
        // master check.
        engine::PlayerPrefs::SetInt(TitlePanel::keySizeAlert, 1);
        WorldData::InitialCleanupWorldData();
    }
    // Removes the local world, and the stored account when asked (the next login is the guest's).
    void DropLocalWorld(bool dropAccount)
    {
        FileSystem::Current()->DeleteLocalSaveData(true);
        if (dropAccount) {
            FileSystem::Current()->DeleteFile(WorldData::FileNameAccount);
        }
        WorldData::CacheClear();
        // With its world files gone the device would count as a first install and the next tap
        // would open the terms, so the marker file is put back last.
        NotFirstPlay();
    }

    // Counts over the whole list of received calls, which grows through the test until
    // ClearReceived. In a test with several rounds the earlier ones are included.
    int Calls(std::string_view script)
    {
        int n = 0;
        for (const auto& call : fixture.Server().Received()) {
            n += call.script == script ? 1 : 0;
        }
        return n;
    }

    kingdom::testing::ServerGameFixture fixture;
};

// Walks the road twice: No at the download question must lead back to the idle title with nothing
// remembered, and Yes must go through to character creation and be remembered for good.
TEST_F(TitlePanelTest, AFirstInstallAsksTheTermsAndTheDownloadUntilAnAccountChoiceWasMade)
{
    ASSERT_TRUE(FileSystem::IsFirstPlay());
    EXPECT_EQ(Title()->State(), State::None);
    Title()->ScreenButtonClick();
    AbstractRoot* root = AbstractRoot::Find();
    TermsOfServicePanel* terms = root->FindPanel<TermsOfServicePanel>();
    ASSERT_NE(terms, nullptr) << "the first tap opens the terms";
    terms->DecisionButtonClick();
    ASSERT_TRUE(WaitAlert(SystemText::AlertDownloadSize));
    EXPECT_EQ(Title()->State(), State::DownloadSizeAlert);
    ASSERT_TRUE(Press(SystemText::No));
    EXPECT_EQ(Title()->State(), State::None);

    Title()->ScreenButtonClick();
    terms = root->FindPanel<TermsOfServicePanel>();
    ASSERT_NE(terms, nullptr) << "the next tap starts over with the terms";
    terms->DecisionButtonClick();
    terms->DecisionButtonClick(); // the decision runs once
    ASSERT_TRUE(WaitAlert(SystemText::AlertDownloadSize));
    ASSERT_TRUE(Press(SystemText::Yes));
    // A new guest without a server copy goes to character creation.
    ASSERT_TRUE(ToCharacterCreate());
    // True although the guest had no copy: the flag also stands for a server that was asked and
    // answered that there is none. A failed recovery leaves it false, as
    // ARecoveryFaultShowsTheErrorAndStartsNoNewGame checks.
    EXPECT_TRUE(WorldData::IsLoadSaveDataFromServer());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(TitlePanel::keySizeAlert), 1);
    // The flag belongs to WorldData and not to the panel, so a new title would not reset it. The
    // second walk has to start without it.
    WorldData::SetIsLoadSaveDataFromServer(false);

    // After the account choice the download question never returns.
    ASSERT_TRUE(BackToTitle());
    // The terms depend on the first-install check and the download question on the stored setting.
    // The marker file rules out the first, so what follows tests the second.
    NotFirstPlay();
    Title()->ScreenButtonClick();
    // No frame has run since the tap, so the state changes within the tap itself.
    EXPECT_EQ(Title()->State(), State::CheckRequest);
    EXPECT_EQ(root = AbstractRoot::Find(), root);
    EXPECT_EQ(AbstractRoot::Find()->FindPanel<TermsOfServicePanel>(), nullptr);
}

TEST_F(TitlePanelTest, ANoticeWithoutDetailsHasOneButtonWithDetailsTwoAndTheirCloseGoesOn)
{
    NotFirstPlay();
    engine::PlayerPrefs::SetInt(TitlePanel::keySizeAlert, 1);
    struct Case {
        const char* details;
        int buttons;
    };
    // Both rounds run in one game: the first notice has only a close button, the second adds the
    // details button and reaches the same next state by way of the details panel.
    for (const Case& c : {Case{"", 1}, Case{"Until noon", 2}}) {
        SCOPED_TRACE(c.details);
        fixture.Server().Register("check.php", devserver::ScriptAccess::Open,
                                  [details = std::string(c.details)](const devserver::ScriptCall&, devserver::DevServerState&) {
                                      engine::JsonValue result = engine::JsonValue::object();
                                      result["notice_title"] = "Maintenance tonight";
                                      // Without details the key is left out of the answer
                                      // altogether, so the first round covers a missing value and
                                      // not an empty one.
                                      if (!details.empty()) {
                                          result["notice_details"] = details;
                                      }
                                      return devserver::ScriptReply::Ok(std::move(result));
                                  });
        Title()->ScreenButtonClick();
        // The road stands still in this state until the notice is closed, so the alert can be
        // examined without a race.
        ASSERT_TRUE(WaitState(State::ViewNoticeWait));
        AlertPanel* alert = UiHelper::TopAlert();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->MessageText(), "Maintenance tonight");
        EXPECT_EQ(alert->ButtonCount(), c.buttons);
        if (c.buttons == 2) {
            ASSERT_TRUE(Press(SystemText::ButtonDetails));
            fixture.Game().RunFrames(1);
            const engine::Ref<engine::GameObject> details(UiHelper::TopPanel());
            ASSERT_TRUE(details && details->GetComponent<NoticeDetailsPanel>());
            // Opening the details does not count as closing the notice. Only the close button of
            // the details panel moves the road on.
            EXPECT_EQ(Title()->State(), State::ViewNoticeWait);
            engine::GameObject* close = details->FindChild("CloseButton");
            ASSERT_NE(close, nullptr);
            ASSERT_TRUE(UiHelper::TapObject(*close));
        } else {
            ASSERT_TRUE(Press(SystemText::Close));
        }
        // Closing goes one step up in LoadingState, from ViewNoticeWait (3) to MasterRequest (4),
        // whichever of the two panels was closed.
        EXPECT_EQ(Title()->State(), State::MasterRequest);
        // Abandons the road in the middle of the master loading, so the next round starts on a
        // fresh title.
        fixture.Game().System()->GoTitle();
        ASSERT_TRUE(WaitReload());
    }
}

TEST_F(TitlePanelTest, CurrentTablesMakeNoRequestAndAreReadOneAFrame)
{
    NotFirstPlay();
    engine::PlayerPrefs::SetInt(TitlePanel::keySizeAlert, 1);
    // Every table has a cache of the running version whose date is after the server's.
    ASSERT_TRUE(WorldData::AppVersion());
    engine::PlayerPrefs::SetString(MasterCheckRequest::keyUpdateVersion, *WorldData::AppVersion());
    for (int32_t i = 0; i < Master::TypeCount; ++i) {
        // The cached date of 2020 is later than the server's 2000 below, so the table counts as
        // current. With the dates the other way round it would be stale and would have to be
        // loaded.
        ASSERT_TRUE(Master::SaveCashIndex(static_cast<Master::Type>(i), "2020-01-01 00:00:00"));
    }
    fixture.Server().Register("check.php", devserver::ScriptAccess::Open,
                              [](const devserver::ScriptCall&, devserver::DevServerState&) {
                                  engine::JsonValue result = engine::JsonValue::object();
                                  // Gives a date for each table, so that none is left without one
                                  // to compare with its cache.
                                  for (int32_t i = 0; i < Master::TypeCount; ++i) {
                                      result[Master::GetName(static_cast<Master::Type>(i))] = {{"date", "2000-01-01 00:00:00"}};
                                  }
                                  return devserver::ScriptReply::Ok(std::move(result));
                              });
    Title()->ScreenButtonClick();
    ASSERT_TRUE(WaitState(State::MasterRequest));
    // Forgets the calls made so far, so the count at the end covers the master loading alone.
    fixture.Server().ClearReceived();
    std::vector<std::string> counts;
    // Takes one sample of the gauge per frame until the road leaves the state. The limit of 200
    // samples ends the loop if it never does.
    while (Title() && Title()->State() == State::MasterRequest && counts.size() < 200) {
        fixture.Game().RunFrames(1);
        counts.push_back(Title()->GetGameObject().FindChild("Loading/ValueLabel")->GetComponent<engine::UILabel>()->Text());
    }
    ASSERT_FALSE(counts.empty());
    EXPECT_EQ(counts.back(), "40/40");
    // A lower bound only: frames in which no table is read may add samples, but reading two tables
    // in one frame would give too few.
    EXPECT_GE(counts.size(), static_cast<size_t>(Master::TypeCount)) << "one cached table a frame";
    EXPECT_EQ(Calls("load.php"), 0) << "a current table is not requested";
}

// An account in use elsewhere is not tried again: the account panel opens at once and offers the
// forced login.
TEST_F(TitlePanelTest, ABusyAccountOpensTheAccountPanelAtOnceWhereAlreadyLoginOffersTheForcedLogin)
{
    NotFirstPlay();
    engine::PlayerPrefs::SetInt(TitlePanel::keySizeAlert, 1);
    // The server refuses logins as in use elsewhere until one arrives with this key, which is what
    // the forced login sends.
    fixture.Server().WithState([](devserver::DevServerState& state) {
        state.alreadyLoginUntilKey = AppSettings::ForceLoginKey();
        return 0;
    });
    const auto logins = [&] { return Calls("login.php"); };
    Title()->ScreenButtonClick();
    ASSERT_TRUE(fixture.RunUntil([&] { return Title() && Title()->AccountInputPanelObject() != nullptr; }));
    // An ordinary failure is tried again up to retryLoginMax times, which would make 1 + 3 = 4
    // calls. Exactly one shows that the busy answer skips the retries.
    EXPECT_EQ(logins(), 1);
    EXPECT_EQ(Title()->State(), State::Finished);
    AccountInputPanel* account = AbstractRoot::Find()->FindPanel<AccountInputPanel>();
    ASSERT_NE(account, nullptr);

    auto type = [&](const char* path, const char* value) {
        account->GetGameObject().FindChild(path)->GetComponent<engine::UIInput>()->Type(value);
    };
    // The account is made on the server alone and only after the title's own login failed, so the
    // device knows nothing of it.
    fixture.Server().WithState([](devserver::DevServerState& state) {
        state.CreateAccount("frank", "secret_1");
        return 0;
    });
    type("NameInputField", "frank");
    type("PasswordInputField", "secret_1");
    account->DecisionButtonClick();
    ASSERT_TRUE(WaitAlert(SystemText::LoginPowConfirm));
    EXPECT_TRUE(account->IsRequestPending()) << "the failed login waits for the player's choice";
    ASSERT_TRUE(Press(SystemText::Login));
    EXPECT_EQ(engine::PlayerPrefs::GetString("login_key"), "Pih Sdchxf Kowapzr Avc");
    // The forced login passes; the new account has no copy on the server: a new game.
    EXPECT_TRUE(ToCharacterCreate());
    // The three are the title's refused login, the refused one for frank and the forced one that
    // passes.
    EXPECT_EQ(logins(), 3);
}

// The server's copy is written to the device before the question is put, so the new game has to
// delete it again while the load simply goes on with it. Both answers are tried, each from a
// device without world or account.
TEST_F(TitlePanelTest, AGuestWhoseServerCopyHoldsAPlayerChoosesANewGameOrTheLoad)
{
    ServeASavedPlayer();
    // A new game drops the restored world and goes to character creation.
    DropLocalWorld(true);
    Title()->ScreenButtonClick();
    ASSERT_TRUE(WaitAlert(SystemText::LoginFromLocalAccountConfirm));
    EXPECT_TRUE(Title()->IsEmptyLocalAccount());
    // The road has already ended while the question is open; the answer's handler takes it from
    // there.
    EXPECT_EQ(Title()->State(), State::Finished);
    EXPECT_EQ(Calls("recov2.php"), 1);
    ASSERT_TRUE(Press(SystemText::ButtonNewGame));
    // The marker file is gone too, otherwise the device would not count as a first install.
    EXPECT_TRUE(FileSystem::IsFirstPlay()) << "the restored world is deleted";
    ASSERT_TRUE(ToCharacterCreate());
    ASSERT_TRUE(BackToTitle());

    // The load keeps the restored world and loads the user tables.
    DropLocalWorld(true);
    Title()->ScreenButtonClick();
    ASSERT_TRUE(WaitAlert(SystemText::LoginFromLocalAccountConfirm));
    ASSERT_TRUE(Press(SystemText::ButtonLoadGame));
    EXPECT_EQ(Title()->State(), State::LoadUserData);
    // The restored files are still in place, as the user tables are loaded from them.
    EXPECT_FALSE(FileSystem::IsFirstPlay());
    EXPECT_TRUE(WorldData::IsLoadSaveDataFromServer());
}

TEST_F(TitlePanelTest, AStoredAccountLoadsItsServerCopyWithoutAQuestion)
{
    ServeASavedPlayer();
    // Keeps the account "saver" on the device. That is the only difference from the guest's test,
    // and it is what makes the question needless: the copy belongs to a known player.
    DropLocalWorld(false);
    Title()->ScreenButtonClick();
    ASSERT_TRUE(WaitState(State::LoadUserData));
    EXPECT_FALSE(Title()->IsEmptyLocalAccount());
    EXPECT_EQ(Calls("recov2.php"), 1);
    EXPECT_TRUE(WorldData::IsLoadSaveDataFromServer());
    EXPECT_EQ(UiHelper::TopAlert(), nullptr) << "no new-or-load question";
}

TEST_F(TitlePanelTest, APlayerInTheLocalWorldNeedsNoServerCopy)
{
    // The local world is deliberately not dropped afterwards, so the device still holds the
    // kingdom that was just saved.
    ServeASavedPlayer();
    Title()->ScreenButtonClick();
    ASSERT_TRUE(WaitState(State::LoadUserData));
    EXPECT_FALSE(Title()->IsEmptyLocalAccount());
    // The server would hand out a copy if asked, so zero calls show that the local kingdom takes
    // precedence.
    EXPECT_EQ(Calls("recov2.php"), 0);
    EXPECT_FALSE(WorldData::IsLoadSaveDataFromServer());
}

TEST_F(TitlePanelTest, ARecoveryFaultShowsTheErrorAndStartsNoNewGame)
{
    NotFirstPlay();
    engine::PlayerPrefs::SetInt(TitlePanel::keySizeAlert, 1);
    // The marker file is no kingdom, so the road does ask for a copy and meets this error.
    fixture.Server().Register("recov2.php", devserver::ScriptAccess::User,
                              [](const devserver::ScriptCall&, devserver::DevServerState&) {
                                  return devserver::ScriptReply::Error("Err:500");
                              });
    Title()->ScreenButtonClick();
    ASSERT_TRUE(WaitAlert(SystemText::CommunicationError));
    EXPECT_FALSE(WorldData::IsLoadSaveDataFromServer()) << "a passing fault does not start a new game";
    EXPECT_TRUE(Title()->IsEmptyLocalAccount());
}

// The question about the local account comes up for both names, but its outcome differs: the same
// account keeps the world files and another one loses them.
TEST_F(TitlePanelTest, LoggingInAgainKeepsTheLocalSaveAndAnotherAccountDropsIt)
{
    fixture.Server().WithState([](devserver::DevServerState& state) {
        state.CreateAccount("frank", "pw_frank");
        state.CreateAccount("gina", "pw_gina");
        return 0;
    });
    struct Case {
        const char* name;
        const char* pass;
        bool kept;
    };
    for (const Case& c : {Case{"frank", "pw_frank", true}, Case{"gina", "pw_gina", false}}) {
        SCOPED_TRACE(c.name);
        // frank is the account stored on the device, with a local save.
        auto stored = HttpRequest::Make<LoginRequest>("frank", "pw_frank", nullptr, nullptr);
        ASSERT_TRUE(fixture.RunUntil([&] { return stored->IsFinished(); }));
        ASSERT_FALSE(stored->IsError());
        stored->FlushSaveAccountCache();
        NotFirstPlay();

        // Opens the account panel directly, so the title's own login takes no part in this test.
        engine::GameObject* object = AbstractRoot::Find()->AddAccountInputPanel();
        ASSERT_NE(object, nullptr);
        auto* account = object->GetComponent<AccountInputPanel>();
        object->FindChild("NameInputField")->GetComponent<engine::UIInput>()->Type(c.name);
        object->FindChild("PasswordInputField")->GetComponent<engine::UIInput>()->Type(c.pass);
        account->DecisionButtonClick();
        ASSERT_TRUE(WaitAlert(SystemText::AccountInputLoginFromLocalAccountConfirm));
        ASSERT_TRUE(Press(SystemText::Yes));
        // Checked only for frank. For gina the files go at a later moment, so their presence here
        // would depend on how fast the server answers.
        if (c.kept) {
            EXPECT_FALSE(FileSystem::IsFirstPlay()) << "the login itself drops nothing";
        }
        ASSERT_TRUE(ToCharacterCreate()) << "neither account has a copy on the server";
        // The other account's kingdom goes once the server has answered that it holds no copy.
        if (!c.kept) {
            EXPECT_TRUE(FileSystem::IsFirstPlay());
        }
        EXPECT_EQ(WorldData::MyAccountName(), std::optional<std::string>(c.name));
        ASSERT_TRUE(BackToTitle());
    }
}

// The tables are separate requests and may fail one after another, yet the player must see a
// single alert, and the road must not restart behind it.
TEST_F(TitlePanelTest, AFailedTableShowsOneAlertAndTheTitleWaitsIdleForBack)
{
    NotFirstPlay();
    engine::PlayerPrefs::SetInt(TitlePanel::keySizeAlert, 1);
    fixture.Server().Register("load.php", devserver::ScriptAccess::Open,
                              [](const devserver::ScriptCall&, devserver::DevServerState&) {
                                  return devserver::ScriptReply::Error("Err:500");
                              });
    Title()->ScreenButtonClick();
    ASSERT_TRUE(WaitAlert(SystemText::CommunicationError));
    // Taken once the alert is up, so any further check in the next 30 frames would raise the
    // count.
    const int checks = Calls("check.php");
    fixture.Game().RunFrames(30);
    EXPECT_EQ(Title()->State(), State::None);
    EXPECT_EQ(Calls("check.php"), checks) << "no new check, notice or loads while the alert waits";
    EXPECT_EQ(AbstractRoot::Find()->FindPanels<AlertPanel>().size(), 1u);
    ASSERT_TRUE(Press(SystemText::Back));
    EXPECT_TRUE(WaitReload());
}

TEST_F(TitlePanelTest, NoNetworkShowsOneAlertAndTheTapDoesNothing)
{
    // Reachability is a global setting of the engine and not part of the panel, which is why it is
    // reset at the end.
    engine::Network::SetReachability(engine::NetworkReachability::NotReachable);
    Title()->ScreenButtonClick();
    fixture.Game().RunFrames(3);
    EXPECT_EQ(Title()->State(), State::None);
    // The alert is recognised by the handler its button calls, closeLocalPlay, which is also what
    // clears the panel's flag. The tap and the frames after it could each raise a warning; a count
    // of one shows that the flag holds the others back.
    int warnings = 0;
    for (AlertPanel* alert : AbstractRoot::Find()->FindPanels<AlertPanel>()) {
        for (const auto& button : alert->ButtonParams()) {
            warnings += button.MethodName == "closeLocalPlay" ? 1 : 0;
        }
    }
    EXPECT_EQ(warnings, 1) << "one alert until it is dismissed";
    ASSERT_TRUE(Press(SystemText::OK));
    engine::Network::Reset();
}

TEST_F(TitlePanelTest, TheVersionShowsTheThirdWordAndTheTipsComeFromTheTextWithLineBreaks)
{
    ASSERT_TRUE(WorldData::AppVersion());
    EXPECT_EQ(*WorldData::AppVersion(), "kingdom android 1.0.0");
    // The version splits at its spaces into "kingdom", "android" and "1.0.0", and the label shows
    // the last of these after "ver".
    EXPECT_EQ(Title()->GetGameObject().FindChild("VersionLabel")->GetComponent<engine::UILabel>()->Text(), "ver 1.0.0");
    NotFirstPlay();
    engine::PlayerPrefs::SetInt(TitlePanel::keySizeAlert, 1);
    Title()->ScreenButtonClick();
    fixture.Game().RunFrames(1);
    const std::string tip = Title()->BaloonText();
    EXPECT_FALSE(tip.empty()) << "the first running frame shows a tip";
    // Searches for a backslash followed by the letter n, the form a line break has in the text
    // table. Left unconverted, the player would see those two characters.
    EXPECT_EQ(tip.find("\\n"), std::string::npos);
}

// The smaller clearing comes first, so that the same world and account can prove both what it
// keeps and what the larger one removes.
TEST_F(TitlePanelTest, ClearingTheDataCacheKeepsTheWorldAndClearingAllDropsItAndTheAccount)
{
    NotFirstPlay();
    auto stored = HttpRequest::Make<CreateRequest>("keeper", "secret", nullptr, nullptr);
    ASSERT_TRUE(fixture.RunUntil([&] { return stored->IsFinished(); }));
    ASSERT_FALSE(stored->IsError());
    const uint8_t byte = 1;
    // Lies outside the save folder, so it counts as cached data and not as part of the world.
    ASSERT_TRUE(FileSystem::Current()->WriteFile("c_item", std::span(&byte, 1)));

    // Calls the handler behind the confirmation directly. The title is loaded anew afterwards,
    // hence the wait before the checks.
    Title()->startCacheClearButtonClick();
    ASSERT_TRUE(WaitReload());
    EXPECT_FALSE(FileSystem::Current()->IsFileExists("c_item"));
    EXPECT_FALSE(FileSystem::IsFirstPlay());
    EXPECT_TRUE(WorldData::LoadLocalAccount()) << "the stored account is kept";

    Title()->startSaveClearButtonClick();
    ASSERT_TRUE(WaitReload());
    EXPECT_TRUE(FileSystem::IsFirstPlay());
    EXPECT_FALSE(WorldData::LoadLocalAccount()) << "the next start logs in as a guest";
}

// Every system text the title road, the account screens and the maintenance scenes show has its
// English text, without an unconverted line code, and the formatted ones take their value.
TEST(TitleTextsTest, EveryTextTheTitleScreensShowIsInTheEnglishTable)
{
    kingdom::testing::GameFixture game;
    ASSERT_TRUE(game.Booted());
    const SystemText shown[] = {
        SystemText::AccountInputFinished, SystemText::AccountInputLoginFromLocalAccountConfirm,
        SystemText::AccountInputNameEmpty, SystemText::AccountInputNameIllegalCharacter,
        SystemText::AccountInputNameLimit, SystemText::AccountInputNameOverlap,
        SystemText::AccountInputNewPasswordMismatch, SystemText::AccountInputOldPasswordMismatch,
        SystemText::AccountInputPasswordEmpty, SystemText::AccountInputPasswordIllegalCharacter,
        SystemText::AccountInputPasswordLimit, SystemText::AccountSetting, SystemText::AlertDownloadSize,
        SystemText::AreYouSureRemoveAccountMsg, SystemText::AreYouSureRemoveAccountTitle,
        SystemText::AssetCacheClearConfirm, SystemText::AssetCacheClearConfirm8018, SystemText::Back,
        SystemText::ButtonDetails, SystemText::ButtonLoadGame, SystemText::ButtonNewGame,
        SystemText::CacheClearConfirm, SystemText::CacheClearStart, SystemText::CannotRemoveAccountMsg,
        SystemText::CannotRemoveAccountTitle, SystemText::Close, SystemText::CommunicationError, SystemText::Login,
        SystemText::LoginError, SystemText::LoginFromLocalAccountConfirm, SystemText::LoginPowConfirm,
        SystemText::MaintenanceMessage1, SystemText::MaintenanceMessage2, SystemText::No,
        SystemText::NotWifiWarning, SystemText::NowLoadingGameData, SystemText::NowLoadingGraphics, SystemText::OK,
        SystemText::RemoveAccountFailed, SystemText::RemoveAccountSuccess, SystemText::SaveClearConfirm,
        SystemText::TitleNoticeDetails, SystemText::VersionUpMessage, SystemText::Yes,
    };
    for (SystemText id : shown) {
        const std::optional<std::string> text = SystemTextExt::GetText(id);
        // Stops at the first missing text, because the line after it reads the value. A stray
        // backslash is only noted and the loop goes on.
        ASSERT_TRUE(text && !text->empty()) << EnumUtility::GetName(id);
        EXPECT_EQ(text->find('\\'), std::string::npos) << EnumUtility::GetName(id);
    }
    // These texts must keep their placeholder, as the value is filled in when they are shown. They
    // are also in the list above, so they are known to exist when read here.
    for (SystemText id : {SystemText::AccountInputNameLimit, SystemText::AccountInputPasswordLimit,
                          SystemText::MaintenanceMessage1}) {
        EXPECT_NE(SystemTextExt::GetText(id)->find("{0}"), std::string::npos) << EnumUtility::GetName(id);
    }
}

} // namespace
} // namespace kingdom::title_panel_test
