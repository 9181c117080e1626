// Tests of the event overlay: taps, the hiding and restoring of the other panels, the message window and its face, the fades and the photo.
#include "ui/screens/title_hud/hud/EventPanel.h"

#include <gtest/gtest.h>

#include "core/system/GameSystem.h"
#include "events/staging/EventActor.h"
#include "platform/device/PhotoAlbum.h"
#include "platform/engine/Runtime.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UITexture.h"
#include "testing/SoundProbe.h"
#include "testing/UiFixture.h"
#include "ui/screens/characters/models/FaceIcon.h"
#include "ui/screens/title_hud/dialogs/FadePanel.h"

namespace kingdom::event_panel_test {
namespace {

// Opens the overlay on a test root and checks it through its child objects, its flags and the
// panels it hides. Open keeps the overlay's object, which Part and Fade search, so a test must
// open and assert the panel before using them. Fades are stepped with Frames, and taps go to the
// overlay's own mask. Several tests check a state both while a fade runs and after it, because
// taps and photos follow different rules under a cover that stands still.
class EventPanelTest : public testing::UiFixture {
protected:
    EventPanel* Open()
    {
        engine::GameObject* opened = root->AddEventPanel();
        object = opened;
        return opened ? opened->GetComponent<EventPanel>() : nullptr;
    }
    engine::GameObject* Part(const char* path) const { return object->FindChild(path); }
    FadePanel* Fade() const { return Part("FadePanel")->GetComponent<FadePanel>(); }
    engine::GameObject* object = nullptr;
};

TEST_F(EventPanelTest, ATapIsReportedOnceAndNotWhileTheOverlayFades)
{
    EventPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->MaskCollider(), nullptr) << "a full-screen mask takes the taps";
    EXPECT_FALSE(panel->IsTap());
    EXPECT_TRUE(testing::UiHelper::TapObject(*panel->MaskCollider()));
    EXPECT_TRUE(panel->IsTap());
    EXPECT_FALSE(panel->IsTap()) << "asking clears the mark";

