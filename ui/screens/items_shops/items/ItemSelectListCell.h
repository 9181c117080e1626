// ItemSelectListCell: one row of the item picker: a button whose item drawer shows the stack in the row's icon, name and count.
#pragma once

#include <functional>
#include <string>

#include "economy/ItemData.h"
#include "platform/engine/Object.h"
#include "ui/framework/root/AbstractMainButton.h"

namespace engine {
class UILabel;
class UITexture;
} // namespace engine

namespace kingdom {

class ItemInfoDrawer;

// Fields: "button" (the base's), "itemInfo" (the object holding the drawer), "Icon", "Name",
// "Count": paths from the cell.
class ItemSelectListCell : public AbstractMainButton {
public:
    using SelectCallback = std::function<void(const ItemData&)>;

    std::string_view TypeName() const override { return "ItemSelectListCell"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // An item that does not exist hides the row's children; otherwise they show, a tap hands the
    // item to the callback while the owner lives and the panel takes input, and the drawer fills
    // the row's own widgets (counts in "AmountFormat").
    virtual void Set(AbstractPanel* parentPanel, const ItemData& item, engine::Component* owner, SelectCallback callback);

    const ItemData& Item() const { return itemData; }
    ItemInfoDrawer* ItemInfo() const;
    engine::UITexture* Icon() const;
    engine::UILabel* Name() const;
    engine::UILabel* Count() const;

private:
    std::string itemInfoPath, iconPath, namePath, countPath;
    ItemData itemData;
};

} // namespace kingdom
