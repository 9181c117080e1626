// DungeonBoostItemListPanel: the boost items of the bag inside a dungeon, dimmed when a boost as strong is active; a tap uses one on the party's run, the shop button opens the boost shop.
#pragma once

#include <optional>
#include <vector>

#include "economy/ItemData.h"
#include "ui/framework/root/WorldPauseHold.h"
#include "ui/screens/items_shops/items/ItemListPanel.h"

namespace kingdom {

class DungeonData;

class DungeonBoostItemListPanel : public ItemListPanel {
public:
    static constexpr uint32_t BoostShopId = 108;

    std::string_view TypeName() const override { return "DungeonBoostItemListPanel"; }
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    void Initialize();
    void Close() override;
    // The bag's boosts but Regenerate, by type, then effect value (-1 last), then id; none when empty.
    std::optional<std::vector<ItemData>> getItemList() override;
    void SelectCell(ItemListCell* cell) override;
    void ShopButtonClick();
    void shopCloseDelegate();
    void useItem(const ItemData& item);

    // The dungeon run of the player's party, found on first use; null without a party.
    DungeonData* Data();
    // Whether an active boost of the item's type holds this item back: for the strength boosts
    // when it is at least as strong, for the avoidances whenever one is active.
    static bool IsDimmed(const ItemData& item, const ItemData& active);
    // Whether the active boost is at least as strong as the item, so using it is refused.
    static bool IsAlreadyUsed(const ItemData& item, const ItemData& active);

private:
    DungeonData* dungeonData = nullptr;
    WorldPauseHold pause;
};

} // namespace kingdom