    // Set by hand to test the tap rule without running a fade.
    panel->isFadeFlag = true;
    EXPECT_TRUE(panel->IsFadeWidget());
    testing::UiHelper::TapObject(*panel->MaskCollider());
    // Lowered before asking, so the false answer shows that the tap was dropped when it came and
    // not merely held back.
    panel->isFadeFlag = false;
    EXPECT_FALSE(panel->IsTap()) << "a tap during the fade is lost";
}

// The HUD at the bottom, a list and a save gauge above it: only the list goes, and a panel closed
// meanwhile is not brought back.
TEST_F(EventPanelTest, HidesThePanelsBetweenTheBottomAndItselfExceptTheSaveGauge)
{
    // Panels stack in the order they are added, so this one is the bottom one that stays. For the
    // others, what counts is the gauge's name and whether they are active.
    engine::GameObject* hud = root->AddPanel("TermsOfServicePanel", true);
    engine::GameObject* list = root->AddPanel("NoticeDetailsPanel", true);
    engine::GameObject* closed = root->AddPanel("WebPanel", true);
    engine::GameObject* gauge = root->AddPanel("SaveGaugePanel", true);
    engine::GameObject* inactive = root->AddPanel("ReportPanel", true);
    ASSERT_TRUE(hud && list && closed && gauge && inactive);
    // Done before the overlay opens, so it must neither be listed as hidden nor be shown at the
    // end.
    inactive->SetActive(false);

    EventPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(hud->ActiveSelf());
    EXPECT_FALSE(list->ActiveSelf());
    EXPECT_FALSE(closed->ActiveSelf());
    EXPECT_TRUE(gauge->ActiveSelf());
    // The closed panel was added after the list and lies above it, so it comes first.
    EXPECT_EQ(panel->HiddenPanels(), (std::vector<engine::GameObject*>{closed, list})) << "top down";

    const engine::Ref<engine::GameObject> closedRef(closed);
    // Destroyed while the overlay still refers to it. The frame lets the destruction take effect,
    // which the empty reference confirms before the overlay itself goes.
    engine::Destroy(closed);
    Frames(1);
    ASSERT_FALSE(closedRef);
    engine::Destroy(object);
    Frames(1);
    EXPECT_TRUE(list->ActiveSelf());
    EXPECT_FALSE(inactive->ActiveSelf()) << "what was inactive before stays so";
    EXPECT_TRUE(hud->ActiveSelf());
}

TEST_F(EventPanelTest, TheMessageWindowShowsOnlyWithAMessage)
{
    EventPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    auto* window = Part("MessagePanel")->GetComponent<engine::UIPanel>();
    // Initialize removes the message, so the window starts invisible. It is hidden by its alpha,
    // while the icon and the button are switched off as objects.
    EXPECT_EQ(window->Alpha(), 0.0f);
    EXPECT_FALSE(Part("MessagePanel/TapIcon")->ActiveSelf());
    EXPECT_FALSE(Part("PhotoButton")->ActiveSelf());

    panel->SetMessage("King", "Welcome to the kingdom.", nullptr);
    EXPECT_EQ(window->Alpha(), 1.0f);
    EXPECT_EQ(Part("MessagePanel/TitleLabel")->GetComponent<engine::UILabel>()->Text(), "King");
    EXPECT_EQ(Part("MessagePanel/MessageLabel")->GetComponent<engine::UILabel>()->Text(), "Welcome to the kingdom.");
    EXPECT_TRUE(Part("MessagePanel/TapIcon")->ActiveSelf());
    EXPECT_TRUE(Part("PhotoButton")->ActiveSelf());

    // Also empties the label, so no old line is left in the invisible window.
    panel->RemoveMessage();
    EXPECT_EQ(window->Alpha(), 0.0f);
    EXPECT_EQ(Part("MessagePanel/MessageLabel")->GetComponent<engine::UILabel>()->Text(), "");
    EXPECT_FALSE(Part("MessagePanel/TapIcon")->ActiveSelf());
    EXPECT_FALSE(Part("PhotoButton")->ActiveSelf());
}

// A line said by an actor asks the face icon for that actor's face; a line without one hides it.
TEST_F(EventPanelTest, ASpeakersLineAsksForTheFaceAndALineWithoutHidesIt)
{
    EventPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    FaceIcon* face = Part("MessagePanel/FaceIcon")->GetComponent<FaceIcon>();
    ASSERT_NE(face, nullptr);
    ASSERT_NE(face->Texture(), nullptr);
    EXPECT_FALSE(face->Texture()->Enabled()) << "no face before the first line";

    // A bare actor is enough, since only the identity of the ordered actor is compared.
    auto* speaker = engine::GameObject::Create("Actor00")->AddComponent<EventActor>();
    panel->SetMessage("Ann", "Good morning.", speaker);
    EXPECT_EQ(face->OrderActor(), speaker);

    face->Texture()->SetEnabled(true); // as after a picture arrived
    // An empty title with a message is still a line; it is the missing actor that removes the
    // face.
    panel->SetMessage("", "The night falls.", nullptr);
    EXPECT_EQ(face->OrderActor(), nullptr);
    EXPECT_FALSE(face->Texture()->Enabled());
}

TEST_F(EventPanelTest, AWhiteOutIgnoresTapsUntilCoveredAndRecoverClearsIt)
{
    EventPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(Part("FadePanel")->ActiveSelf()) << "the fade panel waits hidden";
    panel->WhiteOut();
    EXPECT_TRUE(panel->IsFadeWidget());
    EXPECT_TRUE(Part("FadePanel")->ActiveSelf());
    EXPECT_EQ(Fade()->GetMaskColliderColor(), engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    // Still inside the 1 s fade; with the 5 frames below it is over.
    Frames(4);
    testing::UiHelper::TapObject(*panel->MaskCollider());
    EXPECT_FALSE(panel->IsTap()) << "a tap during the white-out";
    Frames(5);
    EXPECT_FALSE(panel->IsFadeWidget());
    EXPECT_TRUE(Part("FadePanel")->ActiveSelf()) << "the colour stays";
    EXPECT_EQ(Fade()->Alpha(), 1.0f);
    // The colour still covers the scene, but the flag is down, so the tap counts.
    testing::UiHelper::TapObject(*panel->MaskCollider());
    EXPECT_TRUE(panel->IsTap());

    panel->RecoverFade(0.5f);
    EXPECT_TRUE(panel->IsFadeWidget());
    // Enough for the 0.5 s. Unlike the white-out, this fade ends with its object inactive.
    Frames(5);
    EXPECT_FALSE(panel->IsFadeWidget());
    EXPECT_FALSE(Part("FadePanel")->ActiveSelf());

    // The two-way fade leaves the flag alone and hides the panel after 3 s.
    panel->Fade(engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_FALSE(panel->IsFadeWidget());
    // Of the 3 s, these frames end before the last fade is done, and the 6 below pass its end.
    Frames(20);
    EXPECT_TRUE(Part("FadePanel")->ActiveSelf());
    Frames(6);
    EXPECT_FALSE(Part("FadePanel")->ActiveSelf());
}

TEST_F(EventPanelTest, APhotoDuringAFadeIsIgnoredElseItHidesTheButtonAndFlashesOnce)
{
    testing::SoundProbe system;
    engine::PhotoAlbum::SetAvailable(false); // nothing is written to disk
    EventPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    GameSystem* gs = GameSystem::Instance();
    ASSERT_NE(gs, nullptr);
    panel->SetMessage("", "Smile.", nullptr);

    panel->BlackOut();
    panel->PhotoButtonClick();
    EXPECT_FALSE(gs->IsWriteScreenShot()) << "no photo during a fade";
    // The black-out is finished and the flag is down, so the next refusal comes from the fade
    // panel that is still active.
    Frames(10);
    panel->PhotoButtonClick();
    EXPECT_FALSE(gs->IsWriteScreenShot()) << "nor while the cover stays";
    panel->RecoverFade(0.25f);
    Frames(4);
    // A precondition: the photo below is taken only once the cover is gone.
    ASSERT_FALSE(Part("FadePanel")->ActiveSelf());

    panel->PhotoButtonClick();
    EXPECT_TRUE(gs->IsWriteScreenShot());
    EXPECT_FALSE(Part("PhotoButton")->ActiveSelf());
    EXPECT_FALSE(Part("MessagePanel/TapIcon")->ActiveSelf());
    // No fade runs yet, so it is the pending photo that drops this tap.
    testing::UiHelper::TapObject(*panel->MaskCollider());
    EXPECT_FALSE(panel->IsTap()) << "taps wait for the photo";

    int flashes = 0;
    bool wasCovered = false;
    for (int i = 0; i < 40; ++i) {
        // A shorter step than elsewhere, since the flash lasts about 0.2 s and longer frames could
        // step over it. The 40 steps cover 2 s, long enough to catch a second flash.
        Frames(1, 0.05f);
        const bool covered = Part("FadePanel")->ActiveSelf();
        // Counts changes from uncovered to covered, not covered frames: off, on, on, off adds 1.
        flashes += covered && !wasCovered ? 1 : 0;
        wasCovered = covered;
    }
    EXPECT_EQ(flashes, 1);
    EXPECT_FALSE(panel->IsFadeWidget());
    EXPECT_TRUE(Part("PhotoButton")->ActiveSelf());
    EXPECT_TRUE(Part("MessagePanel/TapIcon")->ActiveSelf());
    // The album's setting is static and would carry over into later tests.
    engine::PhotoAlbum::Reset();
}

} // namespace
} // namespace kingdom::event_panel_test
