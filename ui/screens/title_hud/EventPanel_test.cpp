// Tests of the event overlay's taps: a tap on its screen mask is reported once, never during its own fade.
#include "ui/screens/title_hud/EventPanel.h"

#include <gtest/gtest.h>

#include "testing/UiFixture.h"

namespace kingdom {
namespace {

class EventPanelTest : public testing::UiFixture {};

TEST_F(EventPanelTest, ATapIsReportedOnceAndNotWhileTheOverlayFades)
{
    engine::GameObject* opened = root->AddEventPanel();
    ASSERT_NE(opened, nullptr);
    EventPanel* panel = opened->GetComponent<EventPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->MaskCollider(), nullptr) << "a full-screen mask takes the taps";
    EXPECT_FALSE(panel->IsTap());
    EXPECT_TRUE(testing::UiHelper::TapObject(*panel->MaskCollider()));
    EXPECT_TRUE(panel->IsTap());
    EXPECT_FALSE(panel->IsTap()) << "asking clears the mark";

    panel->isFadeFlag = true;
    EXPECT_TRUE(panel->IsFadeWidget());
    testing::UiHelper::TapObject(*panel->MaskCollider());
    panel->isFadeFlag = false;
    EXPECT_FALSE(panel->IsTap()) << "a tap during the fade is lost";
}

} // namespace
} // namespace kingdom
