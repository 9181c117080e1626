// Tests of the slide-in banners: taps during the slide are ignored, the automatic close comes a second after the slide, one banner at a time, and the flash of the particle banner.
#include "ui/screens/title_hud/dialogs/SlideInEffectPanel.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/widgets/UISprite.h"
#include "testing/UiFixture.h"
#include "world/registry/WorldData.h"

namespace kingdom::slide_in_effect_panel_test {
namespace {

using Kind = AbstractRoot::SlideInEffectType;
using ParticleKind = AbstractRoot::SlideInParticleEffectType;

// Drives the slide-in banners through the root's factory methods and checks them by simulated
// frames, taps on the mask collider and the world's Effect pause. Time moves in frames of 0.125 s,
// so a test reaches the moment just before or after a slide's end by counting frames. The close
// callbacks count into local variables, and Paused tells whether a banner still holds the world.
class SlideInTest : public testing::UiFixture {
protected:
    bool Paused() const { return WorldData::CheckPauseMode(WorldData::PauseMode::Effect); }
};

TEST_F(SlideInTest, ATapDuringTheFirstSecondIsIgnoredAndOneAfterItCloses)
{
    int finished = 0;
    int closed = 0;
    engine::GameObject* object =
        root->AddSlideInEffectPanel(Kind::StageClear, [&finished] { ++finished; }, [&closed] { ++closed; });
    ASSERT_NE(object, nullptr);
    engine::Ref<SlideInEffectPanel> panel(object->GetComponent<SlideInEffectPanel>());
    EXPECT_TRUE(Paused());
    // Seven frames make 0.875 s, still inside the one-second slide; the two frames below bring the
    // time to 1.125 s, when the end of the slide has been reported.
    Frames(7);
    EXPECT_TRUE(testing::UiHelper::TapObject(*panel->MaskCollider()));
    EXPECT_FALSE(panel->IsClosed()) << "still sliding";
    EXPECT_EQ(finished, 0);
    Frames(2);
    EXPECT_EQ(finished, 1);
    Frames(20);
    EXPECT_FALSE(panel->IsClosed()) << "no automatic close unless asked";
    EXPECT_EQ(finished, 1) << "reported once";
    EXPECT_TRUE(testing::UiHelper::TapObject(*panel->MaskCollider()));
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Paused());
}

TEST_F(SlideInTest, AnAutomaticBannerClosesOneSecondAfterItsSlideAndResumesTheWorldOnce)
{
    struct Case {
        bool particles;
        float closesAfter;
    };
    // The close is due at slide time plus wait time: 1 + 1 = 2 s for the plain banner and 2 + 1 =
    // 3 s for the one with particles.
    for (const Case& c : {Case{false, 2.0f}, Case{true, 3.0f}}) {
        int closed = 0;
        engine::GameObject* object =
            c.particles ? root->AddSlideInParticleEffectPanel(ParticleKind::AreaClear, nullptr, [&closed] { ++closed; }, true)
                        : root->AddSlideInEffectPanel(Kind::BattleWin, nullptr, [&closed] { ++closed; }, true);
        ASSERT_NE(object, nullptr);
        // One frame short of the close: 2.0 / 0.125 - 1 = 15 frames, or 23 for the particle
        // banner. Two more frames step past the due moment.
        const int before = static_cast<int>(c.closesAfter / 0.125f) - 1;
        Frames(before);
        EXPECT_EQ(closed, 0) << c.particles;
        Frames(2);
        EXPECT_EQ(closed, 1) << c.particles;
        EXPECT_FALSE(Paused());
        // The test takes the Effect pause itself. The closed banner has already given its hold
        // back, so another close must leave this one standing; the resume below clears it for the
        // next case.
        WorldData::PauseAllAnimals(WorldData::PauseMode::Effect);
        root->CloseEffectPanel();
        EXPECT_TRUE(Paused()) << "closing again resumes nothing";
        WorldData::ResumeAllAnimals(WorldData::PauseMode::Effect);
    }
}

TEST_F(SlideInTest, ANewBannerClosesTheOneBefore)
{
    int firstClosed = 0;
    engine::GameObject* first = root->AddSlideInEffectPanel(Kind::Boost, nullptr, [&firstClosed] { ++firstClosed; });
    // The second banner is of the other class, which shows that both kinds share the one place.
    engine::GameObject* second = root->AddSlideInParticleEffectPanel(ParticleKind::WeaponLevelUp, nullptr);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(firstClosed, 1);
    engine::Ref<SlideInParticleEffectPanel> panel(second->GetComponent<SlideInParticleEffectPanel>());
    root->CloseEffectPanel();
    EXPECT_TRUE(panel->IsClosed());
}

TEST_F(SlideInTest, TheOrnamentStartsTheFlashWithItsBurstAndAFullFlashFadesOutAgain)
{
    engine::GameObject* object = root->AddSlideInParticleEffectPanel(ParticleKind::SkillLevelUp, nullptr);
    ASSERT_NE(object, nullptr);
    engine::Ref<SlideInParticleEffectPanel> panel(object->GetComponent<SlideInParticleEffectPanel>());
    auto* flash = object->FindChild("Flash")->GetComponent<engine::UISprite>();
    EXPECT_EQ(flash->Alpha(), 0.0f);
    EXPECT_EQ(panel->Particle(), nullptr);
    Frames(9); // the ornament's animation ends after 1 s
    ASSERT_NE(panel->Particle(), nullptr) << "the burst is made with the flash";
    engine::GameObject* burst = panel->Particle();
    bool white = false;
    // Full white lasts briefly before the fade out starts, so the alpha is looked at after each
    // frame, for at most eight frames.
    for (int i = 0; i < 8 && !white; ++i) {
        Frames(1);
        white = flash->Alpha() == 1.0f;
    }
    EXPECT_TRUE(white) << "full white";
    Frames(6);
    EXPECT_EQ(flash->Alpha(), 0.0f) << "and out again";
    EXPECT_EQ(panel->Particle(), burst) << "made once";

    // At least 20 frames, 2.5 s, have passed by the end of this step, which is beyond the
    // two-second slide, so the tap is accepted.
    Frames(4);
    EXPECT_FALSE(panel->IsAnimation());
    EXPECT_TRUE(testing::UiHelper::TapObject(*panel->MaskCollider()));
    EXPECT_TRUE(!panel || panel->IsClosed());
}

} // namespace
} // namespace kingdom::slide_in_effect_panel_test
