// DungeonBoostItemListCell: one boost stack, dimmed while a boost of its kind as strong is active, with the mark of the active stack.
#pragma once

#include <string>

#include "ui/screens/items_shops/items/ItemListCell.h"

namespace kingdom {

class DungeonData;

class DungeonBoostItemListCell : public ItemListCell {
public:
    std::string_view TypeName() const override { return "DungeonBoostItemListCell"; }
    // Fields: those of ItemListCell and "UseMark" (path from the cell's object).
    void ReadFields(const nlohmann::ordered_json& fields) override;

    void Initialize(ItemListPanel* parentPanel, const ItemData& item) override;

    DungeonData* dungeonData() const;
    engine::GameObject* UseMark() const { return child(useMarkPath); }
    // The brightness the row was drawn with (1, or 0.5 when dimmed).
    float Brightness() const { return brightness; }

private:
    std::string useMarkPath;
    float brightness = 1;
};

} // namespace kingdom
