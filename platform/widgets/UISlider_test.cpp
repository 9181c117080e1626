// Sliders: the value stays within 0..1; a drag announces a change once, with the slider as Current(), and setting the value announces nothing.
#include "platform/widgets/UISlider.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"

namespace engine::ui_slider_test {
namespace {

TEST(UISliderTest, ADragAnnouncesOnlyAChangedValue)
{
    Runtime runtime;
    auto* slider = GameObject::Create("Slider")->AddComponent<UISlider>();
    std::vector<float> seen;
    slider->OnChange.emplace_back([&] {
        ASSERT_EQ(UISlider::Current(), slider);
        seen.push_back(slider->Value());
    });
    slider->SetValue(0.25f);
    EXPECT_TRUE(seen.empty()) << "setting is silent";
    slider->Slide(0.5f);
    slider->Slide(0.5f);
    slider->Slide(2.0f);
    slider->Slide(-1.0f);
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 1.0f, 0.0f}));
    EXPECT_EQ(UISlider::Current(), nullptr);
}

} // namespace
} // namespace engine::ui_slider_test
