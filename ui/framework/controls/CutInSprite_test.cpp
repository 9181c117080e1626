// Tests of the cut-in band: its start position, the linear slide by its width and the default duration.
#include "ui/framework/controls/CutInSprite.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/widgets/UISprite.h"

namespace kingdom::cut_in_sprite_test {
namespace {

// Drives a 200-pixel band through whole slides in both directions by stepping the runtime by hand.
// SetUp hands the sprite over directly, so no target path is involved, and each test gets its own
// runtime and band.
class CutInSpriteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::GameObject* o = engine::GameObject::Create("Band");
        sprite = o->AddComponent<engine::UISprite>();
        sprite->SetWidth(200);
        cutIn = o->AddComponent<CutInSprite>();
        cutIn->SetTarget(sprite);
    }
    // As a member it exists before SetUp creates objects in it, and it outlives the test body.
    engine::Runtime runtime;
    engine::UISprite* sprite = nullptr;
    CutInSprite* cutIn = nullptr;
};

TEST_F(CutInSpriteTest, ABandSlidesByItsWidthOverTheDuration)
{
    struct Case {
        CutInSprite::Type type;
        int startLeft, startRight, halfLeft, halfRight, endLeft, endRight;
    };
    // Both directions run on the same band, so the second case also checks that StartAnimation
    // resets the offsets and timer left by the first.
    for (const Case& c : {Case{CutInSprite::Type::Left, -200, 0, -100, 100, 0, 200},
                          Case{CutInSprite::Type::Right, 0, 200, -100, 100, -200, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        cutIn->StartAnimation(c.type, 1.0f);
        EXPECT_EQ(sprite->LeftAnchorOffset(), c.startLeft);
        EXPECT_EQ(sprite->RightAnchorOffset(), c.startRight);
        runtime.Step(0.5f);
        EXPECT_EQ(sprite->LeftAnchorOffset(), c.halfLeft);
        EXPECT_EQ(sprite->RightAnchorOffset(), c.halfRight);
        EXPECT_TRUE(cutIn->IsAnimation());
        // This brings the time to 1.25 s of a 1 s slide; the offsets must stop at the end position
        // and not overshoot by a quarter.
        runtime.Step(0.75f);
        EXPECT_EQ(sprite->LeftAnchorOffset(), c.endLeft);
        EXPECT_EQ(sprite->RightAnchorOffset(), c.endRight);
        EXPECT_FALSE(cutIn->IsAnimation());
    }
}

TEST_F(CutInSpriteTest, NoDurationTakesHalfASecondAndNoTargetDoesNothing)
{
    cutIn->StartAnimation(CutInSprite::Type::Left, 0.0f);
    EXPECT_FLOAT_EQ(cutIn->Duration(), 0.5f);
    // 0.25 s is half of the default 0.5 s, so the right offset has gone 100 of 200 pixels.
    runtime.Step(0.25f);
    EXPECT_EQ(sprite->RightAnchorOffset(), 100);

    cutIn->SetTarget(nullptr);
    CutInSprite* bare = engine::GameObject::Create("Bare")->AddComponent<CutInSprite>();
    // With neither a sprite nor a path, StartAnimation returns before it sets the running flag.
    bare->StartAnimation(CutInSprite::Type::Right, 1.0f);
    EXPECT_FALSE(bare->IsAnimation());
}

} // namespace
} // namespace kingdom::cut_in_sprite_test
