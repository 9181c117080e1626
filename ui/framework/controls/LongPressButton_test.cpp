// Tests of the long-press button: the press call, the repeats in real time and what stops them.
#include "ui/framework/controls/LongPressButton.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"

namespace kingdom::long_press_button_test {
namespace {

// Counts the calls the button makes by name.
class PressSpy : public engine::Component {
public:
    // Sends the widget messages to a button and counts, through this spy on a second object, the
    // named calls that come back. The fixture sets an interval of 0.02 s, shorter than its frame
    // of 1/30 s, so a held button repeats once per frame. The tests stop game time, end a hold in
    // different ways, and take the target away.
    bool HandleMessage(std::string_view name, const std::any&) override
    {
        if (name == "Down") {
            ++presses;
            return true;
        }
        if (name == "Repeat") {
            ++repeats;
            return true;
        }
        return false;
    }
    int presses = 0;
    int repeats = 0;
};

class LongPressButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The time scale is static, so it is set here in case an earlier test stopped half-way and
        // left it at 0.
        engine::Time::SetTimeScale(1.0f);
        target = engine::GameObject::Create("Target");
        spy = target->AddComponent<PressSpy>();
        buttonObject = engine::GameObject::Create("Button");
        button = buttonObject->AddComponent<LongPressButton>();
        button->Initialize(target, "Down", "Repeat", 0.02f);
        runtime.Step(1.0f / 30.0f);
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            runtime.Step(1.0f / 30.0f);
        }
    }

    engine::Runtime runtime;
    engine::GameObject* target = nullptr;
    engine::GameObject* buttonObject = nullptr;
    PressSpy* spy = nullptr;
    LongPressButton* button = nullptr;
};

TEST_F(LongPressButtonTest, HeldOneSecondRepeatsAtMostOncePerFrameEvenWithTimeStopped)
{
    // With a scale of 0 game time stands still, so the repeats below can only come from the
    // real-time clock.
    engine::Time::SetTimeScale(0.0f);
    buttonObject->SendMessage("OnPress", true);
    EXPECT_TRUE(button->IsPress());
    EXPECT_EQ(spy->presses, 1);
    EXPECT_EQ(spy->repeats, 0);
    Frames(30);
    EXPECT_EQ(spy->presses, 1);
    // 30 frames of 1/30 s make one second, which holds 50 intervals of 0.02 s, but Update calls at
    // most once per frame: 30 repeats.
    EXPECT_EQ(spy->repeats, 30);
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(LongPressButtonTest, ReleaseDragOutHoverOutAndDisablingStopTheRepeats)
{
    const std::vector<std::function<void()>> stops{
        [this] { buttonObject->SendMessage("OnPress", false); },
        [this] { buttonObject->SendMessage("OnDragOut"); },
        [this] { buttonObject->SendMessage("OnHover", false); },
        [this] { button->SetEnabled(false); },
    };
    for (size_t i = 0; i < stops.size(); ++i) {
        SCOPED_TRACE(i);
        button->SetEnabled(true);
        buttonObject->SendMessage("OnPress", true);
        Frames(2);
        // The count after two held frames is the mark; five more frames after the stop must not
        // move it.
        const int repeats = spy->repeats;
        stops[i]();
        EXPECT_FALSE(button->IsPress());
        Frames(5);
        EXPECT_EQ(spy->repeats, repeats);
    }
}

TEST_F(LongPressButtonTest, WithoutTargetItStaysInert)
{
    button->Initialize(nullptr, "Down", "Repeat", 0.02f);
    buttonObject->SendMessage("OnPress", true);
    Frames(3);
    // The flag follows the finger, not the target, so it is set although no call goes out.
    EXPECT_TRUE(button->IsPress());
    EXPECT_EQ(spy->presses + spy->repeats, 0);
    // A target that is destroyed while held ends the calls as well.
    button->Initialize(target, "Down", "Repeat", 0.02f);
    buttonObject->SendMessage("OnPress", true);
    // The spy belongs to the destroyed object, so its counters are not read after this; the frames
    // only have to run through.
    engine::DestroyImmediate(target);
    Frames(3);
}

} // namespace
} // namespace kingdom::long_press_button_test
