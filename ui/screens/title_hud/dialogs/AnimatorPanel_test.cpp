// Tests of the animator panel: it stops at each numbered point until its callback resumes it, closes when the animation asks, and closes at once without an animation.
#include "ui/screens/title_hud/dialogs/AnimatorPanel.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/widgets/UISprite.h"
#include "testing/UiFixture.h"
#include "world/registry/WorldData.h"

namespace kingdom::animator_panel_test {
namespace {

// Runs the animator panel through the root's opener and checks its stops, its colour and its
// close. Open hands the panel two callbacks that only count and note the object they were given,
// so the animation stays paused until a test calls Resume itself. The counts live in a shared
// Seen, which the references calls, closed and reached point into; seen must stay declared before
// them, since members are initialised in that order.
class AnimatorPanelTest : public testing::UiFixture {
protected:
    // What the callbacks saw; shared, since panels left open close when the runtime goes.
    struct Seen {
        int calls[2] = {0, 0};
        int closed = 0;
        engine::GameObject* reached = nullptr;
    };
    // The shipped panel with two callbacks that count their calls and leave the panel paused.
    AnimatorPanel* Open(AnimatorPanel::AnimationType type)
    {
        std::vector<AnimatorPanel::Callback> callbacks;
        for (size_t i = 0; i < 2; ++i) {
            callbacks.emplace_back([s = seen, i](engine::GameObject* panel) {
                ++s->calls[i];
                s->reached = panel;
            });
        }
        engine::GameObject* object =
            root->AddAnimatorPanel(type, [s = seen] { ++s->closed; }, std::move(callbacks));
        return object ? object->GetComponent<AnimatorPanel>() : nullptr;
    }
    std::shared_ptr<Seen> seen = std::make_shared<Seen>();
    int (&calls)[2] = seen->calls;
    int& closed = seen->closed;
    engine::GameObject*& reached = seen->reached;
};

TEST_F(AnimatorPanelTest, EachPointWaitsForItsCallbackToResumeAndTheEndCloses)
{
    WorldData::EntryChangeCompanyEffect(nullptr);
    // The panel destroys itself at the end of the animation, so it is held by a Ref, which the
    // last check expects to be empty.
    engine::Ref<AnimatorPanel> panel(Open(AnimatorPanel::AnimationType::WhiteOut));
    ASSERT_TRUE(panel);
    EXPECT_FALSE(WorldData::IsChangeCompanyEffect());
    auto* animator = panel->GetGameObject().GetComponent<engine::Animator>();
    EXPECT_EQ(animator->Speed(), 0.0f) << "paused until its first frame";
    EXPECT_EQ(panel->GetGameObject().FindChild("Background")->GetComponent<engine::UISprite>()->Color(),
              engine::Color::White());

    // Eight frames of 0.1 s, 0.8 s in all, reach the first point but not the second.
    Frames(8, 0.1f);
    EXPECT_EQ(calls[0], 1);
    EXPECT_EQ(calls[1], 0);
    EXPECT_EQ(reached, &panel->GetGameObject());
    EXPECT_EQ(animator->Speed(), 0.0f) << "the animation stands still at the point";
    // Two more seconds pass at speed 0. The number stays 1 and is set again each frame, which must
    // not repeat the callback.
    Frames(20, 0.1f);
    EXPECT_EQ(calls[0], 1) << "the same number again runs nothing";
    EXPECT_EQ(calls[1], 0);

    panel->Resume();
    Frames(12, 0.1f);
    EXPECT_EQ(calls[0], 1);
    EXPECT_EQ(calls[1], 1);
    EXPECT_EQ(closed, 0);
    // Past the second point nothing stops the animation any more, and its CloseFlag closes the
    // panel within these two seconds.
    panel->Resume();
    Frames(20, 0.1f);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(panel);
}

// Initialize colours the plane during the opening, so no frame has to run before the check.
TEST_F(AnimatorPanelTest, BlackOutColoursThePlaneBlack)
{
    AnimatorPanel* panel = Open(AnimatorPanel::AnimationType::BlackOut);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetGameObject().FindChild("Background")->GetComponent<engine::UISprite>()->Color(),
              engine::Color::Black());
}

TEST_F(AnimatorPanelTest, WithoutAnAnimationThePanelClosesOnItsFirstFrameAndADestroyedOneClosesOnce)
{
    // Built by hand, without an Animator or a start state, so isValid() is false and Start closes
    // the panel in its first frame.
    engine::GameObject* bare = engine::GameObject::Create("AnimatorPanel", &root->GetGameObject());
    engine::Ref<AnimatorPanel> panel(bare->AddComponent<AnimatorPanel>());
    EXPECT_FALSE(panel->isValid());
    panel->Initialize(AnimatorPanel::AnimationType::WhiteOut, [s = seen] { ++s->closed; }, {});
    Frames(1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(panel);

    engine::Ref<AnimatorPanel> shipped(Open(AnimatorPanel::AnimationType::WhiteOut));
    ASSERT_TRUE(shipped);
    EXPECT_TRUE(shipped->isValid());
    // No frame has run since the opening, so the close can only come from OnDestroy; the count
    // goes from 1 to exactly 2.
    engine::DestroyImmediate(&shipped->GetGameObject());
    EXPECT_EQ(closed, 2) << "destruction closes it with its callback";
}

} // namespace
} // namespace kingdom::animator_panel_test
