// ShopSaleListPanel: the sale page of the shop screen: the player's bag items in pages of 25 with a filter and a sort, each opening the sale confirmation.
#pragma once

#include <optional>
#include <vector>

#include "economy/ItemData.h"
#include "platform/engine/Object.h"
#include "ui/framework/lists/Filter.h"
#include "ui/framework/lists/Sort.h"
#include "ui/screens/items_shops/items/ItemPageListPanel.h"

namespace engine {
class UIPopupList;
} // namespace engine

namespace kingdom {

class ShopPanel;
class ShopSaleConfirmPanel;

class ShopSaleListPanel : public ItemPageListPanel {
public:
    std::string_view TypeName() const override { return "ShopSaleListPanel"; }

    // The page became active: the first time (once the shop screen knows its shop) it sets itself
    // up, later it refreshes its cells.
    void Activated();
    void RefleshCellList() override;
    // The bag items that may be offered (no paid-currency items) that pass the filter, sorted.
    std::optional<std::vector<ItemData>> getItemList() override;
    // Opens the sale confirmation of the cell's item unless one is open.
    void SelectCell(ItemListCell* cell) override;
    int cellLimit() const override { return 25; }
    // Sells what the confirmation chose; in every case the money and the list are shown again.
    void confirmPanelSaleFinished(const ItemData& item);

    ShopPanel* ParentPanel() const;
    ShopSaleConfirmPanel* ConfirmPanel() const { return confirmPanel.Get(); }
    const Filter& FilterControl() const { return filter; }
    const Sort& SortControl() const { return sort; }
    engine::UIPopupList* FilterPull() const { return filterPull.Get(); }
    engine::UIPopupList* SortPull() const { return sortPull.Get(); }

protected:
    void OnEnable() override;
    void initialize() override;
    // The page lives inside the shop screen, which has its own mask.
    void addMaskCollider() override {}

private:
    engine::Ref<ShopSaleConfirmPanel> confirmPanel;
    Filter filter;
    engine::Ref<engine::UIPopupList> filterPull;
    Sort sort;
    engine::Ref<engine::UIPopupList> sortPull;
    bool initFlag = false;
    bool activatedOnce = false;
};

} // namespace kingdom
