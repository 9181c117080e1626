// The window and screen values behind the inset reads.
#include "platform/device/WindowInsets.h"

#include "platform/device/AndroidBridge.h"

namespace engine {

namespace {
// Keeps the screen and status bar values in one record for the whole process, changed by the
// setters and restored by Reset. Screen size and safe area are returned directly. The status bar,
// window flag and system UI reads pass through InsetsRead, where a failure set on AndroidBridge
// takes the place of the value.
struct InsetValues {
    int width = 1080;
    int height = 2340;
    // With y counted from the bottom, the area ends at 60 + 2200 = 2260, which leaves 2340 - 2260
    // = 80 pixels at the top. The two status bar values below have to match that gap.
    WindowInsets::Rect safeArea{0, 60, 1080, 2200};
    // An empty optional is a successful read without insets, which callers can tell apart from a
    // failed read.
    std::optional<int> statusInset = 80;
    int windowFlags = 0;
    int systemUi = 0;
    int statusDimension = 80;
};

InsetValues& currentInsets()
{
    static InsetValues values;
    return values;
}

// Asks for a failure on each read and leaves the stored value alone, so the value is back as soon
// as the failure is lifted.
template <class T>
DeviceResult<T> InsetsRead(const T& value)
{
    if (auto failure = AndroidBridge::Failure(AndroidCall::StatusBar)) {
        return DeviceResult<T>::Fail(*failure);
    }
    return DeviceResult<T>::Ok(value);
}
} // namespace

int WindowInsets::ScreenWidth() { return currentInsets().width; }
int WindowInsets::ScreenHeight() { return currentInsets().height; }
// Changes the size alone; a test that needs a consistent screen has to set the safe area as well.
void WindowInsets::SetScreenSize(int width, int height)
{
    currentInsets().width = width;
    currentInsets().height = height;
}
WindowInsets::Rect WindowInsets::SafeArea() { return currentInsets().safeArea; }
void WindowInsets::SetSafeArea(Rect area) { currentInsets().safeArea = area; }

DeviceResult<std::optional<int>> WindowInsets::StatusBarInset() { return InsetsRead(currentInsets().statusInset); }
void WindowInsets::SetStatusBarInset(std::optional<int> pixels) { currentInsets().statusInset = pixels; }
DeviceResult<int> WindowInsets::WindowFlags() { return InsetsRead(currentInsets().windowFlags); }
DeviceResult<int> WindowInsets::SystemUiVisibility() { return InsetsRead(currentInsets().systemUi); }
void WindowInsets::SetWindowFlags(int flags) { currentInsets().windowFlags = flags; }
void WindowInsets::SetSystemUiVisibility(int flags) { currentInsets().systemUi = flags; }
DeviceResult<int> WindowInsets::StatusBarDimension() { return InsetsRead(currentInsets().statusDimension); }
void WindowInsets::SetStatusBarDimension(int pixels) { currentInsets().statusDimension = pixels; }

void WindowInsets::Reset() { currentInsets() = InsetValues{}; }

} // namespace engine
