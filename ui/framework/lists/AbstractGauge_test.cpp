// Tests of the value gauge through both kinds: targets, clamps, the limit and the timed movement.
#include "ui/framework/lists/AbstractGauge.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/widgets/UISlider.h"
#include "platform/widgets/UISprite.h"
#include "ui/screens/title_hud/widgets/SliderGauge.h"
#include "ui/screens/title_hud/widgets/SpriteGauge.h"

namespace kingdom::abstract_gauge_test {
namespace {

// Drives the value gauge with hand-stepped frames and checks the drawn fraction after each
// setting. Slider() makes a gauge, Frames() advances the runtime by fixed steps, and the tests
// read Drawn() between the two. The default step of 0.125 s is exact in binary, so those tests can
// compare fractions for equality, while the 0.004 s steps need a tolerant comparison. GoogleTest
// builds a new fixture for each test, so the runtime and its time start afresh.
class GaugeTest : public ::testing::Test {
protected:
    SliderGauge* Slider()
    {
        engine::GameObject* o = engine::GameObject::Create("Slider");
        o->AddComponent<engine::UISlider>();
        return o->AddComponent<SliderGauge>();
    }
    void Frames(int n, float dt = 0.125f)
    {
        for (int i = 0; i < n; ++i) {
            runtime.Step(dt);
        }
    }
    engine::Runtime runtime;
};

TEST_F(GaugeTest, SettingsDrawAtOnceOrMoveAtHalfTheGaugeASecond)
{
    SliderGauge* gauge = Slider();
    EXPECT_EQ(gauge->NowValue(), -1.0f);
    gauge->SetValue(5, 10, false);
    EXPECT_EQ(gauge->Drawn(), 0.5f);
    gauge->SetValue(10, 10);
    EXPECT_TRUE(gauge->IsAnimation());
    // The gauge moves 0.5 a second, so the way from 0.5 to 1.0 takes 1 s: seven frames of 0.125 s
    // fall short and the eighth arrives.
    Frames(7); // 0.875 s
    EXPECT_LT(gauge->Drawn(), 1.0f);
    Frames(1);
    EXPECT_EQ(gauge->Drawn(), 1.0f);
    EXPECT_FALSE(gauge->IsAnimation());

    // A value above the maximum is stored as the maximum, so NowValue() gives 10 and not 15; a
    // negative value draws as empty.
    gauge->SetValue(15, 10, false);
    EXPECT_EQ(gauge->Drawn(), 1.0f);
    EXPECT_EQ(gauge->NowValue(), 10.0f);
    gauge->SetValue(-3, 10, false);
    EXPECT_EQ(gauge->Drawn(), 0.0f);
    gauge->Full(false);
    gauge->Empty(false);
    EXPECT_EQ(gauge->Drawn(), 0.0f); // no division by a zero maximum

    // The same setting again leaves a movement going.
    gauge->SetValue(5, 10, true);
    gauge->SetValue(5, 10, false);
    EXPECT_EQ(gauge->Drawn(), 0.0f);
    // Two frames are 0.25 s, and at 0.5 a second that draws 0.125.
    Frames(2);
    EXPECT_EQ(gauge->Drawn(), 0.125f);
}

TEST_F(GaugeTest, StepsComeAtLeastAHundredthOfASecondApart)
{
    SliderGauge* gauge = Slider();
    gauge->SetValue(0, 1, false);
    gauge->SetValue(1, 1);
    Frames(1, 0.004f);
    Frames(1, 0.004f);
    EXPECT_EQ(gauge->Drawn(), 0.0f); // 0.008 s gathered
    // The third frame brings the gathered time to 0.012 s, past the 0.01 s limit, and the whole of
    // it counts: 0.012 * 0.5 = 0.006.
    Frames(1, 0.004f);
    EXPECT_FLOAT_EQ(gauge->Drawn(), 0.006f); // one step of 0.012 s
}

TEST_F(GaugeTest, TheLimitIsClampedWhenReadAndScalesFull)
{
    SliderGauge* gauge = Slider();
    gauge->SetGaugeValueLimit(1.5f);
    gauge->Full(false);
    EXPECT_EQ(gauge->Drawn(), 1.0f);
    EXPECT_EQ(gauge->GaugeValueLimit(), 1.0f);

    engine::GameObject* o = engine::GameObject::Create("Sprite");
    auto* sprite = o->AddComponent<engine::UISprite>();
    auto* filled = o->AddComponent<SpriteGauge>();
    // The limit scales the target, so a full gauge of 1/1 fills the sprite to 0.5.
    filled->SetGaugeValueLimit(0.5f);
    filled->Full(false);
    EXPECT_EQ(sprite->FillAmount(), 0.5f);
    EXPECT_EQ(filled->Sprite(), sprite);

    // Without a UISprite on the object, setting the gauge changes nothing and the drawn fraction
    // reads 0.
    engine::GameObject* bare = engine::GameObject::Create("Bare");
    auto* spriteless = bare->AddComponent<SpriteGauge>();
    spriteless->Full(false);
    EXPECT_EQ(spriteless->Drawn(), 0.0f);
}

} // namespace
} // namespace kingdom::abstract_gauge_test
