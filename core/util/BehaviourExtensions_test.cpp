// Delayed actions: frame and time waits, actions of destroyed or deactivated components, and waits for animations.
#include "core/util/BehaviourExtensions.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/util/WaitForAnimation.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"

namespace kingdom::behaviour_extensions_test {
namespace {

using engine::GameObject;

// An empty component whose only job is to own the routines under test.
class Host : public engine::Component {
public:
    std::string_view TypeName() const override { return "Host"; }
};

// Each test gets its own runtime, which as a member already exists when SetUp creates the host.
class BehaviourExtensionsTest : public ::testing::Test {
protected:
    void SetUp() override { host = GameObject::Create("Host")->AddComponent<Host>(); }
    // The number of frames stepped before the action ran (0: it ran inside the call); -1 if never.
    int FramesUntil(const bool& ran, int maxFrames, float dt = 0.25f)
    {
        // The flag is read before each step, so an action that ran inside the call gives 0. It is
        // taken by reference because it changes during Step.
        for (int frame = 0; frame <= maxFrames; ++frame) {
            if (ran) {
                return frame;
            }
            runtime.Step(dt);
        }
        return -1;
    }
    engine::Runtime runtime;
    Host* host = nullptr;
};

TEST_F(BehaviourExtensionsTest, FrameWaitsRunInTheNthFrameAfterTheCall)
{
    // Both -1 and 0 expect 0, as neither count ever suspends the routine.
    for (int frames : {-1, 0, 1, 2, 3}) {
        bool ran = false;
        BehaviourExtensions::WaitFewFramesAndRun(host, frames, [&] { ran = true; });
        EXPECT_EQ(FramesUntil(ran, 10), std::max(frames, 0)) << frames;
    }
}

TEST_F(BehaviourExtensionsTest, TimeWaitsAddOneFrameSoEvenZeroWaitsTwoFrames)
{
    // A wait of 0.5 s takes two steps plus the extra frame, so 3; 1 s takes four plus one, so 5. A
    // wait of 0 still uses one frame before the extra one.
    struct Case {
        float seconds;
        int frames; // at 0.25 s a frame
    } cases[] = {{0.0f, 2}, {0.25f, 2}, {0.5f, 3}, {1.0f, 5}};
    for (const Case& c : cases) {
        bool ran = false;
        BehaviourExtensions::WaitFewSecondsAndRun(host, c.seconds, [&] { ran = true; });
        EXPECT_EQ(FramesUntil(ran, 10), c.frames) << c.seconds;
    }
}

TEST_F(BehaviourExtensionsTest, TheActionOfADestroyedOrDeactivatedComponentNeverRuns)
{
    bool ranDestroyed = false;
    BehaviourExtensions::WaitFewFramesAndRun(host, 2, [&] { ranDestroyed = true; });
    // One of the two frames has passed; the component is destroyed just before the step that would
    // have run the action.
    runtime.Step(0.25f);
    engine::Destroy(host);
    runtime.Step(0.25f);

    Host* other = GameObject::Create("Other")->AddComponent<Host>();
    bool ranDeactivated = false;
    BehaviourExtensions::WaitFewSecondsAndRun(other, 0.0f, [&] { ranDeactivated = true; });
    other->GetGameObject().SetActive(false);
    runtime.Step(0.25f);
    // Reactivating shows that the routine was dropped and not merely paused: five more steps are
    // well beyond the two frames it needed.
    other->GetGameObject().SetActive(true);
    for (int i = 0; i < 5; ++i) {
        runtime.Step(0.25f);
    }
    EXPECT_FALSE(ranDestroyed);
    EXPECT_FALSE(ranDeactivated);

    // An inactive or null component starts nothing; a null action is simply not run.
    bool ranInactive = false;
    other->GetGameObject().SetActive(false);
    // With a wait of 0 the action would run inside the call, so the flag can be checked without a
    // step.
    BehaviourExtensions::WaitFewFramesAndRun(other, 0, [&] { ranInactive = true; });
    BehaviourExtensions::WaitFewFramesAndRun(nullptr, 0, [&] { ranInactive = true; });
    EXPECT_FALSE(ranInactive);
    other->GetGameObject().SetActive(true);
    // nullptr becomes an empty std::function, and calling one throws; the step reaches the point
    // where the routine tests for it.
    BehaviourExtensions::WaitFewFramesAndRun(other, 1, nullptr);
    runtime.Step(0.25f);
}

// The three states cover the ways a state can go on: Idle loops, Wave hands over to Idle, and Bow
// has no successor and stays at its end.
class AnimationWaitTest : public BehaviourExtensionsTest {
protected:
    void SetUp() override
    {
        BehaviourExtensionsTest::SetUp();
        animator = GameObject::Create("Model")->AddComponent<engine::Animator>();
        animator->ReadFields(nlohmann::ordered_json::parse(R"({"layers": [
            {"name": "Base Layer", "states": [
                {"name": "Idle", "length": 1.0, "loop": true},
                {"name": "Wave", "length": 1.0, "next": "Idle"},
                {"name": "Bow", "length": 1.0}]}]})"));
    }
    engine::Animator* animator = nullptr;
};

TEST_F(AnimationWaitTest, AWaitEndsWhenTheStatePlayedThroughOnce)
{
    animator->Play("Bow");
    WaitForAnimation wait(animator, 0);
    EXPECT_EQ(wait.ExistStateHash(), engine::Animator::StringToHash("Base Layer.Bow"));
    animator->Advance(0.9f);
    EXPECT_TRUE(wait.KeepWaiting());
    animator->Advance(0.1f); // Bow holds its end, time 1
    EXPECT_FALSE(wait.KeepWaiting());

    // A looping state ends it after its first loop.
    animator->Play("Idle");
    WaitForAnimation loop(animator, 0);
    animator->Advance(0.75f);
    EXPECT_TRUE(loop.KeepWaiting());
    // 0.75 + 0.5 brings Idle to 1.25 of its lengths, past the end of the first loop.
    animator->Advance(0.5f);
    EXPECT_FALSE(loop.KeepWaiting());
}

TEST_F(AnimationWaitTest, AWaitEndsWhenAnotherStateStartsOrTheAnimatorIsGone)
{
    animator->Play("Bow");
    WaitForAnimation wait(animator, 0);
    animator->Advance(0.25f);
    // Bow is only a quarter through, so it is the change of state alone that ends the wait.
    animator->Play("Wave");
    EXPECT_FALSE(wait.KeepWaiting());

    WaitForAnimation onGone(animator, 0);
    // Checked while the animator still exists, so that the later false can only come from its
    // destruction.
    EXPECT_TRUE(onGone.KeepWaiting());
    engine::DestroyImmediate(&animator->GetGameObject());
    EXPECT_FALSE(onGone.KeepWaiting());
    EXPECT_FALSE(WaitForAnimation(nullptr, 0).KeepWaiting());
}

TEST_F(AnimationWaitTest, RunWhenAnimationEndsPlaysTheStateAndRunsOnceItHasEnded)
{
    bool ran = false;
    BehaviourExtensions::RunWhenAnimationEnds(host, animator, 0, engine::Animator::StringToHash("Wave"), [&] { ran = true; });
    // Play comes before the routine's first suspension, so the state has already changed when the
    // call returns.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Wave"));
    // Wave lasts 1 s and hands over to Idle: four frames of 0.25 s.
    EXPECT_EQ(FramesUntil(ran, 10), 4);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));

    // A routine awaits the wait directly, too; a change of state ends it early.
    ran = false;
    BehaviourExtensions::RunWhenAnimationEnds(host, animator, 0, engine::Animator::StringToHash("Bow"), [&] { ran = true; });
    // The first step takes the routine past its one-frame pause and onto the wait for Bow. After
    // two steps Bow is at 0.5 s of 1 s, so only the switch to Idle can let the action run in the
    // third.
    runtime.Step(0.25f);
    runtime.Step(0.25f);
    animator->Play("Idle");
    runtime.Step(0.25f);
    EXPECT_TRUE(ran);
}

} // namespace
} // namespace kingdom::behaviour_extensions_test
