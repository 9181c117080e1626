// ShopBuyListPanel: the buy page of the shop screen: one cell per offered row (weapons and skills the player owns left out), each opening the buy confirmation.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "ui/framework/lists/AbstractListPanel.h"

namespace kingdom {

class ShopBuyListCell;
class ShopPanel;

class ShopBuyListPanel : public AbstractListPanel {
public:
    std::string_view TypeName() const override { return "ShopBuyListPanel"; }

    // The page became active: the first time (once the shop screen knows its shop) it builds its
    // cells, later it refreshes their owned counts.
    void Activated();
    // Opens the purchase (with a preview for clothes, accessories and furniture) unless one is open.
    void SelectCell(ShopBuyListCell* cell);
    void confirmPanelClosed();

    ShopPanel* ParentPanel() const;
    engine::GameObject* ConfirmPanel() const { return confirmPanel.Get(); }
    std::vector<ShopBuyListCell*> Cells() const;

protected:
    void OnEnable() override;
    void initialize() override;
    // The page lives inside the shop screen, which has its own mask.
    void addMaskCollider() override {}
    void createCellList() override;

private:
    void refleshHaveCounts();

    engine::Ref<engine::GameObject> confirmPanel;
    bool activatedOnce = false;
};

} // namespace kingdom
