// Screen: resolution and sleep setting of the headless screen.
#include "platform/engine/Screen.h"

#include <algorithm>

namespace engine {

void Screen::SetResolution(int newWidth, int newHeight)
{
    width = std::max(newWidth, 1);
    height = std::max(newHeight, 1);
}

void Screen::Reset()
{
    width = DefaultWidth;
    height = DefaultHeight;
    sleepTimeout = SystemSetting;
}

} // namespace engine
