// Screen: the size of the headless screen in pixels and the screen's sleep setting.
#pragma once

namespace engine {

class Screen {
public:
    // The sleep timeout values that are no number of seconds.
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;

    static constexpr int DefaultWidth = 1280;
    static constexpr int DefaultHeight = 720;

    static int Width() { return width; }
    static int Height() { return height; }
    // Sizes below 1 pixel are taken as 1.
    static void SetResolution(int newWidth, int newHeight);

    // NeverSleep keeps the screen lit; SystemSetting leaves it to the device.
    static int SleepTimeout() { return sleepTimeout; }
    static void SetSleepTimeout(int value) { sleepTimeout = value; }

    // Back to the default size and the system's sleep setting (a new runtime, tests).
    static void Reset();

private:
    static inline int width = DefaultWidth;
    static inline int height = DefaultHeight;
    static inline int sleepTimeout = SystemSetting;
};

} // namespace engine
