// HouseListPanel: the houses of a housing complex with each household's leader; HouseListCell: one house with its go and info buttons.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "ui/framework/lists/AbstractListCell.h"
#include "ui/framework/lists/AbstractListPanel.h"
#include "world/areas/AreaName.h"

namespace engine {
class GameObject;
class UILabel;
} // namespace engine

namespace kingdom {

class DoorPlatePanel;
class HouseListCell;
class HumanData;

// Fields: those of AbstractListPanel; the cells are clones of "<ScrollView>/Grid/CellTemplate".
// The mask is opaque black and does nothing when tapped.
class HouseListPanel : public AbstractListPanel {
public:
    std::string_view TypeName() const override { return "HouseListPanel"; }

    void Initialize(DoorPlatePanel* parentPanel);
    void SelectCell(HouseListCell* cell);
    void OpenHouseInfo(int32_t index);
    void CloseButtonClick() override;
    // Leaves the complex for the entrance's exit; where the area has none, both panels close.
    void Close() override;

    DoorPlatePanel* ParentPanel() const { return parentPanel.Get(); }
    const std::vector<std::shared_ptr<HumanData>>& Humans() const { return humans; }
    HouseListCell* Cell(int index) const;

protected:
    void addMaskCollider() override;
    void createCellList() override;
    void Update() override;

private:
    engine::Ref<DoorPlatePanel> parentPanel;
    std::vector<std::shared_ptr<HumanData>> humans;
    bool alreadyClosed = false;
    bool openSoundPlayed = false;
};

// Fields: {"NameLabel", "AreaNameLabel", "InfoButton": "<path>"} (each optional); the info
// button's label is its child "Label".
class HouseListCell : public AbstractListCell {
public:
    std::string_view TypeName() const override { return "HouseListCell"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    void Initialize(HouseListPanel* parentPanel, HumanData* humanData, int32_t index);
    void OnClick() override;
    void GoButtonClick();
    void InfoButtonClick();

    int32_t Index() const { return index; }
    engine::UILabel* NameLabel() const;
    engine::UILabel* AreaNameLabel() const;
    engine::GameObject* InfoButton() const;
    engine::UILabel* InfoButtonLabel() const;

private:
    engine::GameObject* child(const std::string& path) const;

    std::string namePath, areaNamePath, infoButtonPath;
    engine::Ref<HouseListPanel> parentPanel;
    int32_t index = -1;
};

} // namespace kingdom
