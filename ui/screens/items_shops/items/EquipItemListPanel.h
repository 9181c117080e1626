// EquipItemListPanel: the bag's equipment tab: what the player wears or has equipped, one cell each; a tap opens the bag's equipment details.
#pragma once

#include "platform/engine/Object.h"
#include "ui/screens/items_shops/items/ItemListPanel.h"

namespace kingdom {

class ItemBagPanel;

class EquipItemListPanel : public ItemListPanel {
public:
    std::string_view TypeName() const override { return "EquipItemListPanel"; }

    // The list's set-up, the bag as parent, then the cells.
    void Initialize(ItemBagPanel* parentPanel);
    // The list lives inside the bag and puts no mask behind itself.
    void addMaskCollider() override {}
    // The costume, the accessories (glasses, shoulder, head, hip), the fishing bait, the move
    // speed item and the fatigue recovery item, one each and only when set.
    std::optional<std::vector<ItemData>> getItemList() override;
    void SelectCell(ItemListCell* cell) override;

private:
    engine::Ref<ItemBagPanel> parentPanel;
};

} // namespace kingdom
