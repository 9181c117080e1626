// Scenario: a new guest of the development server meets the guest's account form and the guest warning before a server save, names the account, and is no guest afterwards.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/road/ScriptPlayer.h"
#include "app/UiHelper.h"
#include "core/resources/SystemTextExt.h"
#include "devserver/DevServerState.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIInput.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/hud/InfoMenuPanel.h"
#include "ui/screens/title_hud/system/ConfigPanel.h"
#include "ui/screens/title_hud/title/AccountSettingPanel.h"
#include "world/AchievementData.h"
#include "world/registry/WorldData.h"

namespace kingdom::account_road_test {
namespace {

using testing::UiHelper;

// Plays a script against the development server and then goes on with single taps and typed text
// from the state the script left. Each test seeds itself for its script, needs the fixture started
// and the script played to Done, and only then drives the screens. The helpers read what a player
// would see, the top alert and the form's fields, while the world data and the server's own state
// show what the taps really changed. This path is where the guest's form stands once opened; the
// named account's form has another name.
constexpr const char* form = "UI Root(Clone)/AccountSettingPanel(Clone)";

// False as long as no achievements are loaded, so it can be asked at any moment of a script, even
// before a kingdom exists.
bool MakeAccountDone() { return WorldData::Achievement() && WorldData::Achievement()->IsCompleted(AchievementData::Kind::MakeAccount); }

std::string TopMessage() { return UiHelper::TopAlert() ? UiHelper::TopAlert()->MessageText() : "none"; }

// Counts the requests the server has received so far for one script name. The count runs from the
// server's start, so a test that wants to see a new call takes the number before and compares.
size_t Calls(testing::ServerGameFixture& fixture, std::string_view script)
{
    size_t n = 0;
    for (const auto& call : fixture.Server().Received()) {
        n += call.script == script ? 1 : 0;
    }
    return n;
}

// What the guest's form shows where a player looks: the name field empty and open to typing, no
// current password with its caption. Empty when all holds, else what does not.
std::string GuestFormFaults()
{
    std::string faults;
    engine::GameObject* panel = engine::GameObject::Find(form);
    if (!panel) {
        return " no form";
    }
    // FindChild, unlike Find, also finds what is hidden.
    const auto object = [panel](const char* child) { return panel->FindChild(child); };
    const engine::GameObject* name = object("NameInputField");
    const auto* field = name ? name->GetComponent<engine::UIInput>() : nullptr;
    // The checks run from left to right: a missing field ends them before the name object is used.
    // A field that is there but hidden, filled or locked is a fault as well.
    if (!field || !name->ActiveInHierarchy() || !field->Value().empty() || !field->IsInteractable()) {
        faults += " the name field is not empty and open;";
    }
    for (const char* hidden : {"OldPasswordInputField", "OldCaption"}) {
        const engine::GameObject* o = object(hidden);
        // A missing object is reported too, so a renamed child cannot pass for a hidden one.
        if (!o || o->ActiveInHierarchy()) {
            faults += std::string(" ") + hidden + (o ? " is shown;" : " is missing;");
        }
    }
    return faults;
}

class AccountRoadTest : public ::testing::Test {
protected:
    // Waits until the top alert carries exactly this text. On a timeout it records the message
    // that was on top instead, since the caller's assertion alone would only say false.
    bool WaitAlert(SystemText id)
    {
        const std::string text = SystemTextExt::GetText(id).value_or("?");
        const bool shown = fixture.RunUntil([&] { return UiHelper::TopAlert() && TopMessage() == text; }, 30);
        if (!shown) {
            ADD_FAILURE() << "top alert: " << TopMessage();
        }
        return shown;
    }
    // A tap once it is taken (a panel takes taps after its first frames, an alert once the
    // loading overlay has gone).
    bool Tap(const std::string& path) { return fixture.RunUntil([&] { return UiHelper::Tap(path); }, 5); }
    // Retries like Tap, by the button's text and not by a path.
    bool Answer(SystemText button) { return fixture.RunUntil([&] { return UiHelper::TapAlertButton(button); }, 5); }

    testing::ServerGameFixture fixture;
};

TEST_F(AccountRoadTest, TheGuestsFormOpensAndClosesAndTheSupportMenusSaveWarnsOnceADay)
{
    SCOPED_TRACE(testing::SeedAsRoad("account.txt"));
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    bool formSeen = false;
    std::string formFaults;
    bool warned = false;
    bool makeAccountOnTheWay = false;
    const std::string warning = SystemTextExt::GetText(SystemText::ServerSaveGuestWarning).value_or("?");
    // The watcher looks on while the script plays, because the form and the warning are closed
    // again by its end. Its flags therefore only ever turn true, and formFaults keeps the first
    // fault found and is not overwritten by a later clean look.
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "account.txt", log, [&] {
        const AbstractRoot* root = AbstractRoot::Find();
        const AccountSettingPanel* open = root ? root->FindPanel<AccountSettingPanel>() : nullptr;
        if (open && !open->IsClosed()) {
            formSeen = true;
            if (formFaults.empty()) {
                formFaults = GuestFormFaults();
            }
        }
        warned = warned || (UiHelper::TopAlert() && TopMessage() == warning);
        makeAccountOnTheWay = makeAccountOnTheWay || MakeAccountDone();
    });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    EXPECT_TRUE(formSeen);
    EXPECT_EQ(formFaults, "");
    // Opening the screen completes MakeAccount only for a named account, so for this guest it must
    // stay open through the whole script.
    EXPECT_FALSE(makeAccountOnTheWay) << "opening the form sets no password";
    EXPECT_TRUE(warned);
    EXPECT_TRUE(WorldData::IsGuestAccount()) << WorldData::MyAccountName().value_or("");
    // Taken before the second save; the closing check asks for more calls than this, so the
    // script's own saves cannot satisfy it.
    const size_t saves = Calls(fixture, "save2.php");
    EXPECT_GE(saves, 1u) << "Later saved on the server";

