// AbstractListCell: the tap handler.
#include "ui/framework/lists/AbstractListCell.h"

#include "platform/engine/MessageTable.h"

namespace kingdom {

// Turns the "OnClick" message into a call of the cell's virtual OnClick, so a derived cell can
// replace the sound; names the table lacks go on to AbstractWidget.
bool AbstractListCell::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<AbstractListCell> table{
        {"OnClick", [](AbstractListCell& c, const std::any&) { c.OnClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractWidget::HandleMessage(name, argument);
}

void AbstractListCell::OnClick() { playSE("se_node"); }

} // namespace kingdom
