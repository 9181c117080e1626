// LogScroll: the scrolling, end detection and wait of the log screens.
#include "ui/screens/characters/LogScroll.h"

#include "platform/widgets/UIScrollView.h"

namespace kingdom {

// Scrolls a view to its end, then times a wait, one Step per frame; Start must come first on each
// page to choose scrolling and clear the timer.
void LogScroll::Start(engine::UIScrollView* view)
{
    isScroll = view && view->ShouldMoveVertically();
    waitTimer = 0.0f;
    if (view) {
        view->ResetPosition();
    }
}

bool LogScroll::Step(engine::UIScrollView* view, bool pressed, float deltaTime)
{
    if (isScroll && view) {
        // A vertical offset means the end was passed; the wait begins on the next frame.
        if (view->CalculateConstrainOffset().y != 0.0f) {
            isScroll = false;
        } else {
            view->Scroll(ScrollSpeed * deltaTime * (pressed ? pressFactor : 1.0f));
        }
        return false;
    }
    isScroll = false;
    waitTimer += deltaTime;
    if (waitTimer < waitTimerMax) {
        return false;
    }
    waitTimer = 0.0f;
    return true;
}

} // namespace kingdom
