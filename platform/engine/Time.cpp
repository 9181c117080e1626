// Frame time as the runtime advances it.
#include "platform/engine/Time.h"

namespace engine {

void Time::Reset()
{
    deltaTime = 0;
    unscaledDeltaTime = 0;
    time = 0;
    unscaledTime = 0;
    levelLoadTime = 0;
    frameCount = 0;
    timeScale = 1.0f;
}

// With a scale of 0.5, a delta of 0.1 adds 0.05 to time and 0.1 to unscaledTime. A negative delta
// counts as 0 but still counts a frame.
void Time::Advance(float unscaledDelta)
{
    if (unscaledDelta < 0.0f) {
        unscaledDelta = 0.0f;
    }
    unscaledDeltaTime = unscaledDelta;
    deltaTime = unscaledDelta * timeScale;
    unscaledTime += unscaledDelta;
    time += deltaTime;
    ++frameCount;
}

} // namespace engine
