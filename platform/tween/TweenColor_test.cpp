// Colour tweens: playing forward reaches the target colour on the widget, ends once and can play back.
#include "platform/tween/TweenColor.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/widgets/UISprite.h"

namespace engine::tween_color_test {
namespace {

// Plays colour tweens through Runtime steps and follows both the colour on the widget and the
// tween's own state. The finish handler counts into a local, which shows whether an end is
// reported again on later frames. The looping styles are checked through the factor alone, on an
// object given no widget.
TEST(TweenColorTest, PlaysToItsTargetOnTheWidgetThenStopsAndReportsOnce)
{
    Runtime runtime;
    GameObject* o = GameObject::Create("Button");
    auto* sprite = o->AddComponent<UISprite>();
    auto* tween = o->AddComponent<TweenColor>();
    tween->SetEnabled(false);
    tween->From = Color(0, 0, 0, 1);
    tween->To = Color(1, 0.5f, 0, 1);
    tween->Duration = 0.5f;
    int finished = 0;
    tween->OnFinished.emplace_back([&] { ++finished; });

    runtime.Step(0.25f); // disabled: nothing moves
    EXPECT_EQ(sprite->Color(), Color::White());
    tween->PlayForward();
    runtime.Step(0.25f);
    EXPECT_FLOAT_EQ(sprite->Color().r, 0.5f);
    EXPECT_FLOAT_EQ(sprite->Color().g, 0.25f);
    // The factor reaches 0.5 + 0.25 / 0.5 = 1, and reaching the end exactly is enough to finish.
    runtime.Step(0.25f);
    EXPECT_EQ(sprite->Color(), Color(1, 0.5f, 0, 1));
    EXPECT_FALSE(tween->Enabled());
    runtime.Step(0.25f);
    EXPECT_EQ(finished, 1);

    // Starts from factor 1, so one step of the whole duration lands on 0 and finishes a second
    // time.
    tween->PlayReverse();
    runtime.Step(0.5f);
    EXPECT_EQ(sprite->Color(), Color(0, 0, 0, 1));
    EXPECT_EQ(finished, 2);
}

TEST(TweenColorTest, LoopAndPingPongKeepPlayingWithinTheRange)
{
    Runtime runtime;
    auto* tween = GameObject::Create("Glow")->AddComponent<TweenColor>();
    tween->Duration = 1.0f;
    tween->PlayStyle = Tweener::Style::PingPong;
    tween->PlayForward();
    runtime.Step(0.75f);
    runtime.Step(0.5f); // past the end by 0.25: comes back
    EXPECT_FLOAT_EQ(tween->Factor(), 0.75f);
    EXPECT_EQ(tween->Direction(), -1);
    EXPECT_TRUE(tween->Enabled());

    tween->PlayStyle = Tweener::Style::Loop;
    // Turns the direction back to +1 but keeps the factor at 0.75.
    tween->PlayForward();
    runtime.Step(0.5f); // 0.75 + 0.5 wraps to 0.25
    EXPECT_FLOAT_EQ(tween->Factor(), 0.25f);
}

} // namespace
} // namespace engine::tween_color_test
