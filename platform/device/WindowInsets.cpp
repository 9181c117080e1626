// The window and screen values behind the inset reads.
#include "platform/device/WindowInsets.h"

#include "platform/device/AndroidBridge.h"

namespace engine {

namespace {
struct Values {
    int width = 1080;
    int height = 2340;
    WindowInsets::Rect safeArea{0, 60, 1080, 2200};
    std::optional<int> statusInset = 80;
    int windowFlags = 0;
    int systemUi = 0;
    int statusDimension = 80;
};

Values& Current()
{
    static Values values;
    return values;
}

template <class T>
DeviceResult<T> Read(const T& value)
{
    if (auto failure = AndroidBridge::Failure(AndroidCall::StatusBar)) {
        return DeviceResult<T>::Fail(*failure);
    }
    return DeviceResult<T>::Ok(value);
}
} // namespace

int WindowInsets::ScreenWidth() { return Current().width; }
int WindowInsets::ScreenHeight() { return Current().height; }
void WindowInsets::SetScreenSize(int width, int height)
{
    Current().width = width;
    Current().height = height;
}
WindowInsets::Rect WindowInsets::SafeArea() { return Current().safeArea; }
void WindowInsets::SetSafeArea(Rect area) { Current().safeArea = area; }

DeviceResult<std::optional<int>> WindowInsets::StatusBarInset() { return Read(Current().statusInset); }
void WindowInsets::SetStatusBarInset(std::optional<int> pixels) { Current().statusInset = pixels; }
DeviceResult<int> WindowInsets::WindowFlags() { return Read(Current().windowFlags); }
DeviceResult<int> WindowInsets::SystemUiVisibility() { return Read(Current().systemUi); }
void WindowInsets::SetWindowFlags(int flags) { Current().windowFlags = flags; }
void WindowInsets::SetSystemUiVisibility(int flags) { Current().systemUi = flags; }
DeviceResult<int> WindowInsets::StatusBarDimension() { return Read(Current().statusDimension); }
void WindowInsets::SetStatusBarDimension(int pixels) { Current().statusDimension = pixels; }

void WindowInsets::Reset() { Current() = Values{}; }

} // namespace engine
