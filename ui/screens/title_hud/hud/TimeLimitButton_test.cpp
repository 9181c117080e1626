// Tests of the auto-press countdown: the press 12 s after the last input, the shown seconds, restarts by touch, and its absence outside automatic play.
#include "ui/screens/title_hud/hud/TimeLimitButton.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/system/GameSystem.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneLoader.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/framework/controls/AtlasImageExt.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "testing/AreaRootFixture.h"
#include "testing/SoundProbe.h"
#include "world/registry/WorldData.h"

namespace kingdom::time_limit_button_test {
namespace {

// A player in a dungeon whose automatic exploration has finished: the countdown is valid.
class TimeLimitButtonTest : public testing::AreaRootFixture {
protected:
    // Sets up what isValid asks for in a dungeon: the player's Dungeon flag and a finished
    // automatic exploration. Input is reset here and again in TearDown because it is held
    // statically and would carry a touch from one test into the next.
    void SetUp() override
    {
        AreaRootFixture::SetUp();
        sound = std::make_unique<testing::SoundProbe>();
        WorldData::PlayerData()->setBasicFlags(static_cast<uint32_t>(AnimalData::animalFlags::Dungeon));
        GameSystem::Instance()->SetAutoExploreFinish(true);
        engine::Input::Reset();
    }
    void TearDown() override
    {
        engine::Input::Reset();
        // The probe was made after the base fixture was set up, so it is released before that is
        // taken down.
        sound.reset();
        AreaRootFixture::TearDown();
    }
    // The normal alert with one button; flagged to close by itself it keeps its countdown.
    engine::GameObject* MakeDialog(bool fourceAutoClose = true)
    {
        // The button's action counts presses in the fixture, so a test can tell one click from
        // none or several.
        return root->AddAlertPanel(AbstractRoot::AlertType::Normal, "Done",
                                   AlertPanel::ButtonParam("OK", [this] { ++presses; }, true, AtlasImage::None,
                                                           fourceAutoClose, true),
                                   std::nullopt, false);
    }
    std::string Shown(engine::GameObject* panel) const
    {
        engine::GameObject* count = panel->FindChild("Buttons/Button1/TimeLimit/Count");
        // "<gone>" keeps a removed countdown apart from one that exists but shows no number yet,
        // which gives an empty string.
        return count ? count->GetComponent<engine::UILabel>()->Text() : "<gone>";
    }

    std::unique_ptr<testing::SoundProbe> sound;
    int presses = 0;
};

TEST_F(TimeLimitButtonTest, PressesTwelveSecondsAfterTheLastInputShowingTenDownToOne)
{
    engine::GameObject* panel = MakeDialog();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->FindChild("Buttons/Button1/TimeLimit"), nullptr);
    // The overlay lies one above the button's widget and the label one above the overlay; the
    // width of 200 is copied from the button.
    EXPECT_EQ(panel->FindChild("Buttons/Button1/TimeLimit/Hover")->GetComponent<engine::UISprite>()->Depth(), 4);
    EXPECT_EQ(panel->FindChild("Buttons/Button1/TimeLimit/Hover")->GetComponent<engine::UISprite>()->Width(), 200);
    EXPECT_EQ(panel->FindChild("Buttons/Button1/TimeLimit/Count")->GetComponent<engine::UILabel>()->Depth(), 5);
    EXPECT_EQ(panel->FindChild("Buttons/Button1/Label")->GetComponent<engine::UILabel>()->Text(), "OK");

