// Animator states: play time, transitions at a state's end, hashes and names, playing by name or hash.
#include "platform/engine/Animator.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"

namespace engine::animator_test {
namespace {

// Each test gets a new animator with two layers. "Jump" exists on both, with different lengths, so
// that lookups can be checked for picking the right layer. "Face" names no default, and "Die" has
// no next state.
class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        animator = GameObject::Create("Model")->AddComponent<Animator>();
        animator->ReadFields(nlohmann::ordered_json::parse(R"({"layers": [
            {"name": "Base Layer", "default": "Idle", "states": [
                {"name": "Idle", "length": 2.0, "loop": true},
                {"name": "Jump", "length": 1.0, "next": "Land"},
                {"name": "Land", "length": 0.5, "next": "Idle"},
                {"name": "Die", "length": 1.0}]},
            {"name": "Face", "states": [{"name": "Smile", "length": 1.0}, {"name": "Jump", "length": 3.0}]}]})"));
    }
    // Constructed before SetUp runs, so it is in place when the object is created.
    Runtime runtime;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, LayersStartInTheirDefaultStateAndStatesCarryTheirHashes)
{
    ASSERT_EQ(animator->LayerCount(), 2);
    AnimatorStateInfo base = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(base.FullPathHash, Animator::StringToHash("Base Layer.Idle"));
    EXPECT_EQ(base.ShortNameHash, Animator::StringToHash("Idle"));
    EXPECT_TRUE(base.IsName("Idle"));
    EXPECT_TRUE(base.IsName("Base Layer.Idle"));
    // "Idle" is on "Base Layer", so the same state name under another layer's path must not match.
    EXPECT_FALSE(base.IsName("Face.Idle"));
    // Without a default the first state plays.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("Smile"));
    // A layer that does not exist reads as no state at all.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(5).FullPathHash, 0);
    // The hash of an empty name is 0, equal to the empty info's hashes, so only the explicit test
    // in IsName makes this false.
    EXPECT_FALSE(animator->GetCurrentAnimatorStateInfo(5).IsName(""));
}

