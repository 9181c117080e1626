// Tests of the account settings: the named account's form, the removal's password dialog and the monthly removal count.
#include "ui/screens/title_hud/title/AccountSettingPanel.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "core/util/DateTime.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/widgets/UIInput.h"
#include "testing/UiFixture.h"
#include "world/AchievementData.h"
#include "world/registry/WorldData.h"

namespace kingdom::account_setting_panel_test {
namespace {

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
    EXPECT_FALSE(panel->PasswordInputResult("typed", "stored"));
    EXPECT_EQ(TopMessage(), SystemTextExt::GetText(SystemText::AccountInputNewPasswordMismatch));

    engine::PlayerPrefs::SetString(AccountSettingPanel::keyRemoveDate, "2026-12");
    engine::PlayerPrefs::SetInt(AccountSettingPanel::keyRemoveCount, 11);
    EXPECT_FALSE(panel->PasswordInputResult("stored", "stored"));
    EXPECT_EQ(TopMessage(), SystemTextExt::GetText(SystemText::CannotRemoveAccountMsg));
}

// A named account's form: its name shown and fixed, the current password asked for under its
// caption; opening it sets no password, so MakeAccount stays open.
TEST_F(AccountSettingPanelTest, ANamedAccountsFormAsksForTheCurrentPasswordAndOpeningItCompletesNothing)
{
    WorldData::SaveAccount("alice", "secret", 0, std::nullopt, false, std::nullopt);
    WorldData::SetAchievement(std::make_shared<AchievementData>());
    engine::GameObject* object = root->AddAccountSettingPanel(nullptr);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->Name(), "PasswordSettingPanel(Clone)");
    EXPECT_FALSE(object->GetComponent<AccountSettingPanel>()->IsGuest());
    auto* name = object->FindChild("NameInputField")->GetComponent<engine::UIInput>();
    EXPECT_EQ(name->Value(), "alice");
    EXPECT_FALSE(name->IsInteractable());
    for (const char* shown : {"OldCaption", "OldPasswordInputField"}) {
        EXPECT_TRUE(object->FindChild(shown)->ActiveInHierarchy()) << shown;
    }
    EXPECT_FALSE(WorldData::Achievement()->IsCompleted(AchievementData::Kind::MakeAccount));
}

} // namespace
} // namespace kingdom::account_setting_panel_test
