// CostumeChangeListCell: one stack of the costume change list, with the mark of what is chosen.
#pragma once

#include <string>

#include "ui/screens/items_shops/items/ItemSelectListCell.h"

namespace kingdom {

// Fields: those of ItemSelectListCell and the paths {"SelectedMark", "SelectedMarkLabel"} from the cell.
class CostumeChangeListCell : public ItemSelectListCell {
public:
    std::string_view TypeName() const override { return "CostumeChangeListCell"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    void SetSelectedMark(bool flag);
    bool IsSelectedMarkShown() const;

protected:
    void Start() override;

private:
    engine::GameObject* mark() const;
    std::string markPath, markLabelPath;
};

} // namespace kingdom
