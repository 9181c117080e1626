// LogScroll: the unattended run of the log screens: scroll to the end (ten times faster while a finger is down), then wait before the page goes black.
#pragma once

#include <functional>

#include "platform/engine/Object.h"

namespace engine {
class UIScrollView;
}

namespace kingdom {

class AbstractPanel;
class FadePanel;
class LongPressButton;

class LogScroll {
public:
    static constexpr float waitTimerMax = 10.0f;
    static constexpr float fadeDuration = 2.0f;
    static constexpr float pressFactor = 10.0f;

    // A page revealed: it scrolls only when its contents are taller than the view.
    void Start(engine::UIScrollView* view);
    // One frame; true once the wait at the end is over (the timer is then back at 0).
    bool Step(engine::UIScrollView* view, bool pressed, float deltaTime);

    // The log panels' mask: clear, without a click handler, carrying a long-press detector whose
    // pressed state alone is read.
    static void AddPressMask(AbstractPanel& panel);
    static LongPressButton* PressButton(const AbstractPanel& panel);
    // Fades the layer in (to black) or out over fadeDuration, then calls finish on the owner while
    // it exists.
    template <class T>
    static void Fade(FadePanel& fade, bool toBlack, T* owner, void (T::*finish)())
    {
        const engine::Ref<T> self = owner;
        fade_(fade, toBlack, [self, finish] {
            if (T* p = self.Get()) {
                (p->*finish)();
            }
        });
    }

    bool isScroll = false;
    float ScrollSpeed = -0.1f;
    float waitTimer = 0.0f;

private:
    static void fade_(FadePanel& fade, bool toBlack, std::function<void()> finish);
};

} // namespace kingdom