    Frames(8 * 2); // 2 s: 11 left
    EXPECT_EQ(Shown(panel), "") << "more than ten seconds left shows nothing";
    // Frames last 0.125 s, so 25 of them make 3.125 s and leave 9.875, which is cut to 9.
    Frames(8 * 1 + 1); // 9.875 left
    EXPECT_EQ(Shown(panel), "9");
    Frames(8 * 8); // 1.875 left
    EXPECT_EQ(Shown(panel), "1");
    EXPECT_EQ(presses, 0);
    // Now 97 frames, or 12.125 s, have passed; the 0.875 left is cut to 0 and clicks the button.
    Frames(8);
    EXPECT_EQ(presses, 1) << "pressed at 12 s";
    // Two more seconds would reveal a second click if the countdown had outlived the first.
    Frames(16);
    EXPECT_EQ(presses, 1) << "once";
    EXPECT_EQ(root->FindPanel<AlertPanel>(), nullptr) << "the press closed the alert";
}

TEST_F(TimeLimitButtonTest, ATouchRestartsButTheEndOfADoubleTapDoesNot)
{
    engine::GameObject* panel = MakeDialog();
    ASSERT_NE(panel, nullptr);
    auto* limit = panel->FindChild("Buttons/Button1/TimeLimit")->GetComponent<TimeLimitButton>();
    Frames(8 * 6);
    // 48 frames take 6 s from the 13.
    EXPECT_NEAR(limit->Wait(), 7.0f, 1e-3);

    struct Case {
        engine::TouchPhase phase;
        int32_t tapCount;
        bool restarts;
    };
    // The last case alone has both a tap count of 2 and the Ended phase, the pair that anyInput
    // leaves out. Touches are read at all because the test does not run as the PC platform, where
    // the mouse is asked instead.
    const Case cases[] = {{engine::TouchPhase::Began, 1, true}, {engine::TouchPhase::Ended, 1, true},
                          {engine::TouchPhase::Began, 2, true}, {engine::TouchPhase::Ended, 2, false}};
    for (const Case& c : cases) {
        // Phase times ten plus the tap count gives each case its own number in a failure message.
        SCOPED_TRACE(static_cast<int>(c.phase) * 10 + c.tapCount);
        // A second without input moves the countdown away from its start; otherwise a restart
        // could not be told from plain running on.
        Frames(8);
        const float before = limit->Wait();
        engine::Input::Touch touch;
        touch.phase = c.phase;
        touch.tapCount = c.tapCount;
        engine::Input::SetTouches({touch});
        Frames(1);
        // A touch left in place would go on restarting the countdown through the next case's
        // frames.
        engine::Input::SetTouches({});
        // The touch frame itself still costs 0.125 s. From 11.875 a restart gives 12.875, while
        // the end of a double tap gives 11.75.
        EXPECT_NEAR(limit->Wait(), c.restarts ? 13.0f - 0.125f : before - 0.125f, 1e-3);
    }
    EXPECT_EQ(presses, 0);
}

TEST_F(TimeLimitButtonTest, StandsStillWhileThePanelTakesNoInputAndGoesOutsideAutomaticPlay)
{
    engine::GameObject* panel = MakeDialog();
    ASSERT_NE(panel, nullptr);
    auto* limit = panel->FindChild("Buttons/Button1/TimeLimit")->GetComponent<TimeLimitButton>();
    Frames(8);
    // A disabled panel fails checkActive but not isValid, so the countdown stops and is kept.
    panel->GetComponent<AlertPanel>()->SetEnabled(false);
    const float wait = limit->Wait();
    // Twenty seconds are longer than the whole countdown, so a click would be certain if it still
    // ran.
    Frames(8 * 20);
    EXPECT_FLOAT_EQ(limit->Wait(), wait);
    EXPECT_FALSE(limit->enableFlag.Value());
    EXPECT_EQ(presses, 0);

    GameSystem::Instance()->SetAutoExploreFinish(false);
    // One frame is enough: Update checks validity first and destroys the object even though the
    // panel is still disabled.
    Frames(1);
    EXPECT_EQ(panel->FindChild("Buttons/Button1/TimeLimit"), nullptr) << "automatic play ended";
    EXPECT_EQ(presses, 0);

    engine::GameObject* other = MakeDialog();
    ASSERT_NE(other, nullptr);
    Frames(1);
    EXPECT_EQ(other->FindChild("Buttons/Button1/TimeLimit"), nullptr) << "made while the player plays by hand";

    // Automatic play is back on, so the missing countdown on the next dialog comes from the
    // button's flag and not from isValid.
    GameSystem::Instance()->SetAutoExploreFinish(true);
    engine::GameObject* plain = MakeDialog(false);
    ASSERT_NE(plain, nullptr);
    Frames(1);
    EXPECT_EQ(plain->FindChild("Buttons/Button1/TimeLimit"), nullptr) << "a button not flagged to close by itself";
}

} // namespace
} // namespace kingdom::time_limit_button_test
