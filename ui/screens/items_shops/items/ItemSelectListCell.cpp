// ItemSelectListCell: showing or hiding the row, its tap and pointing its drawer at the row's widgets.
#include "ui/screens/items_shops/items/ItemSelectListCell.h"

#include "core/util/WidgetUtility.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/screens/items_shops/common/ItemInfoDrawer.h"

namespace kingdom {

namespace {

// Draws one item stack in a picker row and turns a tap on it into a callback. Parts are looked up
// by path on each use through one template, which gives null for an empty path, a missing object
// or a missing component. Set is called again whenever the row gets another item: it stores the
// item, shows or hides the children, replaces the tap action and points the drawer at the row's
// widgets before drawing.
template <class T>
T* itemSelectCellPart(const engine::GameObject& cell, const std::string& path)
{
    engine::GameObject* o = path.empty() ? nullptr : cell.FindChild(path);
    return o ? o->GetComponent<T>() : nullptr;
}

} // namespace

void ItemSelectListCell::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractMainButton::ReadFields(fields);
    engine::Fields::Read(fields, "itemInfo", itemInfoPath);
    engine::Fields::Read(fields, "Icon", iconPath);
    engine::Fields::Read(fields, "Name", namePath);
    engine::Fields::Read(fields, "Count", countPath);
}

ItemInfoDrawer* ItemSelectListCell::ItemInfo() const
{
    return itemSelectCellPart<ItemInfoDrawer>(GetGameObject(), itemInfoPath);
}
engine::UITexture* ItemSelectListCell::Icon() const { return itemSelectCellPart<engine::UITexture>(GetGameObject(), iconPath); }
engine::UILabel* ItemSelectListCell::Name() const { return itemSelectCellPart<engine::UILabel>(GetGameObject(), namePath); }
engine::UILabel* ItemSelectListCell::Count() const { return itemSelectCellPart<engine::UILabel>(GetGameObject(), countPath); }

void ItemSelectListCell::Set(AbstractPanel* parentPanel, const ItemData& item, engine::Component* owner,
                             SelectCallback callback)
{
    itemData = item;
    const bool exists = item.IsExist();
    // Children are switched both ways, because a row hidden for an empty item may later be given a
    // real one.
    for (engine::GameObject* child : GetGameObject().Children()) {
        child->SetActive(exists);
    }
    if (!exists) {
        return;
    }
    SetPanel(parentPanel);
    // The tap is wired only after SetPanel, since it needs a panel as well as a button.
    if (engine::UIButton* button = Button(); button && Panel()) {
        const engine::Ref<ItemSelectListCell> self(this);
        const engine::Ref<engine::Component> ownerRef(owner);
        // The closure carries its own copy of the item, so a tap reports the stack this action was
        // made for.
        WidgetUtility::SetButtonEvent(button, [self, ownerRef, callback, item] {
            ItemSelectListCell* cell = self.Get();
            if (cell && ownerRef.Get() && callback && cell->isEnableButtons()) {
                callback(item);
            }
        });
    }
    ItemInfoDrawer* drawer = ItemInfo();
    if (!drawer) {
        return;
    }
    if (engine::UILabel* count = Count()) {
        drawer->SetNumLabel(count);
        drawer->NumFormat = "AmountFormat";
    }
    engine::UITexture* icon = Icon();
    engine::UILabel* name = Name();
    // The drawer draws only when both icon and name exist, and its targets are set before
    // Initialize. The count label is optional.
    if (icon && name) {
        drawer->SetIcon(icon);
        drawer->SetNameLabel(name);
        drawer->Initialize(item);
    }
}

} // namespace kingdom
