// HouseMemberListPanel: the residents of one house; HouseMemberListCell: one resident with the arrived-home mark.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "ui/framework/lists/AbstractListCell.h"
#include "ui/framework/lists/AbstractListPanel.h"

namespace engine {
class GameObject;
}

namespace kingdom {

class AnimalInfoDrawer;
class HouseMemberListCell;
class HumanData;
class ZoneDoorPlate;

// Fields: those of AbstractListPanel; the cells are clones of "<ScrollView>/Grid/CellTemplate".
class HouseMemberListPanel : public AbstractListPanel {
public:
    std::string_view TypeName() const override { return "HouseMemberListPanel"; }

    void Initialize(ZoneDoorPlate* doorPlate, int32_t index, CloseDelegate closeDelegate);

    const std::vector<std::shared_ptr<HumanData>>& Humans() const { return humans; }
    HouseMemberListCell* Cell(int index) const;

protected:
    void createCellList() override;
    void Update() override;

private:
    std::vector<std::shared_ptr<HumanData>> humans;
    bool openSoundPlayed = false;
};

// Fields: {"ArrivedHomeMark": "<path>"} (optional); the cell's object carries an AnimalInfoDrawer.
class HouseMemberListCell : public AbstractListCell {
public:
    std::string_view TypeName() const override { return "HouseMemberListCell"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    void Initialize(HouseMemberListPanel* parentPanel, HumanData* humanData, int32_t index);

    AnimalInfoDrawer* InfoDrawer() const;
    engine::GameObject* ArrivedHomeMark() const;
    int32_t Index() const { return index; }

private:
    std::string arrivedHomeMarkPath;
    engine::Ref<HouseMemberListPanel> parentPanel;
    int32_t index = -1;
};

} // namespace kingdom
