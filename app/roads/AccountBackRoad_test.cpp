// Scenario: the account-name and account-back roads: a guest saves the kingdom on the server and then names the account, which completes Safekeeping; the game started again clears the device at the title and logs in with that name, the kingdom comes back from the server as the guest saved it, and the named account's screen completes Safekeeping, announced once however often the screen opens.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "app/UiHelper.h"
#include "core/resources/SystemTextExt.h"
#include "devserver/DevServerState.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/missions/AchievementGetPanel.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/title_hud/hud/AreaMainPanel.h"
#include "ui/screens/title_hud/title/AccountSettingPanel.h"
#include "world/AchievementData.h"
#include "world/registry/WorldData.h"

namespace kingdom::account_back_road_test {
namespace {

using Status = testing::ScriptPlayer::Status;

bool MakeAccountDone() { return WorldData::Achievement() && WorldData::Achievement()->IsCompleted(AchievementData::Kind::MakeAccount); }

// What one run of a road showed, frame by frame.
struct Watch {
    int screensOpened = 0;
    int safekeepingShown = 0;
    // MakeAccount as each account screen opened, and in the first frame of the field's HUD.
    std::vector<bool> doneAtScreen;
    std::optional<bool> doneAtHud;
    bool doneWhileGuest = false;
    bool storedAccountAsked = false;

    void AfterFrame()
    {
        const AbstractRoot* root = AbstractRoot::Find();
        const AccountSettingPanel* screen = root ? root->FindPanel<AccountSettingPanel>() : nullptr;
        const bool screenNow = screen && !screen->IsClosed();
        if (screenNow && !screenOpen) {
            ++screensOpened;
            doneAtScreen.push_back(MakeAccountDone());
        }
        screenOpen = screenNow;
        const bool safekeepingNow = SafekeepingShown(root);
        safekeepingShown += safekeepingNow && !safekeepingOpen ? 1 : 0;
        safekeepingOpen = safekeepingNow;
        if (!doneAtHud && root && root->FindPanel<AreaMainPanel>()) {
            doneAtHud = MakeAccountDone();
        }
        doneWhileGuest = doneWhileGuest || (WorldData::IsGuestAccount() && MakeAccountDone());
        const AlertPanel* alert = testing::UiHelper::TopAlert();
        storedAccountAsked = storedAccountAsked || (alert && alert->MessageText() ==
                                                                 SystemTextExt::GetText(SystemText::AccountInputLoginFromLocalAccountConfirm));
    }

private:
    // An achievement's announcement open whose title reads "Safekeeping".
    static bool SafekeepingShown(const AbstractRoot* root)
    {
        const AchievementGetPanel* panel = root ? root->FindPanel<AchievementGetPanel>() : nullptr;
        const engine::GameObject* title = panel && !panel->IsClosed() ? panel->GetGameObject().FindChild("Window/Title") : nullptr;
        const auto* label = title ? title->GetComponent<engine::UILabel>() : nullptr;
        return label && label->Text() == "Safekeeping";
    }

    bool screenOpen = false;
    bool safekeepingOpen = false;
};

size_t Calls(testing::ServerGameFixture& fixture, std::string_view script)
{
    size_t n = 0;
    for (const auto& call : fixture.Server().Received()) {
        n += call.script == script ? 1 : 0;
    }
    return n;
}

TEST(AccountBackRoadTest, TheNamedAccountsScreenCompletesSafekeepingOnAKingdomSavedByTheGuest)
{
    SCOPED_TRACE("seed " + std::to_string(testing::SeedAsRoad("account-name.txt")));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();

    // The guest saves on the server, then names the account: the name completes Safekeeping.
    std::vector<std::string> log;
    Watch naming;
    ASSERT_EQ(testing::PlayRoad(fixture, "account-name.txt", log, [&] { naming.AfterFrame(); }), Status::Done)
        << testing::RoadEnd(log);
    EXPECT_EQ(naming.doneAtScreen, std::vector<bool>{false}) << "the guest's screen completes nothing as it opens";
    EXPECT_FALSE(naming.doneWhileGuest);
    EXPECT_EQ(naming.safekeepingShown, 1);
    EXPECT_TRUE(MakeAccountDone());
    EXPECT_EQ(WorldData::MyAccountName(), "Rowan_02");
    EXPECT_GE(Calls(fixture, "save2.php"), 1u) << "the guest's kingdom went to the server";
    const std::vector<devserver::DevAccount> accounts =
        fixture.Server().WithState([](devserver::DevServerState& s) { return s.Accounts(); });
    ASSERT_EQ(accounts.size(), 1u);
    EXPECT_EQ(accounts[0].name, "Rowan_02");

    // Started again: the device cleared at the title logs in with the name and gets back the
    // kingdom that the server kept from the guest.
    ASSERT_TRUE(fixture.Restart());
    testing::SeedAsRoad("account-back.txt");
    log.clear();
    Watch back;
    ASSERT_EQ(testing::PlayRoad(fixture, "account-back.txt", log, [&] { back.AfterFrame(); }), Status::Done)
        << testing::RoadEnd(log);
    EXPECT_FALSE(back.storedAccountAsked) << "the cleared device held no account";
    ASSERT_TRUE(back.doneAtHud.has_value());
    EXPECT_FALSE(*back.doneAtHud) << "the server's kingdom was saved before the naming";
    EXPECT_EQ(back.doneAtScreen, (std::vector<bool>{true, true})) << "the named account's screen completes it as it opens";
    EXPECT_EQ(back.safekeepingShown, 1) << "completed once, announced once";
    EXPECT_TRUE(MakeAccountDone());
    EXPECT_EQ(WorldData::MyAccountName(), "Rowan_02");
    EXPECT_FALSE(WorldData::IsGuestAccount());
    EXPECT_EQ(fixture.Server().WithState([](devserver::DevServerState& s) { return s.Accounts().size(); }), 1u);
}

} // namespace
} // namespace kingdom::account_back_road_test
