// Tests of the angel's message window: its pause, the message and the tap.
#include "ui/screens/life_town/talk/AngelPanel.h"

#include <gtest/gtest.h>

#include "platform/widgets/UILabel.h"
#include "testing/UiFixture.h"
#include "world/registry/WorldData.h"

namespace kingdom::angel_panel_test {
namespace {

// Opens the panel through the root and taps its mask to check how message, callback, closing and
// the DailyAngel pause work together. Open installs a callback that counts taps in the caller's
// integer, and TapScreen presses the mask collider. One case lets the panel take the pause itself,
// the other starts the pause beforehand.
class AngelPanelTest : public testing::UiFixture {
protected:
    AngelPanel* Open(const std::string& message, int* taps, bool closeOnTap)
    {
        // The callback captures the pointer, so the counter must live as long as the panel can
        // still be tapped.
        engine::GameObject* o = root->AddAngelPanel(message, [taps] { ++*taps; }, closeOnTap);
        return o ? o->GetComponent<AngelPanel>() : nullptr;
    }
    bool TapScreen(AngelPanel* panel) { return testing::UiHelper::TapObject(*panel->MaskCollider()); }
};

TEST_F(AngelPanelTest, ATapAnswersAndTheMessageCanBeReplaced)
{
    int taps = 0;
    AngelPanel* panel = Open("Good morning!", &taps, false);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(WorldData::IsDailyAngel());
    EXPECT_TRUE(panel->IsPauseStart());
    EXPECT_EQ(panel->Message(), "Good morning!");
    ASSERT_NE(panel->GetGameObject().FindChild("Message"), nullptr);
    EXPECT_EQ(panel->GetGameObject().FindChild("Message")->GetComponent<engine::UILabel>()->Text(), "Good morning!");
    // With closeOnTap false the tap only runs the callback, taking taps from 0 to 1.
    EXPECT_TRUE(TapScreen(panel));
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(panel->IsClosed()) << "the caller closes it";
    panel->SetMessage("Second");
    EXPECT_EQ(panel->Message(), "Second");
    panel->Close();
    EXPECT_FALSE(WorldData::IsDailyAngel()) << "the panel's own pause ends";
}

TEST_F(AngelPanelTest, AnOpenDayChangePauseIsLeftAlone)
{
    // Begun before the panel opens, so Initialize finds the pause running and does not claim it.
    WorldData::PauseAllAnimals(WorldData::PauseMode::DailyAngel);
    int taps = 0;
    AngelPanel* panel = Open("Hello", &taps, true);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->IsPauseStart());
    TapScreen(panel);
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(panel->IsClosed()) << "closes on a tap";
    EXPECT_TRUE(WorldData::IsDailyAngel()) << "not its pause";
    TapScreen(panel);
    EXPECT_EQ(taps, 1) << "the callback is gone";
    // The test began this pause, so the test has to end it.
    WorldData::ResumeAllAnimals(WorldData::PauseMode::DailyAngel);
}

} // namespace
} // namespace kingdom::angel_panel_test
