// WeaponFusionItemSelectCell: one row of the weapon fusion's material list, with its add button.
#pragma once

#include "ui/screens/items_shops/items/ItemListCell.h"

namespace kingdom {

class WeaponFusionItemSelectCell : public ItemListCell {
public:
    std::string_view TypeName() const override { return "WeaponFusionItemSelectCell"; }
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // "se_ok", then the material list's AddButtonClick with this row.
    void AddButtonClick();
};

} // namespace kingdom
