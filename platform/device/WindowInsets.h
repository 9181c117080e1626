// The screen, its safe area and the status bar as the window reports them; fixed desktop values tests can set.
#pragma once

#include <optional>

#include "platform/device/DeviceResult.h"

namespace engine {

// Defaults: a 1080 x 2340 portrait screen whose safe area leaves 80 px for the status bar at the top
// and 60 px for the gesture bar at the bottom; not full screen.
class WindowInsets {
public:
    // A rectangle in pixels with y measured from the bottom of the screen.
    struct Rect {
        float x = 0;
        float y = 0;
        float width = 0;
        float height = 0;
    };
    // Bits of the window's layout flags and of the decor view's system-UI visibility that mean
    // full screen.
    static constexpr int FlagFullscreen = 1024;
    static constexpr int SystemUiFlagFullscreen = 4;

    static int ScreenWidth();
    static int ScreenHeight();
    static void SetScreenSize(int width, int height);
    static Rect SafeArea();
    static void SetSafeArea(Rect area);

    // The top of the root window insets of the status-bar type; nullopt while the decor view has no
    // root insets yet. Fails while AndroidBridge says so for AndroidCall::StatusBar (as do the two
    // reads below).
    static DeviceResult<std::optional<int>> StatusBarInset();
    static void SetStatusBarInset(std::optional<int> pixels);
    // The window's layout flags and the decor view's system-UI visibility bits.
    static DeviceResult<int> WindowFlags();
    static DeviceResult<int> SystemUiVisibility();
    static void SetWindowFlags(int flags);
    static void SetSystemUiVisibility(int flags);
    // The system dimension "status_bar_height" in pixels; 0 when the resource does not exist.
    static DeviceResult<int> StatusBarDimension();
    static void SetStatusBarDimension(int pixels);

    static void Reset();
};

} // namespace engine
