// Tests of the account settings: the named account's form, the achievement of a named account, the removal's password dialog and the monthly removal count.
#include "ui/screens/title_hud/title/AccountSettingPanel.h"

#include <algorithm>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "core/util/DateTime.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Object.h"
#include "platform/widgets/UIInput.h"
#include "server/account/LoginRequest.h"
#include "testing/ServerGameFixture.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "world/AchievementData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::account_setting_panel_test {
namespace {

// Tests the account screen twice over: in a plain UI fixture for the removal count, the password
// check and the form, and with a development server for the naming itself. The first fixture fixes
// the clock in December 2026 and clears the stored preferences, because the removal count depends
// on both, and opens one panel for its tests to call directly. The second logs a guest in, keeps
// his name and password, and then opens and closes screens by taps as a player would.
class AccountSettingPanelTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        engine::PlayerPrefs::Reset();
        engine::DeviceClock::SetFixed(DateTime(2026, 12, 27, 12).Ticks());
        engine::GameObject* object = root->AddAccountSettingPanel(nullptr);
        ASSERT_NE(object, nullptr);
        panel = object->GetComponent<AccountSettingPanel>();
    }
    void TearDown() override
    {
        // The clock and the preferences outlive the fixture, so both are put back for the tests
        // that follow.
        engine::DeviceClock::UseSystem();
        engine::PlayerPrefs::Reset();
        UiFixture::TearDown();
    }
    std::string TopMessage() { return testing::UiHelper::TopAlert() ? testing::UiHelper::TopAlert()->MessageText() : ""; }

    AccountSettingPanel* panel = nullptr;
};

TEST_F(AccountSettingPanelTest, TheRemovalCountHoldsForItsMonthOnly)
{
    struct Case {
        const char* storedMonth;
        int stored;
        int count;
        bool over;
    };
    // The fixed clock makes the present month 2026-12. Ten removals are still within the limit
    // because the test is strict, eleven are over it, and eleven of the month before count as
    // none.
    for (const Case& c : {Case{"2026-12", 10, 10, false}, Case{"2026-12", 11, 11, true}, Case{"2026-11", 11, 0, false}}) {
        SCOPED_TRACE(std::string(c.storedMonth) + " " + std::to_string(c.stored));
        engine::PlayerPrefs::SetString(AccountSettingPanel::keyRemoveDate, c.storedMonth);
        engine::PlayerPrefs::SetInt(AccountSettingPanel::keyRemoveCount, c.stored);
        EXPECT_EQ(panel->getRemoveCount(), c.count);
        EXPECT_EQ(panel->isLimitOverRemove(), c.over);
    }
}

TEST_F(AccountSettingPanelTest, AWrongPasswordOrTheTwelfthRemovalOfAMonthIsRefusedAndTheDialogStays)
{
    // The second argument stands for the stored password that the dialog would pass, so differing
    // texts are a wrong password.
    EXPECT_FALSE(panel->PasswordInputResult("typed", "stored"));
    EXPECT_EQ(TopMessage(), SystemTextExt::GetText(SystemText::AccountInputNewPasswordMismatch));

    engine::PlayerPrefs::SetString(AccountSettingPanel::keyRemoveDate, "2026-12");
    engine::PlayerPrefs::SetInt(AccountSettingPanel::keyRemoveCount, 11);
    // The passwords agree now, so the call gets as far as accountRemove, and its refusal must also
    // return false to keep the dialog open.
    EXPECT_FALSE(panel->PasswordInputResult("stored", "stored"));
    EXPECT_EQ(TopMessage(), SystemTextExt::GetText(SystemText::CannotRemoveAccountMsg));
}

// A named account's form: its name shown and fixed, the current password asked for under its caption.
TEST_F(AccountSettingPanelTest, ANamedAccountsFormShowsItsNameFixedAndAsksForTheCurrentPassword)
{
    // The account is saved after SetUp has opened its panel. That panel has already settled on its
    // layout and guest state, so a second one is opened to see the named form.
    WorldData::SaveAccount("alice", "secret", 0, std::nullopt, false, std::nullopt);
    engine::GameObject* object = root->AddAccountSettingPanel(nullptr);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->Name(), "PasswordSettingPanel(Clone)");
    EXPECT_FALSE(object->GetComponent<AccountSettingPanel>()->IsGuest());
    auto* name = object->FindChild("NameInputField")->GetComponent<engine::UIInput>();
    EXPECT_EQ(name->Value(), "alice");
    EXPECT_FALSE(name->IsInteractable());
    // The caption is checked along with the field because Initialize shows or hides the two
    // together.
    for (const char* shown : {"OldCaption", "OldPasswordInputField"}) {
        EXPECT_TRUE(object->FindChild(shown)->ActiveInHierarchy()) << shown;
    }
}

