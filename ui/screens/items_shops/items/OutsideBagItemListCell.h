// OutsideBagItemListCell: one row of the list of items held outside the bag: the item's icon, name and held count, and a tap that hands the item on.
#pragma once

#include <functional>
#include <string>

#include "economy/ItemData.h"
#include "ui/framework/lists/AbstractListCell.h"

namespace engine {
class UIButton;
class UILabel;
class UITexture;
} // namespace engine

namespace kingdom {

class ItemInfoDrawer;

class OutsideBagItemListCell : public AbstractListCell {
public:
    using ClickAction = std::function<void(const ItemData&)>;

    std::string_view TypeName() const override { return "OutsideBagItemListCell"; }
    // Fields (paths from the cell): "ItemIcon", "NameLabel", "HaveCountLabel", "NodeButton",
    // "itemInfoDrawer" (the object holding the drawer).
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // An item that does not exist hides the row's children; otherwise they show and the drawer
    // fills the row's icon, name and count. Nothing happens while one of its widgets is missing.
    void Initialize(const ItemData& itemData, ClickAction clickAction);
    // With a callback: the node sound, then the callback with the row's item.
    void OnClick() override;

    const ItemData& Item() const { return item; }
    engine::UITexture* ItemIcon() const;
    engine::UILabel* NameLabel() const;
    engine::UILabel* HaveCountLabel() const;
    engine::UIButton* NodeButton() const;
    ItemInfoDrawer* InfoDrawer() const;

private:
    template <class T>
    T* widgetAt(const std::string& path) const;

    std::string itemIconPath, nameLabelPath, haveCountLabelPath, nodeButtonPath, itemInfoDrawerPath;
    ItemData item;
    ClickAction clickAction;
};

} // namespace kingdom