TEST_F(AnimatorTest, PlayTimeCountsInPlaysAndALoopingStateKeepsCounting)
{
    // "Idle" lasts 2.0 seconds, so 0.5 seconds are 0.25 of a play. The 4.0 seconds that follow add
    // two full plays, and the count goes to 2.25 instead of wrapping.
    runtime.Step(0.5f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).NormalizedTime, 0.25f);
    animator->Advance(4.0f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).NormalizedTime, 2.25f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(AnimatorTest, AStateThatEndsHandsOverToItsNextStateWithTheTimeLeft)
{
    animator->Play("Jump");
    animator->Advance(0.75f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Jump"));
    animator->Advance(0.5f); // 0.25 s past the jump's end
    AnimatorStateInfo land = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(land.IsName("Land"));
    // The 0.25 seconds left over are half of the 0.5 that "Land" lasts.
    EXPECT_FLOAT_EQ(land.NormalizedTime, 0.5f);
    // Brings "Land" to exactly 1.0, which already counts as ended: "Idle" takes over at time 0
    // with nothing left to play.
    animator->Advance(0.25f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    // A state without a next one holds at its end, its time going past 1.
    animator->Play("Die");
    animator->Advance(1.5f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Die"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).NormalizedTime, 1.5f);
}

TEST_F(AnimatorTest, PlayFindsTheStateByNamePathOrHashOnTheRightLayer)
{
    // Layer -1 takes the first layer holding the state; a layer given plays there only.
    animator->Play("Jump");
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Jump"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("Smile"));
    // The same short name now goes to the second layer only, where the full path "Face.Jump"
    // confirms which of the two states plays.
    animator->Play("Jump", 1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("Face.Jump"));
    // The hash of a full path works like a name, here with layer -1 and a start halfway through
    // the state.
    animator->Play(Animator::StringToHash("Base Layer.Die"), -1, 0.5f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Die"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).NormalizedTime, 0.5f);

    // Collects the log output from here on, so the warning about the unknown state can be checked.
    // The state that was playing must stay.
    Debug::Capture capture;
    animator->Play("Fly");
    EXPECT_TRUE(capture.Contains(Debug::Level::Warning, "no state"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Die"));
}

TEST_F(AnimatorTest, ACrossFadeStartsTheStateAtOnceAndStaysInTransitionForItsFixedSeconds)
{
    animator->CrossFadeInFixedTime("Die", 0.25f, 0);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Die"));
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_FALSE(animator->IsInTransition(1));
    // After 0.2 of the 0.25 seconds, 0.05 are left. The next 0.1 would take the countdown below 0,
    // and it is held at 0, which ends the transition.
    animator->Advance(0.2f);
    EXPECT_TRUE(animator->IsInTransition(0)) << "fixed seconds, not a share of the state's length";
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).NormalizedTime, 0.2f, 1e-6f);
    animator->Advance(0.1f);
    EXPECT_FALSE(animator->IsInTransition(0));
    // Played at once, a state ends any fade; an unknown one changes nothing.
    animator->CrossFadeInFixedTime("Jump", 1.0f, 1);
    // Play clears the second layer's countdown although its full second is still to run.
    animator->Play("Smile", 1);
    EXPECT_FALSE(animator->IsInTransition(1));
    animator->CrossFadeInFixedTime("NoSuchState", 1.0f, 0);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Die"));
}

TEST_F(AnimatorTest, ADisabledAnimatorHoldsItsTime)
{
    animator->SetEnabled(false);
    // The frame step does not advance a disabled component, so the state stays at its start.
    runtime.Step(0.5f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).NormalizedTime, 0.0f);
}

TEST_F(AnimatorTest, ParametersKeepTheirValuesAndUnsetOnesReadAsZero)
{
    // Read before anything was set: an unknown name gives false and is not an error.
    EXPECT_FALSE(animator->GetBool("walking"));
    animator->SetBool("walking", true);
    animator->SetInteger("face", 13);
    animator->SetFloat("wounded", 0.25f);
    animator->SetTrigger("die");
    EXPECT_TRUE(animator->GetBool("walking"));
    EXPECT_EQ(animator->GetInteger("face"), 13);
    EXPECT_FLOAT_EQ(animator->GetFloat("wounded"), 0.25f);
    EXPECT_TRUE(animator->IsTriggerSet("die"));
    // Nothing has advanced the animator, so no state could have consumed the trigger; only the
    // reset clears it.
    animator->ResetTrigger("die");
    EXPECT_FALSE(animator->IsTriggerSet("die"));
    animator->SetBool("walking", false);
    EXPECT_FALSE(animator->GetBool("walking"));
}

// Curves step from key to key: nothing before the first key, the last key passed afterwards, again
// from the start of each play of a looping state and held at the end of one that does not loop.
TEST(AnimatorCurves, CurvesWriteTheirLastKeyToTheNamedComponentsWriters)
{
    // The keys of "Show" are given out of time order on purpose, to check that reading sorts them.
    // Its second curve names a component that has no writer, so its key at 0.0 must reach nobody.
    Runtime runtime;
    Animator* animator = GameObject::Create("Panel")->AddComponent<Animator>();
    animator->ReadFields(nlohmann::ordered_json::parse(R"({"layers": [{"name": "Base Layer", "states": [
        {"name": "Idle", "length": 1.0},
        {"name": "Show", "length": 2.0, "curves": [
            {"component": "Panel", "field": "Number", "keys": [[1.0, 2], [0.5, 1], [1.5, 0]]},
            {"component": "Other", "field": "Flag", "keys": [[0.0, 1]]}]},
        {"name": "Blink", "length": 1.0, "loop": true, "curves": [
            {"component": "Panel", "field": "Number", "keys": [[0.0, 0], [0.5, 7]]}]}]}]})"));
    std::vector<std::pair<std::string, float>> written;
    // The writer keeps a reference to the vector above, which therefore has to outlive every
    // advance of this animator.
    animator->AddFieldWriter("Panel", [&](std::string_view field, float value) { written.emplace_back(field, value); });

    animator->Play("Show");
    // Advancing by 0 evaluates the curves at 0 seconds. The earliest key for "Panel" is at 0.5, so
    // the writer is not called.
    animator->Advance(0.0f);
    EXPECT_TRUE(written.empty()) << "before the first key nothing is written";
    animator->Advance(0.75f);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written.back(), std::make_pair(std::string("Number"), 1.0f)) << "keys are read in time order";
    // Now at 1.25 seconds: the key at 1.0 has passed and the one at 1.5 has not, so the value is
    // 2.
    animator->Advance(0.5f);
    EXPECT_EQ(written.back().second, 2.0f);
    // The time runs to 6.25 seconds but is held at the length of 2.0 for the curves, where the key
    // at 1.5 with value 0 is the last one passed.
    animator->Advance(5.0f);
    EXPECT_EQ(written.back().second, 0.0f) << "a state that does not loop holds its end";

    animator->Play("Blink");
    // In its second play at 0.75, past the key at 0.5. The next advance reaches 2.25, which is
    // 0.25 into the third play and before that key again.
    animator->Advance(1.75f);
    EXPECT_EQ(written.back().second, 7.0f);
    animator->Advance(0.5f);
    EXPECT_EQ(written.back().second, 0.0f) << "a looping state starts its keys again";
    animator->SetSpeed(0.0f);
    const size_t count = written.size();
    animator->Advance(3.0f);
    // One curve with one writer makes one more call, although the step at speed 0 is 0 and the
    // value is unchanged.
    EXPECT_EQ(written.size(), count + 1) << "a paused animator writes where it stands";
    EXPECT_EQ(written.back().second, 0.0f);
}

// A trigger belongs to the animator, but a layer looks only at those its current state lists, so
// the same "hit" is consumed in "Idle" and left alone in "Away".
TEST(AnimatorTriggers, ASetTriggerMovesTheStateThatListensForItAndIsConsumed)
{
    Runtime runtime;
    auto* animator = GameObject::Create("Bird")->AddComponent<Animator>();
    animator->ReadFields(nlohmann::ordered_json::parse(R"({"layers": [{"name": "Base Layer", "states": [
        {"name": "Idle", "length": 1.0, "loop": true, "triggers": {"hit": "Away"}},
        {"name": "Away", "length": 0.5, "next": "Gone"},
        {"name": "Gone", "length": 1.0, "loop": true}]}]})"));
    animator->SetTrigger("miss");
    animator->Advance(0.1f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "nobody listens for miss";
    EXPECT_TRUE(animator->IsTriggerSet("miss")) << "kept until consumed";
    animator->SetTrigger("hit");
    // The trigger is followed before the time is played, so "Away" takes the full 0.1 seconds and
    // stands at 0.2 of its length of 0.5.
    animator->Advance(0.1f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Away"));
    EXPECT_FALSE(animator->IsTriggerSet("hit"));
    animator->SetTrigger("hit");
    // Takes "Away" from 0.2 to 1.2, so "Gone" starts with the remaining 0.1 seconds. This move
    // comes from the end of the state and leaves the trigger set.
    animator->Advance(0.5f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Gone")) << "Away does not listen";
    EXPECT_TRUE(animator->IsTriggerSet("hit"));
}

} // namespace
} // namespace engine::animator_test