    // A second save the same day: no warning.
    ASSERT_TRUE(Tap("UI Root(Clone)/AreaMainPanel(Clone)/BottomMenu/menu_support"));
    ASSERT_TRUE(fixture.RunUntil([] { return AbstractRoot::Find()->FindPanel<InfoMenuPanel>() != nullptr; }));
    // The save button binds its press at its first frame.
    fixture.Game().RunFrames(5);
    ASSERT_TRUE(Tap("UI Root(Clone)/InfoMenuPanel(Clone)/saveButton"));
    // The plain confirmation must be on top here. If the guest warning came up again, its
    // different text would let this wait run out.
    ASSERT_TRUE(WaitAlert(SystemText::ServerSaveConfirm));
    ASSERT_TRUE(Answer(SystemText::OK));
    ASSERT_TRUE(WaitAlert(SystemText::ServerSaveSuccess));
    EXPECT_GT(Calls(fixture, "save2.php"), saves);
}

TEST_F(AccountRoadTest, AGuestWhoNamesTheAccountCompletesMakeAccountAndIsNoGuestAfterwards)
{
    SCOPED_TRACE(testing::SeedAsRoad("arrival.txt"));
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    ASSERT_EQ(testing::PlayRoad(fixture, "arrival.txt", log), testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    // Serves only as the failure text, to show which name was taken for a named account.
    const std::string generated = WorldData::MyAccountName().value_or("");
    ASSERT_TRUE(WorldData::IsGuestAccount()) << generated;

    ASSERT_TRUE(Tap("UI Root(Clone)/AreaMainPanel(Clone)/BottomMenu/menu_setting"));
    ASSERT_TRUE(fixture.RunUntil([] { return AbstractRoot::Find()->FindPanel<ConfigPanel>() != nullptr; }));
    fixture.Game().RunFrames(5);
    ASSERT_TRUE(Tap("UI Root(Clone)/ConfigPanel(Clone)/AccountButton"));
    ASSERT_TRUE(fixture.RunUntil([] { return AbstractRoot::Find()->FindPanel<AccountSettingPanel>() != nullptr; }));
    fixture.Game().RunFrames(5);
    // The same look at the form as in the other test, now reached through the settings menu
    // instead of the script.
    EXPECT_EQ(GuestFormFaults(), "");
    EXPECT_FALSE(MakeAccountDone());

    // Looks the field up with Find, which does not see hidden objects, so typing into a field the
    // player cannot see fails the test. It is also false when the child has no input widget.
    const auto type = [](const char* child, const std::string& text) {
        engine::GameObject* o = engine::GameObject::Find(std::string(form) + "/" + child);
        auto* field = o ? o->GetComponent<engine::UIInput>() : nullptr;
        return field && field->Type(text);
    };
    ASSERT_TRUE(type("NameInputField", "Rowan_Hale"));
    ASSERT_TRUE(type("NewPasswordInputField", "keep-9"));
    ASSERT_TRUE(type("NewPasswordInputConfirmField", "keep-9"));
    ASSERT_TRUE(Tap(std::string(form) + "/DecisionButton"));
    // The panel changes the stored account and completes MakeAccount before it opens this alert,
    // so the checks below need no further waiting.
    ASSERT_TRUE(WaitAlert(SystemText::AccountInputFinished));
    EXPECT_TRUE(MakeAccountDone());
    EXPECT_EQ(WorldData::MyAccountName(), "Rowan_Hale");
    EXPECT_FALSE(WorldData::IsGuestAccount());
    const std::vector<devserver::DevAccount> accounts =
        fixture.Server().WithState([](devserver::DevServerState& s) { return s.Accounts(); });
    // One account means that the guest's own account was renamed and no second one was made beside
    // it. The assertion also guards the index below.
    ASSERT_EQ(accounts.size(), 1u);
    EXPECT_EQ(accounts[0].name, "Rowan_Hale");
    EXPECT_EQ(accounts[0].pass, "keep-9");

    // This alert's OK carries the close message, so answering it must take the whole form away and
    // not just the alert.
    ASSERT_TRUE(Answer(SystemText::OK));
    EXPECT_TRUE(fixture.RunUntil([] { return AbstractRoot::Find()->FindPanel<AccountSettingPanel>() == nullptr; }));
}

} // namespace
} // namespace kingdom::account_road_test
