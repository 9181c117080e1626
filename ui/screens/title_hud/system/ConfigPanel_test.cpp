// Tests of the configuration screen: when the configuration is written, the premium-only option, the vibration choice, the volume labels and the name plates.
#include "ui/screens/title_hud/system/ConfigPanel.h"

#include <filesystem>
#include <functional>
#include <unistd.h>

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "core/storage/FileSystem.h"
#include "core/system/AppSettings.h"
#include "core/system/GameSystem.h"
#include "platform/device/SystemInfo.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPopupList.h"
#include "platform/widgets/UISlider.h"
#include "platform/widgets/UIToggle.h"
#include "platform/widgets/UIWidget.h"
#include "server/features/PremiumData.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "ui/screens/UiComponents.h"
#include "ui/screens/title_hud/system/ConfigSettingsToggle.h"
#include "ui/screens/title_hud/title/AccountSettingPanel.h"

namespace kingdom::config_panel_test {
namespace {

// Drives the settings screen through its widgets on a small world and compares three places: the
// configuration in memory, the file on disk and what the widgets show. The persistent data path
// points at a folder made for the run and removed after each test, so a readable configuration
// file is itself the sign that the screen wrote one. A test that needs a certain device or stored
// choice sets it before calling Open, then acts on the widgets found by Part and closes the screen
// or inspects it.
class ConfigPanelTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        RegisterUiComponents();
        // The process id keeps test processes that run at the same time in separate folders. Tests
        // within one process reuse the name one after another, which is why TearDown has to delete
        // the folder.
        folder = std::filesystem::temp_directory_path() / ("kingdom_config_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        // Redirected before the settings are loaded and before the file system component exists,
        // so neither can pick up an earlier path.
        engine::Application::SetPersistentDataPath(folder.string());
        engine::PlayerPrefs::Reset();
        ASSERT_TRUE(AppSettings::Load(AppSettings::DefaultPath()));
        PremiumData::CleanCache();
        // Vibration counts as supported by default here; the test of a device without it switches
        // this off again before it opens the screen.
        engine::SystemInfo::SetSupportsVibration(true);
        holder = engine::GameObject::Create("GameSystem");
        files = holder->AddComponent<FileSystem>();
        holder->AddComponent<GameSystem>();
        // Gives the components just added their first frames; the instance asserted next must
        // exist before the small world is built.
        Frames(2);
        // A fatal failure in SetUp keeps GoogleTest from running the test body, which would
        // dereference this instance through Config().
        ASSERT_NE(GameSystem::Instance(), nullptr);
        testing::MakeSmallKingdom(5);
    }
    // Undoes process-wide state, since the next test shares the same statics. The game system
    // object goes first, while the data path and settings it was started with still stand, and the
    // folder goes after it.
    void TearDown() override
    {
        engine::DestroyImmediate(holder);
        engine::SystemInfo::SetSupportsVibration(false);
        AppSettings::Reset();
        engine::PlayerPrefs::Reset();
        engine::Application::Reset();
        // With an error code the removal reports a failure instead of throwing, so a folder that
        // cannot be deleted does not fail the test.
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
        UiFixture::TearDown();
    }
    // Opens the screen and lets one frame pass. The Ref turns null when its object is destroyed,
    // so the second check tells a screen that closed itself in that frame from one that was never
    // created. Callers get null in both cases and assert on it.
    ConfigPanel* Open()
    {
        const engine::Ref<engine::GameObject> object(root->AddConfigPanel("Settings", nullptr));
        EXPECT_TRUE(object);
        Frames(1);
        EXPECT_TRUE(object) << "the panel closed itself";
        return object ? object->GetComponent<ConfigPanel>() : nullptr;
    }
    // The path is relative to the screen's object and may go down several levels, as in
    // "vibration/vibrationEnableToggle". A missing object and a missing component both give null.
    template <class T>
    T* Part(ConfigPanel* panel, const char* path)
    {
        engine::GameObject* o = panel->GetGameObject().FindChild(path);
        return o ? o->GetComponent<T>() : nullptr;
    }
    // Reads from disk, not from memory: a changed option shows up in Config() at once, but here
    // only after the screen has written it.
    bool Written() { return LocalSaveData::ReadFile(*files) != nullptr; }
    // The live configuration that the widgets change. The reference is good only while the game
    // system exists, so it must not be kept past TearDown.
    LocalSaveData& Config() { return *GameSystem::Instance()->SaveDataInfo(); }

