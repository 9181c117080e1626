// EquipItemSelectListCell: a row of the equip item picker, marked while its item is the chosen one.
#pragma once

#include <string>

#include "ui/screens/items_shops/items/ItemSelectListCell.h"

namespace kingdom {

// Fields: those of ItemSelectListCell and "EquippedMark" (a path from the cell).
class EquipItemSelectListCell : public ItemSelectListCell {
public:
    std::string_view TypeName() const override { return "EquipItemSelectListCell"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    void Set(AbstractPanel* parentPanel, const ItemData& item, engine::Component* owner, SelectCallback callback) override;

    engine::GameObject* EquippedMark() const;

private:
    std::string equippedMarkPath;
};

} // namespace kingdom
