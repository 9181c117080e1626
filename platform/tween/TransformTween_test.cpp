// Tests of object tweens: the two curves, a move and a rotation reaching their ends with one callback, and a kill without it.
#include "platform/tween/TransformTween.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"

namespace engine::transform_tween_test {
namespace {

// Checks the easing curves by value, then runs tweens inside a Runtime stepped by hand, so the
// time that passes is what the test hands to Step. The tweens sit as components on a created
// object, and their effect is read back from its transform. Callbacks report through locals
// captured by reference.
TEST(TransformTween, CurvesStartAtZeroEndAtOneAndBendTheirOwnWay)
{
    for (Ease ease : {Ease::Linear, Ease::InQuad, Ease::OutQuart, Ease::InOutSine}) {
        EXPECT_FLOAT_EQ(Evaluate(ease, 0.0f), 0.0f);
        EXPECT_FLOAT_EQ(Evaluate(ease, 1.0f), 1.0f);
        // Input past the end is held at 1, so a late frame cannot overshoot.
        EXPECT_FLOAT_EQ(Evaluate(ease, 2.0f), 1.0f);
    }
    EXPECT_FLOAT_EQ(Evaluate(Ease::InQuad, 0.5f), 0.25f);
    // 1 - 0.5^4 = 0.9375.
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuart, 0.5f), 0.9375f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutSine, 0.5f), 0.5f);
    // (1 - cos(pi / 4)) / 2 = 0.1464466.
    EXPECT_NEAR(Evaluate(Ease::InOutSine, 0.25f), 0.14644661f, 1e-6f);
}

TEST(TransformTween, AMoveAndARotationEndExactlyAndCallBackOnce)
{
    Runtime runtime;
    GameObject* o = GameObject::Create("Sitter");
    int moved = 0;
    int turned = 0;
    TransformTween::Move(*o, {4, 0, 0}, 1.0f, Ease::InQuad, [&] { ++moved; });
    const Quaternion target = Quaternion::Euler(0, 90, 0);
    TransformTween::Rotate(*o, target, 1.0f, Ease::OutQuart, [&] { ++turned; });
    // Half way, InQuad gives 0.25, so x is 4 * 0.25 = 1; OutQuart gives 0.9375, leaving 5.625 of
    // the 90 degrees.
    runtime.Step(0.5f);
    EXPECT_NEAR(o->GetTransform().Position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(Quaternion::Angle(o->GetTransform().Rotation(), target), 90.0f * (1 - 0.9375f), 0.05f);
    EXPECT_EQ(moved, 0);
    // Elapsed time reaches 1.1, past the duration; the extra step after it would expose a second
    // callback.
    runtime.Step(0.6f);
    runtime.Step(0.1f);
    EXPECT_EQ(o->GetTransform().Position(), (Vector3{4, 0, 0}));
    EXPECT_NEAR(Quaternion::Angle(o->GetTransform().Rotation(), target), 0.0f, 1e-3f);
    EXPECT_EQ(moved, 1);
    EXPECT_EQ(turned, 1);
    EXPECT_TRUE(o->GetComponents<TransformTween>().empty());
}

TEST(TransformTween, AKilledTweenStaysWhereItIsWithoutItsCallback)
{
    Runtime runtime;
    GameObject* o = GameObject::Create("Stopped");
    bool called = false;
    TransformTween::Move(*o, {0, 0, 2}, 1.0f, Ease::Linear, [&] { called = true; });
    runtime.Step(0.5f);
    TransformTween::KillAll(*o);
    runtime.Step(1.0f);
    EXPECT_NEAR(o->GetTransform().Position().z, 1.0f, 1e-4f);
    EXPECT_FALSE(called);
}

} // namespace
} // namespace engine::transform_tween_test
