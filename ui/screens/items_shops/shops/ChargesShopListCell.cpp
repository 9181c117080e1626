// ChargesShopListCell: drawing one paid-currency row and passing its tap to the list once.
#include "ui/screens/items_shops/shops/ChargesShopListCell.h"

#include "core/util/WidgetUtility.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UIButton.h"
#include "ui/screens/items_shops/shops/ChargesShopListPanel.h"
#include "ui/screens/items_shops/shops/ShopArticleInfoDrawer.h"

namespace kingdom {

// Binds a shop row to a list cell and routes taps back to the panel that owns the list. Initialize
// stores the panel and a copy of the row, lets the drawer paint it and sets the node button's
// handler. That handler and the "OnClickButton" message take separate entry points, yet both end
// in the panel's SelectCell, which decides what a purchase means. Initialize may run again on a
// live cell to redraw it.
void ChargesShopListCell::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractListCell::ReadFields(fields);
    engine::Fields::Read(fields, "NodeButton", nodeButtonPath);
}

bool ChargesShopListCell::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<ChargesShopListCell> table{
        {"OnClickButton", [](ChargesShopListCell& c, const std::any&) { c.OnClickButton(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractListCell::HandleMessage(name, argument);
}

engine::UIButton* ChargesShopListCell::NodeButton() const
{
    engine::GameObject* o = nodeButtonPath.empty() ? nullptr : GetGameObject().FindChild(nodeButtonPath);
    return o ? o->GetComponent<engine::UIButton>() : nullptr;
}

// Looks on the cell's own object first and among its children only when nothing is found there.
ShopArticleInfoDrawer* ChargesShopListCell::Drawer() const
{
    auto* drawer = GetGameObject().GetComponent<ShopArticleInfoDrawer>();
    return drawer ? drawer : GetGameObject().GetComponentInChildren<ShopArticleInfoDrawer>(true);
}

void ChargesShopListCell::Initialize(ChargesShopListPanel* panel, const MasterShop& row)
{
    parentPanel = panel;
    shop = row;
    if (ShopArticleInfoDrawer* drawer = Drawer()) {
        drawer->Initialize(row);
    }
    // The handler holds a Ref rather than a raw this, so a tap does nothing once Get() yields
    // null.
    const engine::Ref<ChargesShopListCell> self(this);
    WidgetUtility::SetButtonEvent(NodeButton(), [self] {
        if (ChargesShopListCell* c = self.Get()) {
            c->onClickNode();
        }
    });
}

void ChargesShopListCell::onClickNode()
{
    playSE("se_node");
    if (ChargesShopListPanel* panel = parentPanel.Get()) {
        panel->SelectCell(this);
    }
}

void ChargesShopListCell::OnClick()
{
    AbstractListCell::OnClick();
    if (ChargesShopListPanel* panel = parentPanel.Get()) {
        panel->SelectCell(this);
    }
}

} // namespace kingdom
