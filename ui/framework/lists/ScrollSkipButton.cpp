// ScrollSkipButton: the jumps and the buttons' enabled states by the grid's ends.
#include "ui/framework/lists/ScrollSkipButton.h"

#include "core/util/WidgetUtility.h"
#include "platform/widgets/UIButton.h"
#include "ui/framework/lists/LightweightGrid.h"

namespace kingdom {

// Moves a grid to either end or by steps of 5 or 20, and enables only the buttons that still have
// somewhere to go. Start gives each button a click handler that looks the grid up at click time,
// so SetGrid may come before or after Start and may swap the grid later. Update reads the grid's
// end state again on each call, and OnDestroy takes the handlers off.
void ScrollSkipButton::SetGrid(LightweightGrid* grid) { lightweightGrid = grid; }

void ScrollSkipButton::jump(int step)
{
    // The target is passed on without clamping: from index 3 a step of -5 asks for -2.
    if (LightweightGrid* grid = lightweightGrid.Get()) {
        grid->ResetScrollViewPosition(grid->Index() + step);
    }
}

void ScrollSkipButton::Start()
{
    // One missing button leaves all six without handlers, while Update and OnDestroy test each
    // button on its own.
    if (!topButton || !prev5Button || !prev20Button || !bottomButton || !next5Button || !next20Button) {
        return;
    }
    // The handlers hold a Ref and test it at each click instead of using a bare this pointer.
    engine::Ref<ScrollSkipButton> self(this);
    auto call = [self](auto action) {
        return [self, action] {
            if (ScrollSkipButton* s = self.Get()) {
                action(*s);
            }
        };
    };
    WidgetUtility::SetButtonEvent(topButton.Get(), call([](ScrollSkipButton& s) {
                                      if (LightweightGrid* g = s.lightweightGrid.Get()) {
                                          g->ResetScrollViewPosition(0);
                                      }
                                  }));
    WidgetUtility::SetButtonEvent(bottomButton.Get(), call([](ScrollSkipButton& s) {
                                      if (LightweightGrid* g = s.lightweightGrid.Get()) {
                                          g->ResetScrollViewPosition(g->Max());
                                      }
                                  }));
    WidgetUtility::SetButtonEvent(prev20Button.Get(), call([](ScrollSkipButton& s) { s.jump(-20); }));
    WidgetUtility::SetButtonEvent(prev5Button.Get(), call([](ScrollSkipButton& s) { s.jump(-5); }));
    WidgetUtility::SetButtonEvent(next5Button.Get(), call([](ScrollSkipButton& s) { s.jump(5); }));
    WidgetUtility::SetButtonEvent(next20Button.Get(), call([](ScrollSkipButton& s) { s.jump(20); }));
}

void ScrollSkipButton::Update()
{
    LightweightGrid* grid = lightweightGrid.Get();
    if (!grid) {
        return;
    }
    // A grid that cannot scroll disables both groups, whatever IsTop and IsBottom say.
    const bool still = grid->CanNotScroll();
    const bool up = !grid->IsTop() && !still;
    const bool down = !grid->IsBottom() && !still;
    for (auto* b : {topButton.Get(), prev5Button.Get(), prev20Button.Get()}) {
        if (b) {
            WidgetUtility::ButtonSetEnabled(b, up);
        }
    }
    for (auto* b : {bottomButton.Get(), next5Button.Get(), next20Button.Get()}) {
        if (b) {
            WidgetUtility::ButtonSetEnabled(b, down);
        }
    }
}

void ScrollSkipButton::OnDestroy()
{
    for (auto* b : {topButton.Get(), prev5Button.Get(), prev20Button.Get(), bottomButton.Get(), next5Button.Get(),
                    next20Button.Get()}) {
        if (b) {
            // This empties the button's whole click list, not just the handler that Start set.
            b->OnClick.clear();
        }
    }
}

} // namespace kingdom
