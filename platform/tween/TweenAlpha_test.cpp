// Tests of the alpha and scale tweens: the panel takes the alpha before a widget does, the scale plays both ways.
#include "platform/tween/TweenAlpha.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/tween/TweenScale.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIWidget.h"

namespace engine::tween_alpha_test {
namespace {

// Drives the concrete tweens in two ways: Sample applies a value at once without a frame, while
// the play calls need Runtime steps to advance the factor. Results are read from the component or
// transform that the tween writes to.
TEST(TweenAlpha, ThePanelTakesTheAlphaElseTheWidget)
{
    Runtime runtime;
    GameObject* o = GameObject::Create("Fade");
    auto* panel = o->AddComponent<UIPanel>();
    auto* widget = o->AddComponent<UIWidget>();
    auto* tween = o->AddComponent<TweenAlpha>();
    tween->From = 1.0f;
    tween->To = 0.0f;
    // 1 + (0 - 1) * 0.25 = 0.75 goes to the panel; the widget keeps its 1.
    tween->Sample(0.25f);
    EXPECT_FLOAT_EQ(panel->Alpha(), 0.75f);
    EXPECT_FLOAT_EQ(widget->Alpha(), 1.0f);

    GameObject* bare = GameObject::Create("Widget");
    auto* only = bare->AddComponent<UIWidget>();
    auto* other = bare->AddComponent<TweenAlpha>();
    other->From = 0.0f;
    other->To = 0.5f;
    other->Sample(1.0f);
    EXPECT_FLOAT_EQ(only->Alpha(), 0.5f);
}

TEST(TweenScale, PlaysForwardAndBack)
{
    Runtime runtime;
    GameObject* o = GameObject::Create("Pop");
    auto* tween = o->AddComponent<TweenScale>();
    tween->From = Vector3(1, 1, 1);
    tween->To = Vector3(2, 2, 2);
    tween->Duration = 0.5f;
    tween->PlayForward();
    runtime.Step(0.25f);
    EXPECT_FLOAT_EQ(o->GetTransform().LocalScale().x, 1.5f);
    // The factor would reach 0.5 + 0.5 / 0.5 = 1.5 and is clamped to 1, which also disables the
    // tween.
    runtime.Step(0.5f);
    EXPECT_FLOAT_EQ(o->GetTransform().LocalScale().x, 2.0f);
    // Enables the tween again and runs down from factor 1, without jumping.
    tween->PlayReverse();
    runtime.Step(1.0f);
    EXPECT_FLOAT_EQ(o->GetTransform().LocalScale().x, 1.0f);
}

} // namespace
} // namespace engine::tween_alpha_test
