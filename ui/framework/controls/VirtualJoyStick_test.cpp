// Tests of the on-screen stick: shown where the finger goes down, the knob held on the rim, the deflection.
#include "ui/framework/controls/VirtualJoyStick.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/engine/Camera.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UISprite.h"
#include "testing/UiFixture.h"
#include "ui/screens/UiComponents.h"

namespace kingdom::virtual_joy_stick_test {
namespace {

// Builds a stick with a base and knob from JSON, feeds it touch samples and checks the base's
// visibility, the knob's place and the deflection. ScreenOf converts a point in the base's space
// to screen pixels, the reverse of what TouchEvent does, so the drags can be written as multiples
// of the radius. It uses the base's current place, so it is called only after Began has moved the
// base.
class VirtualJoyStickTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        RegisterUiComponents();
        engine::GameObject* o = engine::SceneLoader::Create(nlohmann::ordered_json::parse(R"({
            "name": "Stick", "components": [{"type": "VirtualJoyStick",
                "fields": {"JoyStickBackGround": "Base", "JoyStickForeGround": "Base/Knob"}}],
            "children": [{"name": "Base", "components": [{"type": "UISprite", "fields": {"width": 200, "height": 200}}],
                "children": [{"name": "Knob", "components": [{"type": "UISprite"}]}]}]})"),
                                                             &root->GetGameObject());
        stick = o->GetComponent<VirtualJoyStick>();
        base = o->FindChild("Base");
    }
    // The screen point of a point in the base's local space.
    engine::Vector2 ScreenOf(const engine::Vector3& local) const
    {
        // Viewport coordinates run from 0 to 1 across the screen, so the screen size scales them
        // to pixels.
        const engine::Vector3 v = root->Camera()->WorldToViewportPoint(base->GetTransform().TransformPoint(local));
        return {v.x * static_cast<float>(engine::Screen::Width()), v.y * static_cast<float>(engine::Screen::Height())};
    }

    VirtualJoyStick* stick = nullptr;
    engine::GameObject* base = nullptr;
};

TEST_F(VirtualJoyStickTest, ATouchShowsTheBaseAndAFarDragStopsOnTheRim)
{
    EXPECT_FALSE(stick->IsActive());
    // The JSON gives the base a height of 200, hence a radius of 110.
    EXPECT_FLOAT_EQ(stick->MaxRadius(), 200 * 0.55f);
    const engine::Vector2 start{640, 360};
    stick->TouchEvent(start, engine::TouchPhase::Began);
    ASSERT_TRUE(stick->IsActive());
    // Base and knob were put on the same point, so there is no offset yet.
    EXPECT_FLOAT_EQ(stick->Position().x, 0.0f);
    EXPECT_FLOAT_EQ(stick->Position().y, 0.0f);

    // 3 * 110 = 330 lies beyond the rim, so the knob is pulled back to 110 and the deflection
    // becomes 1.
    stick->TouchEvent(ScreenOf({3 * stick->MaxRadius(), 0, 0}), engine::TouchPhase::Moved);
    EXPECT_NEAR(stick->Position().x, 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(stick->Position().y, 0.0f);
    EXPECT_FALSE(stick->IsMoving()); // the y component is exactly 0
    EXPECT_NEAR(base->FindChild("Knob")->GetTransform().LocalPosition().x, stick->MaxRadius(), 1e-3f);

    // The offset (-55, 55) is about 77.8 long, inside the radius of 110, so it is not shortened
    // and gives -0.5 and 0.5.
    stick->TouchEvent(ScreenOf({-0.5f * stick->MaxRadius(), 0.5f * stick->MaxRadius(), 0}), engine::TouchPhase::Moved);
    EXPECT_NEAR(stick->Position().x, -0.5f, 1e-3f);
    EXPECT_NEAR(stick->Position().y, 0.5f, 1e-3f);
    EXPECT_TRUE(stick->IsMoving());

    // Ended hides the base and clears the deflection, whatever point it carries.
    stick->TouchEvent(start, engine::TouchPhase::Ended);
    EXPECT_FALSE(stick->IsActive());
    EXPECT_FALSE(stick->IsMoving());
    EXPECT_FLOAT_EQ(stick->Position().x, 0.0f);
}

TEST_F(VirtualJoyStickTest, CalcRadianIsTheAngleFromOnePointToTheOther)
{
    // Straight up: the differences are x 0 and y 2, a quarter turn.
    EXPECT_FLOAT_EQ(VirtualJoyStick::calcRadian({1, 1}, {1, 3}), std::atan2(2.0f, 0.0f));
    // Straight left: half a turn, which a plain y / x could not tell from straight right.
    EXPECT_FLOAT_EQ(VirtualJoyStick::calcRadian({0, 0}, {-1, 0}), std::atan2(0.0f, -1.0f));
}

} // namespace
} // namespace kingdom::virtual_joy_stick_test