// The achievement Safekeeping (MakeAccount) of the account screens, over a kingdom past its start
// and the development server that took the title's guest login.
class MakeAccountTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
        ASSERT_TRUE(fixture.WaitTitleStarted());
        // The login must be finished before the name and password are read below, since they are
        // kept as the guest's own and written back for later cases.
        auto login = HttpRequest::Make<LoginRequest>(WorldData::LoadGuestAccount(), nullptr, nullptr);
        ASSERT_TRUE(fixture.RunUntil([&] { return login->IsFinished(); }));
        ASSERT_EQ(login->ResultCode(), "Done.");
        ASSERT_TRUE(WorldData::IsGuestAccount()) << WorldData::MyAccountName().value_or("");
        guestName = WorldData::MyAccountName().value_or("");
        guestPass = WorldData::MyAccountPass().value_or("");
        testing::MakeSmallKingdom(29);
        WorldData::SaveData()->Today()->Set(GameDate::beginDateValue, 0.0f);
    }
    bool Tap(const std::string& path)
    {
        return fixture.RunUntil([&] { return testing::UiHelper::Tap(path); }, 5);
    }
    // FindChild also returns hidden children, so this needs the child to exist with an input
    // widget; whether it is shown is not asked here.
    bool Type(engine::GameObject& screen, const char* child, const std::string& text)
    {
        engine::GameObject* o = screen.FindChild(child);
        auto* field = o ? o->GetComponent<engine::UIInput>() : nullptr;
        return field && field->Type(text);
    }

    testing::ServerGameFixture fixture;
    std::string guestName;
    std::string guestPass;
};

// A guest's screen leaves MakeAccount open until the server has taken the name the guest gave; a
// named account's screen completes it as it opens (the account named on another device, whose
// kingdom came back without it), once however often it opens, with one announcement.
TEST_F(MakeAccountTest, AGuestCompletesItByNamingTheAccountANamedAccountByOpeningItsScreen)
{
    struct Case {
        const char* what;
        bool named;
        bool namesIt;
        int opens;
        bool done;
    };
    // The order matters: the second case renames the guest's account on the server to Rowan_02,
    // the name and password that the two named cases then put into the device's account file.
    const Case cases[] = {
        {"a guest opens the screen", false, false, 1, false},
        {"the guest names the account", false, true, 1, true},
        {"a named account opens the screen", true, false, 1, true},
        {"a named account opens the screen twice", true, false, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Fresh achievements for each case, so that one completed earlier cannot make a later case
        // pass. The account file is rewritten next for the same reason, and it must be in place
        // before the screen opens, as the layout is chosen from it.
        WorldData::SetAchievement(std::make_shared<AchievementData>());
        // The device's account file.
        ASSERT_TRUE(WorldData::SaveAccount(c.named ? "Rowan_02" : guestName, c.named ? "keep-9" : guestPass, 0, std::nullopt,
                                           false, std::nullopt));
        const std::string form = c.named ? "PasswordSettingPanel(Clone)" : "AccountSettingPanel(Clone)";
        for (int open = 0; open < c.opens; ++open) {
            // Turns false once the screen's object is destroyed, which is how the end of the loop
            // sees that it has closed.
            const engine::Ref<engine::GameObject> screen(AbstractRoot::Find()->AddAccountSettingPanel(nullptr));
            ASSERT_TRUE(screen);
            // The name of the layout shows whether the account file was read as a guest's or a
            // named account's.
            ASSERT_EQ(screen->Name(), form);
            const std::string path = testing::UiHelper::PathOf(*screen);
            if (c.namesIt) {
                ASSERT_TRUE(Type(*screen, "NameInputField", "Rowan_02"));
                ASSERT_TRUE(Type(*screen, "NewPasswordInputField", "keep-9"));
                ASSERT_TRUE(Type(*screen, "NewPasswordInputConfirmField", "keep-9"));
                ASSERT_TRUE(Tap(path + "/DecisionButton"));
                const auto finished = SystemTextExt::GetText(SystemText::AccountInputFinished);
                // The alert opens after the account has been stored, so the guest check right
                // below it can run at once.
                ASSERT_TRUE(fixture.RunUntil([&] {
                    return testing::UiHelper::TopAlert() && testing::UiHelper::TopAlert()->MessageText() == finished;
                }));
                EXPECT_FALSE(WorldData::IsGuestAccount());
                // OK on this alert sends the close message, so this branch needs no tap on the
                // close button.
                ASSERT_TRUE(fixture.RunUntil([] { return testing::UiHelper::TapAlertButton(SystemText::OK); }, 5));
            } else {
                ASSERT_TRUE(Tap(path + "/CloseButton"));
            }
            // Waiting here keeps the next round from opening its screen while the old one still
            // stands.
            ASSERT_TRUE(fixture.RunUntil([&] { return !screen; }, 5)) << "the screen closes";
        }
        const std::shared_ptr<AchievementData>& achievement = WorldData::Achievement();
        EXPECT_EQ(achievement->IsCompleted(AchievementData::Kind::MakeAccount), c.done);
        const AchievementData::KindList waiting = achievement->WaitViewList();
        // Completing the same achievement again must not queue another announcement: the case with
        // two openings expects one, just like the case with a single opening, and the guest who
        // only looked expects none.
        EXPECT_EQ(std::count(waiting.begin(), waiting.end(), AchievementData::Kind::MakeAccount), c.done ? 1 : 0)
            << "announcements waiting";
    }
}

} // namespace
} // namespace kingdom::account_setting_panel_test
