// Tests of the save gauge: the percentage follows the save run truncated, the note only for server saves, and Finish slides once and closes.
#include "ui/screens/title_hud/dialogs/SaveGaugePanel.h"

#include <gtest/gtest.h>

#include "core/system/GameSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/tween/TransformTween.h"
#include "testing/SoundProbe.h"
#include "testing/UiFixture.h"

namespace kingdom::save_gauge_panel_test {
namespace {

// Checks the gauge by its label and state while the tests set the saving flag and step the frames
// by hand. SetUp() creates the game system that the panel polls, so it comes before a panel is
// opened. Percent() reads the panel stored in object, which a test has to set first.
class SaveGaugeTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        system.emplace();
    }
    std::string Percent() const { return object->FindChild("SavingLabel")->GetComponent<engine::UILabel>()->Text(); }
    std::optional<testing::SoundProbe> system; // the game-system object the gauge follows
    engine::GameObject* object = nullptr;
};

TEST_F(SaveGaugeTest, ShowsTheRunsProgressTruncated)
{
    object = root->AddSaveGaugePanel(true);
    ASSERT_NE(object, nullptr);
    auto* gauge = object->GetComponent<SaveGaugePanel>();
    EXPECT_TRUE(object->FindChild("MessagePanel")->ActiveSelf());
    GameSystem* gs = GameSystem::Instance();
    ASSERT_NE(gs, nullptr);
    // No save is running yet, but the first update still draws the zero.
    Frames(1);
    EXPECT_EQ(Percent(), "0%");
    EXPECT_EQ(gauge->State(), SaveGaugePanel::SavingState::None);
    gs->SetNowSaving(true);
    Frames(1);
    EXPECT_EQ(gauge->State(), SaveGaugePanel::SavingState::Saving);
    gs->SetNowSaving(false);
    // No frame runs between this call and the check, so Update() can't overwrite the drawn value.
    gauge->draw(0.999f);
    EXPECT_EQ(Percent(), "99%");

    engine::GameObject* local = root->AddSaveGaugePanel(false);
    EXPECT_FALSE(local->FindChild("MessagePanel")->ActiveSelf());
}

TEST_F(SaveGaugeTest, FinishTwiceSlidesOnceAndCloses)
{
    object = root->AddSaveGaugePanel(false);
    // Held as a Ref because the panel closes itself during the frames below.
    engine::Ref<SaveGaugePanel> gauge(object->GetComponent<SaveGaugePanel>());
    gauge->Finish();
    gauge->Finish();
    EXPECT_EQ(object->GetComponents<engine::TransformTween>().size(), 1u);
    EXPECT_EQ(gauge->State(), SaveGaugePanel::SavingState::Finishing);
    // Two frames make 0.25 seconds, short of the 0.4 second slide; three more bring it to 0.625,
    // past its end.
    Frames(2, 0.125f);
    EXPECT_FALSE(gauge->IsClosed());
    Frames(3, 0.125f);
    EXPECT_TRUE(!gauge || gauge->IsClosed()); // closed, and gone once the frame ended
}

} // namespace
} // namespace kingdom::save_gauge_panel_test
