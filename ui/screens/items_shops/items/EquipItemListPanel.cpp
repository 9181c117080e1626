// EquipItemListPanel: the equipped entries in their fixed order and the tap that opens their details.
#include "ui/screens/items_shops/items/EquipItemListPanel.h"

#include "people/looks/AccessoryData.h"
#include "people/citizen/HumanData.h"
#include "ui/screens/items_shops/items/ItemBagPanel.h"
#include "ui/screens/items_shops/items/ItemListCell.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Turns the player's current equipment into a cell list and passes a tapped cell's item to the
// owning bag. Initialize stores the bag before the cells are created, and SelectCell reads it
// back, doing only the base selection when the bag or the cell is null.
void EquipItemListPanel::Initialize(ItemBagPanel* panel)
{
    initialize();
    parentPanel = panel;
    createCellList();
}

std::optional<std::vector<ItemData>> EquipItemListPanel::getItemList()
{
    std::vector<ItemData> list;
    const HumanData* player = WorldData::PlayerData();
    if (!player) {
        return list;
    }
    // Id 0 stands for an empty slot and gets no cell, so a player with only a costume and bait set
    // yields two entries, costume first.
    const auto add = [&list](uint32_t id) {
        if (id != 0) {
            list.emplace_back(id, 1);
        }
    };
    add(player->CurrentCostumeItemId());
    for (AccessoryType slot : {AccessoryType::Glass, AccessoryType::Shoulder, AccessoryType::Head, AccessoryType::Hip}) {
        add(player->GetCurrentAccessory(slot));
    }
    add(player->FishingBaitItemId());
    add(player->MoveSpeedItemId());
    add(player->FatigueRecoveryItemId());
    return list;
}

void EquipItemListPanel::SelectCell(ItemListCell* cell)
{
    ItemListPanel::SelectCell(cell);
    if (ItemBagPanel* bag = parentPanel.Get(); bag && cell) {
        bag->OpenEquipItemDetailsPanel(cell->Item());
    }
}

} // namespace kingdom
