// Scenario: the account-close road: a new guest opens the account screen from the settings and from the support menu and closes it by its own button each time; the menu it came from is on top again, and nothing of the account screen stays open.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/title/AccountSettingPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom::account_close_road_test {
namespace {

// The name of the top stacked panel without its "(Clone)", empty with none.
std::string TopName()
{
    const AbstractRoot* root = AbstractRoot::Find();
    const std::vector<engine::GameObject*> stack = root ? root->StackObjects() : std::vector<engine::GameObject*>{};
    if (stack.empty() || !stack.back()) {
        return {};
    }
    const std::string& name = stack.back()->Name();
    return name.substr(0, name.find('('));
}

TEST(AccountCloseRoadTest, TheAccountScreenClosesBackToTheSettingsAndToTheSupportMenu)
{
    SCOPED_TRACE(testing::SeedAsRoad("account-close.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    // The panel on top in the first frame after each closing of the account screen.
    std::vector<std::string> topsAfterClose;
    bool open = false;
    std::optional<std::string> accountName;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "account-close.txt", log, [&] {
        const AbstractRoot* root = AbstractRoot::Find();
        const AccountSettingPanel* panel = root ? root->FindPanel<AccountSettingPanel>() : nullptr;
        const bool nowOpen = panel && !panel->IsClosed();
        if (!open && nowOpen) {
            accountName = WorldData::MyAccountName();
        }
        if (open && !nowOpen) {
            topsAfterClose.push_back(TopName());
        }
        open = nowOpen;
    });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    EXPECT_EQ(topsAfterClose, (std::vector<std::string>{"ConfigPanel", "InfoMenuPanel"}));
    EXPECT_EQ(WorldData::MyAccountName(), accountName) << "closing names no account";
    EXPECT_FALSE(WorldData::CheckPauseMode(WorldData::PauseMode::Config));
}

} // namespace
} // namespace kingdom::account_close_road_test
