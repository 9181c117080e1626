// HouseSelectListPanel: the choice of the household's new home among a few candidates; HouseSelectListCell: one candidate.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "ui/framework/lists/AbstractListCell.h"
#include "ui/framework/lists/AbstractListPanel.h"
#include "ui/framework/root/WorldPauseHold.h"
#include "world/areas/AreaName.h"

namespace engine {
class UILabel;
}

namespace kingdom {

class HouseSelectListCell;
class HumanData;

// Fields: those of AbstractListPanel and {"MessageLabel": "<path>"}; the cells are clones of
// "<ScrollView>/Grid/CellTemplate". The world stays paused (Etc) until Close, which reports the
// confirmed house (the empty area when none) exactly once.
class HouseSelectListPanel : public AbstractListPanel {
public:
    using FinishDelegate = std::function<void(AreaName)>;

    std::string_view TypeName() const override { return "HouseSelectListPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    void Initialize(std::vector<AreaName> newHouses, FinishDelegate finishDelegate, std::string message, HumanData* me,
                    HumanData* partner);
    void SelectCell(HouseSelectListCell* cell);
    void noButtonClick();
    void yesButtonClick();
    void Close() override;

    AreaName SelectedHouse() const { return selectedHouse; }
    HumanData* MyData() const { return myData; }
    HumanData* PartnerData() const { return partnerData; }
    engine::UILabel* MessageLabel() const;
    HouseSelectListCell* Cell(int index) const;

protected:
    void createCellList() override;

private:
    std::string messageLabelPath;
    HumanData* myData = nullptr;
    HumanData* partnerData = nullptr;
    std::vector<AreaName> newHouses;
    AreaName selectedHouse = AreaName::unknown;
    FinishDelegate finishDelegate;
    WorldPauseHold pause;
};

// Fields: {"MessageLabel", "HouseNameLabel": "<path>"}.
class HouseSelectListCell : public AbstractListCell {
public:
    std::string_view TypeName() const override { return "HouseSelectListCell"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    void Initialize(HouseSelectListPanel* parentPanel, AreaName house, std::string message);
    void OnClick() override;

    AreaName House() const { return house; }
    engine::UILabel* MessageLabel() const;
    engine::UILabel* HouseNameLabel() const;

private:
    engine::UILabel* label(const std::string& path) const;

    std::string messagePath, houseNamePath;
    engine::Ref<HouseSelectListPanel> parentPanel;
    AreaName house = AreaName::unknown;
};

} // namespace kingdom
