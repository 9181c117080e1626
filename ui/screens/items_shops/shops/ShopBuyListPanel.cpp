// ShopBuyListPanel: building the buy page from the shop's offer, the owned counts and opening one purchase at a time.
#include "ui/screens/items_shops/shops/ShopBuyListPanel.h"

#include "economy/ShopData.h"
#include "platform/engine/GameObject.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/common/ItemUtility.h"
#include "ui/screens/items_shops/shops/ShopBuyListCell.h"
#include "ui/screens/items_shops/shops/ShopPanel.h"

namespace kingdom {

// Fills the buy page with cells from the shop screen's offer and runs one purchase dialog at a
// time. The first activation with shop data builds the list, and later ones only refresh owned
// counts. A tapped cell comes back through SelectCell, and the dialog's close callback unlocks the
// page and updates money and counts.
ShopPanel* ShopBuyListPanel::ParentPanel() const
{
    const engine::GameObject* up = GetGameObject().Parent();
    return up ? up->GetComponentInParent<ShopPanel>() : nullptr;
}

void ShopBuyListPanel::OnEnable()
{
    AbstractListPanel::OnEnable();
    const ShopPanel* parent = ParentPanel();
    // Without shop data the activation is skipped, so the one-time build in Activated is not spent
    // on an empty list.
    if (parent && parent->GetShopData()) {
        Activated();
    }
}

void ShopBuyListPanel::Activated()
{
    if (!activatedOnce) {
        activatedOnce = true;
        initialize();
        createCellList();
        refleshScrollView();
        return;
    }
    refleshHaveCounts();
}

void ShopBuyListPanel::initialize()
{
    SetIsInitializedDepth(true);
    AbstractListPanel::initialize();
}

void ShopBuyListPanel::createCellList()
{
    const ShopPanel* parent = ParentPanel();
    const ShopData* shop = parent ? parent->GetShopData().get() : nullptr;
    const HumanData* player = playerData();
    if (shop && shop->ListShop()) {
        for (const auto& row : *shop->ListShop()) {
            // Owned weapons and skills get no cell, while other articles stay listed however many
            // the player has.
            if (!row || (row->IsWeapon() && ShopData::IsHaveWeapon(player, row.get())) ||
                (row->IsSkill() && ShopData::IsHaveSkill(player, row.get()))) {
                continue;
            }
            engine::GameObject* object = createCell();
            if (auto* cell = object ? object->GetComponent<ShopBuyListCell>() : nullptr) {
                cell->Initialize(this, *row);
            }
        }
    }
    // Reached even without a shop or when every row was skipped, so the label also fits an empty
    // list.
    updateNoCellLabel();
}

std::vector<ShopBuyListCell*> ShopBuyListPanel::Cells() const
{
    std::vector<ShopBuyListCell*> cells;
    for (int i = 0; i < CellCount(); ++i) {
        if (engine::GameObject* o = getCell(i)) {
            if (auto* cell = o->GetComponent<ShopBuyListCell>()) {
                cells.push_back(cell);
            }
        }
    }
    return cells;
}

void ShopBuyListPanel::refleshHaveCounts()
{
    for (ShopBuyListCell* cell : Cells()) {
        cell->RefleshHaveCount();
    }
}

void ShopBuyListPanel::SelectCell(ShopBuyListCell* cell)
{
    AbstractRoot* root = Root();
    // A set confirmPanel blocks further taps until confirmPanelClosed clears it, so a double tap
    // opens one dialog.
    if (confirmPanel || !cell || !cell->Shop() || !root) {
        return;
    }
    // The callback holds a Ref instead of a bare this and checks it, because the page may be gone
    // when the dialog closes.
    const engine::Ref<ShopBuyListPanel> self(this);
    auto closed = [self] {
        if (ShopBuyListPanel* p = self.Get()) {
            p->confirmPanelClosed();
        }
    };
    confirmPanel = UiUtility::Item().IsPreview(cell->Shop())
                       ? root->AddShopBuyPreviewConfirmPanel(cell->Shop(), closed, nullptr)
                       : root->AddShopBuyConfirmPanel(cell->Shop(), closed, nullptr);
}

void ShopBuyListPanel::confirmPanelClosed()
{
    // SelectCell passes no buy callback, so money and counts are refreshed here on closing,
    // whether or not something was bought.
    confirmPanel = nullptr;
    if (ShopPanel* parent = ParentPanel()) {
        parent->RefleshMoneyLabel();
    }
    refleshHaveCounts();
}

} // namespace kingdom
