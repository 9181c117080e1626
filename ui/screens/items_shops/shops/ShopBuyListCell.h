// ShopBuyListCell: one offered row of the shop's buy page, drawn by the ShopArticleInfoDrawer on the cell.
#pragma once

#include <optional>

#include "master/MasterShop.h"
#include "platform/engine/Object.h"
#include "ui/framework/lists/AbstractListCell.h"

namespace kingdom {

class ShopArticleInfoDrawer;
class ShopBuyListPanel;

class ShopBuyListCell : public AbstractListCell {
public:
    std::string_view TypeName() const override { return "ShopBuyListCell"; }

    // Keeps the page and the row and draws the row.
    void Initialize(ShopBuyListPanel* parentPanel, const MasterShop& row);
    // "se_node", then the page's SelectCell.
    void OnClick() override;
    void RefleshHaveCount();

    const MasterShop* Shop() const { return shop ? &*shop : nullptr; }
    ShopArticleInfoDrawer* infoDrawer() const;

private:
    engine::Ref<ShopBuyListPanel> parentPanel;
    std::optional<MasterShop> shop;
};

} // namespace kingdom
