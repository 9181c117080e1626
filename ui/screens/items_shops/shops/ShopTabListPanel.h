// ShopTabListPanel: the base of the trade and paid-currency shop lists: their two tabs, the cells they list, the one buy confirmation open at a time and the shop guide.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "ui/framework/lists/AbstractListPanel.h"

namespace kingdom {

// The tabs are the toggles of the panel's ToggleController; "Tab1ButtonClick" and "Tab2ButtonClick"
// switch to them.
class ShopTabListPanel : public AbstractListPanel {
public:
    std::string_view TypeName() const override { return "ShopTabListPanel"; }
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // Shows the tab's toggle and plays the tab sound, building the rows again when refresh is set;
    // nothing for the tab already shown.
    void changeTab(int32_t tab, bool refresh);
    void Tab1ButtonClick() { changeTab(1, true); }
    void Tab2ButtonClick() { changeTab(2, true); }

    int32_t CurrentTab() const { return currentTab; }
    engine::GameObject* ConfirmPanel() const { return confirmPanel.Get(); }

protected:
    // The list's cells that carry a Cell, in listing order.
    template <class Cell>
    std::vector<Cell*> listCells() const
    {
        std::vector<Cell*> cells;
        for (int i = 0; i < CellCount(); ++i) {
            if (engine::GameObject* o = getCell(i)) {
                if (auto* cell = o->GetComponent<Cell>()) {
                    cells.push_back(cell);
                }
            }
        }
        return cells;
    }
    // The shop guide of that local-notice category, once the player has completed the quest that
    // opens the shop guides.
    void addShopGuidePanel(int32_t category);

    engine::Ref<engine::GameObject> confirmPanel;
    int32_t currentTab = 0;
};

} // namespace kingdom
