// WeaponFusionItemSelectCell: the add button of a material row.
#include "ui/screens/items_shops/weapons/WeaponFusionItemSelectCell.h"

#include "platform/engine/MessageTable.h"
#include "ui/screens/items_shops/weapons/WeaponFusionItemSelectPanel.h"

namespace kingdom {

// Routes the row's add tap by message name, then plays the sound and hands this row to the
// material panel; a name that the table does not know goes on to ItemListCell.
bool WeaponFusionItemSelectCell::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<WeaponFusionItemSelectCell> table{
        {"AddButtonClick", [](WeaponFusionItemSelectCell& c, const std::any&) { c.AddButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || ItemListCell::HandleMessage(name, argument);
}

void WeaponFusionItemSelectCell::AddButtonClick()
{
    playSE("se_ok");
    // The cast gives null under another kind of list, and the tap then ends with the sound alone.
    if (auto* panel = dynamic_cast<WeaponFusionItemSelectPanel*>(ParentPanel())) {
        panel->AddButtonClick(this);
    }
}

} // namespace kingdom
