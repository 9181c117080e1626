// Tests of the common panel: the caller lays it out by widget names, the world waits while it is open, and a close is refused while the panel takes no buttons.
#include "ui/screens/title_hud/dialogs/CommonPanel.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "testing/SoundProbe.h"
#include "testing/UiFixture.h"
#include "ui/framework/lists/WidgetLayout.h"
#include "world/registry/WorldData.h"

namespace kingdom::common_panel_test {
namespace {

// Opens the panel through the root from the ItemGetPanel template and checks its named widgets,
// its hold on the world and its close. The sound probe tells one close from another, since the
// button closes with se_ok and a plain Close plays se_cancel.
class CommonPanelTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        sound.emplace();
    }
    std::optional<testing::SoundProbe> sound;
};

TEST_F(CommonPanelTest, TheCallerFillsTheNamedWidgetsAndTheCloseResumesTheWorld)
{
    // Both are filled by the callback, which runs inside the opener, so they can be checked as
    // soon as it returns.
    WidgetLayout::ViewModel* seen = nullptr;
    CommonPanel* opened = nullptr;
    engine::GameObject* object =
        root->AddCommonItemInformationPanel("ItemGetPanel", [&](CommonPanel* panel, WidgetLayout::ViewModel* layout) {
            opened = panel;
            seen = layout;
            layout->GetLabel("Information")->SetText("You got an apple.");
            layout->SetButton("Center", [panel] { panel->Close("se_ok"); }, "");
        });
    ASSERT_NE(object, nullptr);
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(opened, object->GetComponent<CommonPanel>());
    EXPECT_EQ(seen->Id, "ItemGet");
    EXPECT_NE(seen->GetTexture("Icon"), nullptr);
    EXPECT_NE(seen->GetLabel("Center.Label"), nullptr) << "a dot is part of the name";
    // Center is a button here, so asking for a label of that name finds nothing.
    EXPECT_EQ(seen->GetLabel("Center"), nullptr) << "names are looked up per table";
    EXPECT_TRUE(WorldData::CheckPauseMode(WorldData::PauseMode::Alert));

    engine::Ref<CommonPanel> panel(opened);
    // No frame runs after this, so the fade is still under way when Close is tried.
    panel->FadeOut(nullptr, 1.0f, 0.0f);
    panel->Close();
    EXPECT_FALSE(panel->IsClosed()) << "no close during a fade";
    EXPECT_TRUE(WorldData::CheckPauseMode(WorldData::PauseMode::Alert));
    // Ends the fade without running frames, so the click below is accepted.
    panel->ResetFade();

    seen->GetButton("Center")->Click();
    EXPECT_TRUE(panel->IsClosed());
    EXPECT_FALSE(WorldData::CheckPauseMode(WorldData::PauseMode::Alert));
    EXPECT_EQ(sound->Count("se_ok"), 1u);
    // Also shows that the refused close stayed silent, as it would have played se_cancel.
    EXPECT_EQ(sound->Count("se_cancel"), 0u);
}

TEST_F(CommonPanelTest, APanelDestroyedWithoutItsCloseLetsTheWorldRun)
{
    // A null callback is allowed: the panel opens and holds the world with nothing laid out.
    engine::GameObject* object = root->AddCommonItemInformationPanel("ItemGetPanel", nullptr);
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(WorldData::CheckPauseMode(WorldData::PauseMode::Alert));
    // Close is never called here, so only OnDestroy can release the hold.
    engine::DestroyImmediate(object);
    EXPECT_FALSE(WorldData::CheckPauseMode(WorldData::PauseMode::Alert));
    EXPECT_EQ(root->AddCommonItemInformationPanel("NoSuchPanel", nullptr), nullptr);
}

} // namespace
} // namespace kingdom::common_panel_test
