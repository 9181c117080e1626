// Tests of the advert panel: with no advert shown it closes on its first frame, once.
#include "ui/screens/title_hud/system/AdPanel.h"

#include <gtest/gtest.h>

#include "testing/UiFixture.h"

namespace kingdom::ad_panel_test {
namespace {

class AdPanelTest : public testing::UiFixture {};

TEST_F(AdPanelTest, ClosesOnItsFirstFrameWhenNoAdvertIsShown)
{
    for (AdPanel::Modes mode : {AdPanel::Modes::ListView, AdPanel::Modes::CutIn}) {
        engine::GameObject* object = engine::GameObject::Create("AdPanel");
        object->SetParent(&root->GetGameObject(), false);
        auto* panel = object->AddComponent<AdPanel>();
        int closed = 0;
        panel->Initialize(mode, [&closed] { ++closed; });
        EXPECT_EQ(panel->Mode(), mode);
        EXPECT_EQ(closed, 0);
        Frames(3);
        EXPECT_EQ(closed, 1);
    }
}

} // namespace
} // namespace kingdom::ad_panel_test
