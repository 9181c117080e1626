// The save-or-logout button against the development server: the questions, the guest warning, the save and the logout.
#include "ui/screens/title_hud/hud/SaveOrLogoutButton.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/resources/SystemTextExt.h"
#include "core/system/EngineChange.h"
#include "core/system/GameSystem.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneLoader.h"
#include "platform/widgets/UIButton.h"
#include "server/account/CreateRequest.h"
#include "testing/SmallKingdom.h"
#include "app/UiHelper.h"
#include "testing/ServerGameFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/title_hud/title/AccountSettingPanel.h"

namespace kingdom::save_or_logout_button_test {
namespace {

using testing::UiHelper;
using Type = SaveOrLogoutButton::ButtonType;

// A kingdom of an account on the server, with the button on a panel of a test template.
class SaveOrLogoutButtonTest : public ::testing::Test {
protected:
    // Each test starts at the title with a running server; a failed ASSERT here makes gtest skip
    // the test body. The warning date is static, so one left by an earlier test would suppress the
    // guest warning.
    void SetUp() override
    {
        SaveOrLogoutButton::ResetClassState();
        ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
        engine::PlayerPrefs::SetString(EngineChange::EngineVersionForAssetBundle, EngineChange::knownEngineVersions.front());
        ASSERT_TRUE(fixture.WaitTitleStarted());
    }
    void TearDown() override { SaveOrLogoutButton::ResetClassState(); }

    // Registers the name on the server and then builds the local kingdom; without the account the
    // upload is refused, which the failed save test relies on.
    void Account(const std::string& name)
    {
        auto create = HttpRequest::Make<CreateRequest>(name, "secret", nullptr, nullptr);
        ASSERT_TRUE(fixture.RunUntil([&] { return create->IsFinished(); }));
        ASSERT_FALSE(create->IsError());
        testing::MakeSmallKingdom(11);
    }
    // The host carries an AbstractPanel because the button's Start gives up without a panel. The
    // template says Save, and SetType replaces that with the wanted type. The two callbacks only
    // count, so tests can check when a save starts and when the host would close.
    SaveOrLogoutButton* Button(Type type)
    {
        engine::GameObject* o = engine::SceneLoader::Create(nlohmann::ordered_json::parse(R"({
            "name": "Host", "components": [{"type": "UIPanel"}, {"type": "AbstractPanel"}],
            "children": [{"name": "SaveButton", "components": [{"type": "UISprite"}, {"type": "UIButton"},
                {"type": "SaveOrLogoutButton", "fields": {"type": "Save"}}]}]})"),
                                                             &AbstractRoot::Find()->GetGameObject());
        auto* button = o->FindChild("SaveButton")->GetComponent<SaveOrLogoutButton>();
        button->SetType(type);
        button->SetSaveStartEvent([this] { ++saveStarts; }, [this] { ++closes; });
        // One frame lets Start run and connect the UIButton; before that a click would not reach
        // OnPress.
        fixture.Game().RunFrames(1);
        return button;
    }
    bool Press(SaveOrLogoutButton* button) { return button->GetGameObject().GetComponent<engine::UIButton>()->Click(); }
    bool WaitAlert(SystemText id)
    {
        // The fallback is a question mark, not an empty string, because the button shows an empty
        // message for a missing text and the two would then match.
        const std::string text = SystemTextExt::GetText(id).value_or("?");
        const bool shown = fixture.RunUntil(
            [&] { return UiHelper::TopAlert() && UiHelper::TopAlert()->MessageText() == text; }, 10);
        if (!shown) {
            ADD_FAILURE() << "top alert: " << (UiHelper::TopAlert() ? UiHelper::TopAlert()->MessageText() : "none");
        }
        return shown;
    }
    bool Answer(SystemText button)
    {
        // The loading overlay may cover the dialog for a few frames after a request.
        const bool pressed = fixture.RunUntil([&] { return UiHelper::TapAlertButton(button); }, 3);
        // Gives the pressed handler's work a frame before the test looks at the results.
        fixture.Game().RunFrames(1);
        return pressed;
    }
    size_t Calls(std::string_view script)
    {
        size_t n = 0;
        for (const auto& call : fixture.Server().Received()) {
            n += call.script == script ? 1 : 0;
        }
        return n;
    }

