// LogScroll: the scrolling, end detection and wait of the log screens.
#include "ui/screens/characters/lists/LogScroll.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/widgets/UIScrollView.h"
#include "ui/framework/controls/LongPressButton.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/screens/title_hud/dialogs/FadePanel.h"

namespace kingdom {

// Runs a log page without input. Start decides once whether there is anything to scroll and clears
// the wait; Step, called once a frame, moves the view to its end and then counts the wait. The
// mask from AddPressMask supplies the pressed state given to Step.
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
        // A non-zero correction marks the end. This frame only stops the scroll; the wait starts
        // counting on the next.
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
    // Cleared so that another true needs a whole new wait.
    waitTimer = 0.0f;
    return true;
}

void LogScroll::AddPressMask(AbstractPanel& panel)
{
    panel.addMaskColliderClear(nullptr);
    if (engine::GameObject* mask = panel.MaskCollider()) {
        LongPressButton* press = mask->GetComponent<LongPressButton>();
        if (!press) {
            press = mask->AddComponent<LongPressButton>();
        }
        press->Initialize(nullptr, std::string(), std::string(), 0.0f);
    }
}

LongPressButton* LogScroll::PressButton(const AbstractPanel& panel)
{
    engine::GameObject* mask = panel.MaskCollider();
    return mask ? mask->GetComponent<LongPressButton>() : nullptr;
}

void LogScroll::fade_(FadePanel& fade, bool toBlack, std::function<void()> finish)
{
    if (toBlack) {
        // It is the black layer that fades in, so FadeIn hides the page.
        fade.FadeIn(std::move(finish), fadeDuration, 0.0f);
    } else {
        fade.FadeOut(std::move(finish), fadeDuration, 0.0f);
    }
}

} // namespace kingdom
