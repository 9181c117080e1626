// Text3LineListPanel: taking the list's parts, binding its rows and opening the panel.
#include "ui/screens/life_town/boards/Text3LineListPanel.h"

#include "core/resources/SystemTextExt.h"
#include "platform/widgets/UILabel.h"
#include "ui/framework/lists/LightweightGrid.h"
#include "ui/screens/title_hud/hud/FooterButton.h"

namespace kingdom {

// Connects a list panel to the grid, note and footer of its node, and opens it with a title and a
// closing button. bindParts binds the rows only when all three parts were found, and a null node
// leaves the panel's references as they were. open skips a missing grid or button, so the parts
// have to be taken before it.
void Text3LineListPanel::bindParts(Text3LineNodeList* node, Text3LineNodeList::RowLines lines,
                                   Text3LineNodeList::RowAct act)
{
    if (!node) {
        return;
    }
    lightweightGrid = node->LightweightGrid();
    microWindowLabel = node->MicroWindow();
    CloseButton = node->footerButton();
    if (hasParts()) {
        node->BindRows(this, std::move(lines), std::move(act));
    }
}

void Text3LineListPanel::open(const std::string& title, int rows)
{
    addCommonParts(title, true, true);
    initialize();
    if (LightweightGrid* grid = lightweightGrid.Get()) {
        grid->Set(rows, 0);
    }
    if (FooterButton* button = CloseButton.Get()) {
        // The event looks the panel up through the Ref at the click, so a click that finds no
        // panel does nothing.
        const engine::Ref<Text3LineListPanel> self(this);
        button->SetLabel(SystemTextExt::Text(SystemText::Close));
        button->SetButtonEvent(this, [self] {
            if (Text3LineListPanel* p = self.Get()) {
                p->CloseButtonClick();
            }
        });
    }
}

} // namespace kingdom
