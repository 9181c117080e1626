// ShopSaleListPanel: binding the filter and sort, listing the sellable bag items and carrying out a sale.
#include "ui/screens/items_shops/shops/ShopSaleListPanel.h"

#include "core/resources/SystemTextExt.h"
#include "economy/ShopData.h"
#include "field/actors/Human.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIPopupList.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/items/ItemListCell.h"
#include "ui/screens/items_shops/items/ItemSelectList.h"
#include "ui/screens/items_shops/shops/ShopPanel.h"
#include "ui/screens/items_shops/shops/ShopSaleConfirmPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Lists the bag items on offer and carries a sale from the tapped cell to the changed bag.
// Enabling the page leads to Activated, which sets it up once and afterwards only refreshes it.
// getItemList supplies the items, SelectCell opens the confirmation, and its callback returns to
// confirmPanelSaleFinished, which sells and redraws. Two members guard this path: initFlag holds
// the list back until set-up, and confirmPanel blocks a second confirmation.
ShopPanel* ShopSaleListPanel::ParentPanel() const
{
    const engine::GameObject* up = GetGameObject().Parent();
    return up ? up->GetComponentInParent<ShopPanel>() : nullptr;
}

void ShopSaleListPanel::OnEnable()
{
    ItemPageListPanel::OnEnable();
    const ShopPanel* parent = ParentPanel();
    // Enabled before the shop is known, the page does nothing and activatedOnce stays false, so
    // the set-up is still due at a later activation.
    if (parent && parent->GetShopData()) {
        Activated();
    }
}

void ShopSaleListPanel::Activated()
{
    if (!activatedOnce) {
        activatedOnce = true;
        initialize();
        return;
    }
    RefleshCellList();
}

void ShopSaleListPanel::initialize()
{
    SetIsInitializedDepth(true);
    // The page's own filter and sort take the base list's pull-downs over.
    initializeTakingPullDowns(filterPull, sortPull);
    const engine::Ref<ShopSaleListPanel> self(this);
    ItemSelectList::PullDowns pulls;
    pulls.filterPull = filterPull.Get();
    pulls.filterTypes = Filter::ShopSaleFilterArray();
    pulls.filterInit = FilterType::All;
    pulls.sortPull = sortPull.Get();
    pulls.sortTypes = Sort::ShopSaleSortArray();
    pulls.sortInit = SortType::None;
    // Must be set before the cells are created below, because getItemList returns nothing while it
    // is false.
    initFlag = true;
    ItemSelectList::BindPullDowns(filter, sort, pulls, [self] {
        if (ShopSaleListPanel* p = self.Get()) {
            // A new filter can leave fewer pages than before, so the page position is cleared
            // before the cells are listed again.
            p->PageClear();
            p->RefleshCellList();
        }
    });
    setNoCellLabelText(SystemTextExt::Text(SystemText::ItemSelectListNoCell));
    createCellList();
    refleshScrollView();
}

void ShopSaleListPanel::RefleshCellList()
{
    if (initFlag) {
        ItemPageListPanel::RefleshCellList();
    }
}

std::optional<std::vector<ItemData>> ShopSaleListPanel::getItemList()
{
    if (!initFlag) {
        // No value means the page is not set up yet, which differs from an empty list, where no
        // item passes.
        return std::nullopt;
    }
    return ItemSelectList::BagList(
        [](const ItemData& item) { return item.Attribute() == ItemAttribute::Bag && !item.IsCharges(); }, filter, sort);
}

void ShopSaleListPanel::SelectCell(ItemListCell* cell)
{
    AbstractRoot* root = Root();
    if (confirmPanel || !cell || !root) {
        return;
    }
    engine::GameObject* object = root->AddPanel("ShopSaleConfirmPanel", true);
    auto* panel = object ? object->GetComponent<ShopSaleConfirmPanel>() : nullptr;
    // Leaves before confirmPanel is set, so a failed opening does not block later taps.
    if (!panel) {
        return;
    }
    confirmPanel = panel;
    const engine::Ref<ShopSaleListPanel> self(this);
    panel->Initialize(cell->Item(), [self](const ItemData& item) {
        if (ShopSaleListPanel* p = self.Get()) {
            p->confirmPanelSaleFinished(item);
        }
    });
    // A cancelled confirmation forgets itself too.
    panel->SetCloseDelegate([self] {
        if (ShopSaleListPanel* p = self.Get()) {
            p->confirmPanel = nullptr;
        }
    });
}

void ShopSaleListPanel::confirmPanelSaleFinished(const ItemData& item)
{
    HumanData* player = playerData();
    // A failed sale skips the sound, the hand update and the save, but still frees the page and
    // redraws it below. Selling 2 of 3 cloths at 5 leaves 1 and adds 10 money.
    if (player && ShopData::Sale(player, item)) {
        playSE("se_sell");
        if (Human* actor = player->HumanObject()) {
            actor->UpdateHandItem();
        }
        WorldData::SavePC(false, true);
    }
    confirmPanel = nullptr;
    if (ShopPanel* parent = ParentPanel()) {
        parent->RefleshMoneyLabel();
    }
    RefleshCellList();
}

} // namespace kingdom
