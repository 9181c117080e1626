// OutsideBagItemListCell: pointing the item drawer at the row's widgets, showing or hiding the row and its tap.
#include "ui/screens/items_shops/items/OutsideBagItemListCell.h"

#include "core/util/WidgetUtility.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "ui/screens/items_shops/common/ItemInfoDrawer.h"

namespace kingdom {

// Fills one list row from an item. ReadFields stores child paths, the getters look each widget up
// when asked, and Initialize hands them to the drawer, which does the drawing. A tap runs from the
// button through OnClick to the callback given to Initialize, with the item kept from that same
// call. ReadFields has to come first: with empty paths the lookups give null and Initialize
// returns at once.
void OutsideBagItemListCell::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractListCell::ReadFields(fields);
    engine::Fields::Read(fields, "ItemIcon", itemIconPath);
    engine::Fields::Read(fields, "NameLabel", nameLabelPath);
    engine::Fields::Read(fields, "HaveCountLabel", haveCountLabelPath);
    engine::Fields::Read(fields, "NodeButton", nodeButtonPath);
    engine::Fields::Read(fields, "itemInfoDrawer", itemInfoDrawerPath);
}

// An empty path, an absent child and a child without a T component all end in null, so callers
// need one check only.
template <class T>
T* OutsideBagItemListCell::widgetAt(const std::string& path) const
{
    engine::GameObject* o = path.empty() ? nullptr : GetGameObject().FindChild(path);
    return o ? o->GetComponent<T>() : nullptr;
}

engine::UITexture* OutsideBagItemListCell::ItemIcon() const { return widgetAt<engine::UITexture>(itemIconPath); }
engine::UILabel* OutsideBagItemListCell::NameLabel() const { return widgetAt<engine::UILabel>(nameLabelPath); }
engine::UILabel* OutsideBagItemListCell::HaveCountLabel() const { return widgetAt<engine::UILabel>(haveCountLabelPath); }
engine::UIButton* OutsideBagItemListCell::NodeButton() const { return widgetAt<engine::UIButton>(nodeButtonPath); }
ItemInfoDrawer* OutsideBagItemListCell::InfoDrawer() const { return widgetAt<ItemInfoDrawer>(itemInfoDrawerPath); }

void OutsideBagItemListCell::Initialize(const ItemData& itemData, ClickAction action)
{
    ItemInfoDrawer* drawer = InfoDrawer();
    engine::UITexture* icon = ItemIcon();
    engine::UILabel* count = HaveCountLabel();
    engine::UIButton* button = NodeButton();
    // This return comes before any change, so the row keeps its former item, callback and
    // visibility.
    if (!drawer || !icon || !count || !button) {
        return;
    }
    drawer->SetIcon(icon);
    drawer->SetNameLabel(NameLabel());
    drawer->SetNumLabel(count);
    // The tap handler holds a Ref instead of a bare this, so a tap that arrives after the cell is
    // gone finds null and does nothing.
    const engine::Ref<OutsideBagItemListCell> self(this);
    WidgetUtility::SetButtonEvent(button, [self] {
        if (OutsideBagItemListCell* cell = self.Get()) {
            cell->OnClick();
        }
    });
    const bool exists = itemData.IsExist();
    // Only the children are switched; the cell's own object is left as it is, ready for a later
    // Initialize with another item.
    for (engine::GameObject* child : GetGameObject().Children()) {
        child->SetActive(exists);
    }
    if (!exists) {
        return;
    }
    item = itemData;
    clickAction = std::move(action);
    drawer->Initialize(item);
}

void OutsideBagItemListCell::OnClick()
{
    if (!clickAction) {
        return;
    }
    AbstractListCell::OnClick();
    clickAction(item);
}

} // namespace kingdom
