// EquipItemInfoDrawer: reading the slot and following it frame by frame.
#include "ui/screens/items_shops/items/EquipItemInfoDrawer.h"

#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Shows the item in one of the player's equipment slots, chosen by the Type field. Update compares
// the slot's id with the last one drawn and calls reflesh only on a difference, so a change of
// count alone causes no redraw here.
void EquipItemInfoDrawer::ReadFields(const nlohmann::ordered_json& fields)
{
    ItemInfoDrawer::ReadFields(fields);
    engine::Fields::Read(fields, "Type", Type);
}

uint32_t EquipItemInfoDrawer::SlotItemId() const
{
    const HumanData* player = WorldData::PlayerData();
    if (!player) {
        return 0;
    }
    // These cases must match those in SlotItem, or the id being watched would belong to another
    // slot than the item drawn.
    switch (Type) {
    case 0:
        return player->HandItemId();
    case 1:
        return player->FishingBaitItemId();
    case 2:
        return player->MoveSpeedItemId();
    default:
        return 0;
    }
}

ItemData EquipItemInfoDrawer::SlotItem() const
{
    HumanData* player = WorldData::PlayerData();
    if (!player) {
        return ItemData::None();
    }
    switch (Type) {
    case 0:
        return player->HandItem();
    case 1:
        return player->FishingBaitItem();
    case 2:
        return player->MoveSpeedItem();
    default:
        return ItemData::None();
    }
}

void EquipItemInfoDrawer::reflesh()
{
    // Remembering the id is what stops Update from redrawing again on the next frame.
    currentItemId = SlotItemId();
    Initialize(SlotItem());
}

void EquipItemInfoDrawer::Update()
{
    if (SlotItemId() != currentItemId) {
        reflesh();
    }
}

} // namespace kingdom
