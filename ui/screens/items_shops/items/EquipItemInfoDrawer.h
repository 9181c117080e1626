// EquipItemInfoDrawer: an item drawer that keeps showing what the player has in one equip slot (0 the hand, 1 the fishing bait, 2 the move speed item).
#pragma once

#include <cstdint>

#include "ui/screens/items_shops/common/ItemInfoDrawer.h"

namespace kingdom {

// Fields: those of ItemInfoDrawer and "Type".
class EquipItemInfoDrawer : public ItemInfoDrawer {
public:
    std::string_view TypeName() const override { return "EquipItemInfoDrawer"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Shows the slot's item now.
    void reflesh();
    // The slot's item id and item; 0 and the empty item for another slot or without a player.
    uint32_t SlotItemId() const;
    ItemData SlotItem() const;

    int32_t Type = 0;

protected:
    void Start() override { reflesh(); }
    // A slot that changed is shown again.
    void Update() override;

private:
    uint32_t currentItemId = 0;
};

} // namespace kingdom
