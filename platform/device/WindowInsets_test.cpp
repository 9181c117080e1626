// The default screen, safe area and status bar agree with each other; the inset reads can fail.
#include "platform/device/WindowInsets.h"

#include <gtest/gtest.h>

#include "platform/device/AndroidBridge.h"

namespace engine::window_insets_test {
namespace {

// Checks that the default values fit together as one screen, then that a missing inset and a
// failing call give different results.
TEST(WindowInsetsTest, DefaultsDescribeOnePlausibleScreen)
{
    WindowInsets::Reset();
    const auto area = WindowInsets::SafeArea();
    // The area's y counts from the bottom, so its upper edge is at height + y: 2340 - (2200 + 60)
    // = 80.
    const int top = WindowInsets::ScreenHeight() - static_cast<int>(area.height + area.y);
    ASSERT_TRUE(WindowInsets::StatusBarInset().value.has_value());
    EXPECT_EQ(top, *WindowInsets::StatusBarInset().value) << "the safe area's top gap is the status bar";
    EXPECT_EQ(WindowInsets::StatusBarDimension().value, *WindowInsets::StatusBarInset().value);
    EXPECT_EQ(static_cast<int>(area.width + area.x), WindowInsets::ScreenWidth());
    EXPECT_EQ(WindowInsets::WindowFlags().value & WindowInsets::FlagFullscreen, 0);
    EXPECT_EQ(WindowInsets::SystemUiVisibility().value & WindowInsets::SystemUiFlagFullscreen, 0);

    WindowInsets::SetStatusBarInset(std::nullopt);
    EXPECT_FALSE(WindowInsets::StatusBarInset().value.has_value()) << "no root insets yet";
    // The inset reads share this one bridge call, so a single failure reaches the dimension, the
    // inset and the flags alike.
    AndroidBridge::SetFailure(AndroidCall::StatusBar, "NoSuchMethodError");
    EXPECT_EQ(WindowInsets::StatusBarDimension().error, "NoSuchMethodError");
    EXPECT_TRUE(WindowInsets::StatusBarInset().Failed());
    EXPECT_TRUE(WindowInsets::WindowFlags().Failed());
    // Both resets are needed: the bridge holds the failure and WindowInsets the emptied inset, and
    // both would last into later tests.
    AndroidBridge::Reset();
    WindowInsets::Reset();
}

} // namespace
} // namespace engine::window_insets_test
