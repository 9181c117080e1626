// ButtonDisableAfterClick: the click notification turns the button off for good.
#include "ui/framework/controls/ButtonDisableAfterClick.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UIButton.h"

namespace kingdom {

// Disables the button on its object when an "OnClick" message arrives. The table is built once and
// shared by all instances; a name it does not dispatch goes on to AbstractWidget.
bool ButtonDisableAfterClick::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<ButtonDisableAfterClick> table{
        {"OnClick", [](ButtonDisableAfterClick& b, const std::any&) { b.OnClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractWidget::HandleMessage(name, argument);
}

void ButtonDisableAfterClick::OnClick()
{
    // An object without a UIButton ignores the click.
    if (auto* button = GetGameObject().GetComponent<engine::UIButton>()) {
        button->SetIsEnabled(false);
    }
}

} // namespace kingdom