    kingdom::testing::ServerGameFixture fixture;
    int saveStarts = 0;
    int closes = 0;
};

TEST_F(SaveOrLogoutButtonTest, ANamedAccountSavesWithoutWarningAndASecondPressDuringTheSaveDoesNothing)
{
    Account("named");
    SaveOrLogoutButton* button = Button(Type::Save);
    ASSERT_TRUE(Press(button));
    ASSERT_TRUE(WaitAlert(SystemText::ServerSaveConfirm));
    ASSERT_TRUE(Answer(SystemText::OK));
    EXPECT_TRUE(fixture.Game().System()->IsNowSaving());
    EXPECT_EQ(saveStarts, 1);
    // The count is taken with the save still running, so a question opened by the second press
    // would show as one panel more. Press's result is ignored, as the click itself may succeed
    // while OnPress returns early.
    const size_t panels = AbstractRoot::Find()->PanelCount();
    Press(button);
    EXPECT_EQ(AbstractRoot::Find()->PanelCount(), panels) << "no question while the save runs";
    ASSERT_TRUE(WaitAlert(SystemText::ServerSaveSuccess));
    EXPECT_GE(Calls("save2.php"), 1u);
    EXPECT_EQ(Calls("logout.php"), 0u);
    ASSERT_TRUE(Answer(SystemText::Close));
    EXPECT_EQ(closes, 1);
}

TEST_F(SaveOrLogoutButtonTest, AGuestIsWarnedOnceADayLaterSavesAndToSetSavesWhenTheSettingsClose)
{
    Account("Guest12345");
    ASSERT_TRUE(WorldData::IsGuestAccount());
    SaveOrLogoutButton* button = Button(Type::Save);
    ASSERT_TRUE(Press(button));
    ASSERT_TRUE(WaitAlert(SystemText::ServerSaveConfirm));
    ASSERT_TRUE(Answer(SystemText::OK));
    ASSERT_TRUE(WaitAlert(SystemText::ServerSaveGuestWarning));
    ASSERT_TRUE(Answer(SystemText::Later));
    ASSERT_TRUE(WaitAlert(SystemText::ServerSaveSuccess));
    ASSERT_TRUE(Answer(SystemText::Close));

    // Within the day: no warning.
    ASSERT_TRUE(Press(button));
    ASSERT_TRUE(WaitAlert(SystemText::ServerSaveConfirm));
    ASSERT_TRUE(Answer(SystemText::OK));
    ASSERT_TRUE(WaitAlert(SystemText::ServerSaveSuccess));
    ASSERT_TRUE(Answer(SystemText::Close));
    // One start from Later and one from the direct save; the third comes only with the settings'
    // close.
    EXPECT_EQ(saveStarts, 2);

    // A day later: warned again; the account settings open and their close starts the save.
    SaveOrLogoutButton::ResetClassState();
    // The reset put the date back to 1 January 2014, so the date plus one day lies in the past and
    // the check warns, without moving the clock.
    ASSERT_TRUE(Press(button));
    ASSERT_TRUE(WaitAlert(SystemText::ServerSaveConfirm));
    ASSERT_TRUE(Answer(SystemText::OK));
    ASSERT_TRUE(WaitAlert(SystemText::ServerSaveGuestWarning));
    ASSERT_TRUE(Answer(SystemText::ToSet));
    fixture.Game().RunFrames(1);
    // The Ref turns false once the panel is destroyed, which the check after the save relies on.
    const engine::Ref<engine::GameObject> settings(UiHelper::TopPanel());
    ASSERT_TRUE(settings && settings->GetComponent<AccountSettingPanel>());
    EXPECT_EQ(saveStarts, 2);
    engine::GameObject* close = settings->FindChild("CloseButton");
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(UiHelper::TapObject(*close));
    ASSERT_TRUE(WaitAlert(SystemText::ServerSaveSuccess));
    EXPECT_FALSE(settings) << "the settings are gone";
    EXPECT_EQ(saveStarts, 3);
    ASSERT_TRUE(Answer(SystemText::Close));
    // Thirty more frames give a repeated callback time to show up as a fourth start.
    fixture.Game().RunFrames(30);
    EXPECT_EQ(saveStarts, 3) << "the settings' close starts one save";
}

TEST_F(SaveOrLogoutButtonTest, TheLogoutComesOnlyAfterASuccessfulSaveAndLeadsToTheTitle)
{
    Account("leaver");
    SaveOrLogoutButton* button = Button(Type::Logout);
    ASSERT_TRUE(Press(button));
    ASSERT_TRUE(WaitAlert(SystemText::LogoutConfirm));
    ASSERT_TRUE(Answer(SystemText::OK));
    ASSERT_TRUE(WaitAlert(SystemText::LogoutSuccess));
    const auto calls = fixture.Server().Received();
    // Positions are kept as index plus one so that zero means never seen: calls of save2.php,
    // save2.php, logout.php give lastSave 2 and logout 3. Later matches overwrite earlier ones, so
    // the logout has to follow the last save.
    size_t lastSave = 0, logout = 0;
    for (size_t i = 0; i < calls.size(); ++i) {
        lastSave = calls[i].script == "save2.php" ? i + 1 : lastSave;
        logout = calls[i].script == "logout.php" ? i + 1 : logout;
    }
    EXPECT_GT(lastSave, 0u);
    EXPECT_GT(logout, lastSave);
    // Taken before the answer, as the wait below needs the old root destroyed as well as the scene
    // named Title.
    const engine::Ref<engine::GameObject> old = &AbstractRoot::Find()->GetGameObject();
    ASSERT_TRUE(Answer(SystemText::GoNext));
    EXPECT_TRUE(fixture.RunUntil([&] { return !old && fixture.Game().SceneName() == "Title"; }));
}

TEST_F(SaveOrLogoutButtonTest, AFailedSaveShowsTheErrorAndSendsNoLogout)
{
    testing::MakeSmallKingdom(11); // no account on the server: the upload is refused
    SaveOrLogoutButton* button = Button(Type::Logout);
    ASSERT_TRUE(Press(button));
    ASSERT_TRUE(WaitAlert(SystemText::LogoutConfirm));
    ASSERT_TRUE(Answer(SystemText::OK));
    ASSERT_TRUE(WaitAlert(SystemText::ServerSaveError));
    // A failed logout shows the same error text as a failed save, so only the call count proves
    // that the logout was never sent.
    EXPECT_EQ(Calls("logout.php"), 0u);
    // waitLogout is set only in logout(), which a failed save never reaches.
    EXPECT_FALSE(button->IsWaitLogout());
}

} // namespace
} // namespace kingdom::save_or_logout_button_test
