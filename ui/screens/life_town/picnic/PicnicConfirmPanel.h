// PicnicConfirmPanel: the chosen party (the player first) with a remove button per companion, and the departure.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/ItemData.h"
#include "platform/engine/Object.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/screens/life_town/picnic/PicnicData.h"

namespace kingdom {

class PicnicListPanel;

// Fields: those of AbstractPanel and "Grid" (a table), "PicnicCellNode" (the row template),
// "CloseButton", "departureBtn": paths from the panel's object. The table's children named "0" and
// "9" are fixed rows of the layout.
class PicnicConfirmPanel : public AbstractPanel {
public:
    std::string_view TypeName() const override { return "PicnicConfirmPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    void Initialize(const ItemData& item, PicnicListPanel* picnicListPanel, CloseDelegate closeDelegate);
    void DepartureButtonClick();
    // Back to the choice: the close callback (which would use the item) is dropped first.
    void CloseButtonClick() override;
    // Un-chooses the member on the choice screen and rebuilds the rows.
    void deleteMember(const PicnicData& member);
    void alertCancel();

    // The choice screen's chosen; null without the choice screen.
    const std::vector<std::shared_ptr<PicnicData>>* selectList() const;
    engine::GameObject* GridObject() const { return child(gridPath); }

private:
    engine::GameObject* child(const std::string& path) const;
    void createList();

    std::string gridPath, cellNodePath, closeButtonPath, departurePath;
    engine::Ref<PicnicListPanel> picnicListPanel;
    ItemData item;
};

} // namespace kingdom