    std::filesystem::path folder;
    engine::GameObject* holder = nullptr;
    // Belongs to the holder object and goes with it in TearDown.
    FileSystem* files = nullptr;
};

TEST_F(ConfigPanelTest, ClosingUntouchedWritesNothingAndReleasesThePause)
{
    ConfigPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(WorldData::CheckPauseMode(WorldData::PauseMode::Config));
    // Filling the widgets from the stored values during opening must not count as a change, or
    // closing would write a file nobody asked for.
    EXPECT_FALSE(panel->ChangeFlag());
    panel->Close();
    Frames(2);
    EXPECT_FALSE(Written());
    EXPECT_FALSE(WorldData::CheckPauseMode(WorldData::PauseMode::Config));
}

TEST_F(ConfigPanelTest, OnlyAThreeWayOptionChangedIsWrittenOnClose)
{
    ConfigPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    auto* explore = Part<ConfigSettingsToggle>(panel, "ExploreAnimationToggle");
    ASSERT_NE(explore, nullptr);
    // The third button calls check(2), which stores mode 2, the value read back as Skip.
    explore->Check3ButtonClick();
    EXPECT_EQ(Config().ExploreAnimationMode(), LocalSaveData::AnimationMode::Skip);
    // The option keeps its own IsChanged mark and leaves the panel's flag alone. Closing therefore
    // has to consult the options as well as the flag, and the file asserted below proves that it
    // does.
    EXPECT_FALSE(panel->ChangeFlag());
    panel->Close();
    Frames(1);
    ASSERT_TRUE(Written());
    EXPECT_EQ(LocalSaveData::ReadFile(*files)->ExploreAnimationMode(), LocalSaveData::AnimationMode::Skip);
}

TEST_F(ConfigPanelTest, WithoutPremiumTheAutoExploreOptionIsDimmedOffAndUnpressable)
{
    ConfigPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    auto* option = Part<ConfigSettingsToggle>(panel, "AutoExploreVibrationToggle");
    ASSERT_NE(option, nullptr);
    EXPECT_FLOAT_EQ(option->GetGameObject().FindChild("Frame")->GetComponent<engine::UIWidget>()->Alpha(), 0.5f);
    // Every choice must be off, including the one that matches the stored mode, because an
    // unavailable option shows no mode at all.
    for (engine::UIToggle* check : option->Checks()) {
        ASSERT_NE(check, nullptr);
        EXPECT_FALSE(check->Value());
        EXPECT_FALSE(check->GetGameObject().GetComponent<engine::UIButton>()->IsEnabled());
    }
    // A real tap on the middle choice must find nothing to press, which checks the input path and
    // not just the button's state.
    EXPECT_FALSE(testing::UiHelper::TapObject(option->Checks()[1]->GetGameObject()));
    // The other options stay available, each its own radio group with its mode switched on.
    auto* battle = Part<ConfigSettingsToggle>(panel, "BattleAnimationToggle");
    EXPECT_FLOAT_EQ(battle->GetGameObject().FindChild("Frame")->GetComponent<engine::UIWidget>()->Alpha(), 1.0f);
    EXPECT_TRUE(battle->Checks()[0]->Value());
    // BattleAnimation has the value 1, so its group is 1 + 1 = 2.
    EXPECT_EQ(battle->Checks()[0]->Group(), 2);
}

TEST_F(ConfigPanelTest, WithoutVibrationTheChoiceIsDimmedAndOff)
{
    engine::SystemInfo::SetSupportsVibration(false);
    // Stored as on, so that the enable toggle found off below can only come from the missing
    // device support, not from the stored choice.
    Config().SetIsVibration(true);
    ConfigPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(Part<engine::UIWidget>(panel, "vibration")->Alpha(), 0.5f);
    EXPECT_FALSE(Part<engine::UIToggle>(panel, "vibration/vibrationEnableToggle")->Value());
    EXPECT_FALSE(Part<engine::UIToggle>(panel, "vibration/vibrationDisableToggle")->Value());
}

TEST_F(ConfigPanelTest, WithVibrationTheStoredChoiceIsOn)
{
    Config().SetIsVibration(false);
    ConfigPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(Part<engine::UIWidget>(panel, "vibration")->Alpha(), 1.0f);
    EXPECT_TRUE(Part<engine::UIToggle>(panel, "vibration/vibrationDisableToggle")->Value());
    // Switching the toggle is enough to reach the configuration; no button press or closing is
    // needed.
    Part<engine::UIToggle>(panel, "vibration/vibrationEnableToggle")->Set(true);
    EXPECT_TRUE(Config().IsVibration());
}

TEST_F(ConfigPanelTest, TheVolumeLabelShowsTheVolumeCutToAnInteger)
{
    // 0.567 × 100 is about 56.7, which is cut to 56 where rounding would give 57.
    EXPECT_EQ(ConfigPanel::VolumeText(0.567f), "56");
    EXPECT_EQ(ConfigPanel::VolumeText(1.0f), "100");
    EXPECT_EQ(ConfigPanel::VolumeText(0.0f), "0");
    ConfigPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    // One slide has to reach the label, the configuration and the change flag together.
    Part<engine::UISlider>(panel, "BGMVolumeSlider")->Slide(0.5f);
    EXPECT_EQ(Part<engine::UILabel>(panel, "BGMVolumeLabel")->Text(), "50");
    EXPECT_FLOAT_EQ(Config().VolumeBGM(), 0.5f);
    EXPECT_TRUE(panel->ChangeFlag());
    // Writes without waiting for Close and clears the flag, so the same change is not left
    // pending.
    panel->saveStartEvent();
    EXPECT_TRUE(Written()) << "a server save started here writes at once";
    EXPECT_FALSE(panel->ChangeFlag());
}

TEST_F(ConfigPanelTest, TheNamePlateChoiceIsStoredByItsCategory)
{
    ConfigPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    auto* pullDown = Part<engine::UIPopupList>(panel, "NamePlatePullDown");
    // One entry for each category from 0 to 6.
    ASSERT_EQ(pullDown->Items().size(), 7u);
    EXPECT_EQ(pullDown->Value(), std::optional<std::string>(ConfigPanel::ShowCategoryText(0)));
    EXPECT_FALSE(panel->ChangeFlag()) << "showing the stored choice is no change";
    // The list deals in texts while the configuration stores numbers, so the chosen text must be
    // turned back into its category, here 5.
    pullDown->SetValue(ConfigPanel::ShowCategoryText(5));
    EXPECT_EQ(Config().NamePlateCategory(), 5) << "OnlyPlayer";
    panel->Close();
    Frames(1);
    ASSERT_TRUE(Written());
    EXPECT_EQ(LocalSaveData::ReadFile(*files)->NamePlateCategory(), 5);
}

// The account screen, opened from the settings for a guest or from the support menu for a named
// account, closes by its own button and leaves the menu on top, taking taps again.
TEST_F(ConfigPanelTest, TheAccountScreenOpenedFromTheSettingsOrTheSupportMenuClosesBackToIt)
{
    // Each case holds a function and not a ready menu, because the menu must be opened inside the
    // loop, after that case's account has been saved.
    struct Case {
        const char* menu;
        const char* account;
        const char* screen;
        std::function<engine::GameObject*()> open;
    };
    const Case cases[] = {
        {"settings", "Guest12345", "AccountSettingPanel(Clone)", [this] { return root->AddConfigPanel("Settings", nullptr); }},
        {"support", "named", "PasswordSettingPanel(Clone)", [this] { return root->AddInfoMenuPanel(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menu);
        // The saved account name decides which screen the button opens: "Guest12345" leads to the
        // account setting screen, "named" to the password one.
        ASSERT_TRUE(WorldData::SaveAccount(c.account, "secret", 0, std::nullopt, false, std::nullopt));
        const engine::Ref<engine::GameObject> menu(c.open());
        ASSERT_TRUE(menu);
        Frames(1);
        engine::GameObject* accountButton = menu->FindChild("AccountButton");
        ASSERT_NE(accountButton, nullptr);
        ASSERT_TRUE(testing::UiHelper::TapObject(*accountButton));
        Frames(1);
        const engine::Ref<engine::GameObject> account(testing::UiHelper::TopPanel());
        // Both screens carry the AccountSettingPanel component, so only the object name checked
        // next tells them apart.
        ASSERT_TRUE(account && account->GetComponent<AccountSettingPanel>());
        EXPECT_EQ(account->Name(), c.screen);
        engine::GameObject* close = account->FindChild("CloseButton");
        ASSERT_NE(close, nullptr);
        ASSERT_TRUE(testing::UiHelper::TapObject(*close));
        Frames(1);
        EXPECT_FALSE(account) << "the account screen is gone";
        // The same menu object must be on top again, not a newly opened copy.
        EXPECT_EQ(testing::UiHelper::TopPanel(), menu.Get());
        engine::GameObject* menuClose = menu->FindChild("CloseButton");
        ASSERT_NE(menuClose, nullptr);
        // This tap succeeds only if the menu takes input again after the account screen has gone.
        ASSERT_TRUE(testing::UiHelper::TapObject(*menuClose));
        Frames(1);
        EXPECT_FALSE(menu);
    }
}

} // namespace
} // namespace kingdom::config_panel_test
