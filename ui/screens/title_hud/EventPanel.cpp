// EventPanel: the tap mark and the root's opener.
#include "ui/screens/title_hud/EventPanel.h"

#include "platform/engine/MessageTable.h"
#include "ui/framework/root/AbstractRoot.h"

namespace kingdom {

bool EventPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    // The table is static and shared by every EventPanel, so its handler takes the panel as an
    // argument and captures none.
    static const engine::MessageTable<EventPanel> table{
        {"ScreenButtonClick", [](EventPanel& p, const std::any&) { p.ScreenButtonClick(); }},
    };
    // A name missing from the table falls through to the base panel.
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

void EventPanel::Initialize() { initialize(); }

void EventPanel::addMaskCollider()
{
    // The mask's callback holds a Ref and tests it before use, not a bare this.
    const engine::Ref<EventPanel> self = this;
    addMaskColliderClear([self] {
        if (self) {
            self->ScreenButtonClick();
        }
    });
}

void EventPanel::ScreenButtonClick()
{
    if (!isFadeFlag) {
        isTap = true;
    }
}

bool EventPanel::IsTap()
{
    // The mark is a flag, not a count: three taps between two calls still give one true.
    const bool tapped = isTap;
    isTap = false;
    return tapped;
}

engine::GameObject* AbstractRoot::AddEventPanel() { return AddPlainPanel<EventPanel>("EventPanel"); }

} // namespace kingdom
