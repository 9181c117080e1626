// LogScroll: the unattended run of the log screens: scroll to the end (ten times faster while a finger is down), then wait before the page goes black.
#pragma once

namespace engine {
class UIScrollView;
}

namespace kingdom {

class LogScroll {
public:
    static constexpr float waitTimerMax = 10.0f;
    static constexpr float fadeDuration = 2.0f;
    static constexpr float pressFactor = 10.0f;

    // A page revealed: it scrolls only when its contents are taller than the view.
    void Start(engine::UIScrollView* view);
    // One frame; true once the wait at the end is over (the timer is then back at 0).
    bool Step(engine::UIScrollView* view, bool pressed, float deltaTime);

    bool isScroll = false;
    float ScrollSpeed = -0.1f;
    float waitTimer = 0.0f;
};

} // namespace kingdom
