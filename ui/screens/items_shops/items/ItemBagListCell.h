// ItemBagListCell: one row of the bag's items tab, marking the stack in the hand.
#pragma once

#include <string>

#include "ui/screens/items_shops/items/ItemListCell.h"

namespace kingdom {

class ItemBagListCell : public ItemListCell {
public:
    std::string_view TypeName() const override { return "ItemBagListCell"; }
    // Fields: those of ItemListCell and "haveCursor" (may be absent).
    void ReadFields(const nlohmann::ordered_json& fields) override;

    void Initialize(ItemListPanel* parentPanel, const ItemData& item) override;
    // The cursor shows exactly for the hand's stack; without a cursor the row turns red for it.
    void Reflesh();

    engine::GameObject* HaveCursor() const { return child(haveCursorPath); }

private:
    std::string haveCursorPath;
};

} // namespace kingdom
