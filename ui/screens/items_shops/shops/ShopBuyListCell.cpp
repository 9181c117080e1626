// ShopBuyListCell: drawing one row of the buy page and passing its tap to the page.
#include "ui/screens/items_shops/shops/ShopBuyListCell.h"

#include "platform/engine/GameObject.h"
#include "ui/screens/items_shops/shops/ShopArticleInfoDrawer.h"
#include "ui/screens/items_shops/shops/ShopBuyListPanel.h"

namespace kingdom {

// Draws one shop row through a drawer and hands taps to the page that owns the list. Initialize
// must run first, since without a page a tap goes no further than the base class.
ShopArticleInfoDrawer* ShopBuyListCell::infoDrawer() const
{
    auto* drawer = GetGameObject().GetComponent<ShopArticleInfoDrawer>();
    return drawer ? drawer : GetGameObject().GetComponentInChildren<ShopArticleInfoDrawer>(true);
}

void ShopBuyListCell::Initialize(ShopBuyListPanel* panel, const MasterShop& row)
{
    parentPanel = panel;
    // Copied by value, so the pointer Shop() gives out refers to this cell's own row, not to the
    // caller's.
    shop = row;
    if (ShopArticleInfoDrawer* drawer = infoDrawer()) {
        drawer->Initialize(row);
    }
}

void ShopBuyListCell::OnClick()
{
    AbstractListCell::OnClick();
    if (ShopBuyListPanel* panel = parentPanel.Get()) {
        panel->SelectCell(this);
    }
}

void ShopBuyListCell::RefleshHaveCount()
{
    if (ShopArticleInfoDrawer* drawer = infoDrawer()) {
        drawer->RefleshHaveCount();
    }
}

} // namespace kingdom
