// PullDownBinding: what the order and the narrowing pull-downs share: entries placed once each, the initial choice, and picking.
#pragma once

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "ui/framework/lists/JoyPad.h"
#include "ui/framework/root/AbstractWidget.h"

namespace kingdom::PullDownBinding {

// Clears the pull-down and adds an entry for each allowed type not in placed yet (which
// remembers it); returns the initial type, or the first placed one when the initial is not placed.
template <class T, class Label, class Pick>
T Place(JoyPad::Popup& pulldown, std::span<const T> allowed, std::vector<T>& placed, T initType, Label label, Pick pick)
{
    pulldown.Clear();
    for (T type : allowed) {
        if (std::find(placed.begin(), placed.end(), type) != placed.end()) {
            continue;
        }
        placed.push_back(type);
        pulldown.Add({label(type), "", [pick, type] { pick(type); }});
    }
    if (!placed.empty() && std::find(placed.begin(), placed.end(), initType) == placed.end()) {
        return placed.front();
    }
    return initType;
}

// A pick: a new current type plays "se_input" once bound, then the screen refreshes.
template <class T>
void Pick(T type, T& current, bool initFlag, const std::function<void()>& reflesh)
{
    if (type == current) {
        return;
    }
    current = type;
    if (initFlag) {
        AbstractWidget::playSE("se_input");
    }
    if (reflesh) {
        auto action = reflesh;
        action();
    }
}

} // namespace kingdom::PullDownBinding
