// DungeonAutoMoveListCellView: one dungeon row of the auto-move screen: name, difficulty, who may enter, description and the Go button.
#pragma once

#include <string>

#include "platform/engine/Object.h"
#include "ui/framework/root/AbstractWidget.h"
#include "world/areas/AreaName.h"

namespace engine {
class GameObject;
class UILabel;
} // namespace engine

namespace kingdom {

class AutoMovePanel;
class MasterDungeon;

// Fields: {"NameLabel", "DifficultyLabel", "LicenseLabel", "DescriptionLabel", "GoButton": "<path>"}
// (paths from the row's object).
class DungeonAutoMoveListCellView : public AbstractWidget {
public:
    std::string_view TypeName() const override { return "DungeonAutoMoveListCellView"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    void Initialize(AutoMovePanel* parentPanel, const MasterDungeon& dungeon);
    // The player may set off for the row's dungeon now.
    static bool IsGoEnabled(AreaName area);
    void GoButtonClick();

    AreaName Area() const { return area; }
    engine::UILabel* NameLabel() const { return label(nameLabelPath); }
    engine::UILabel* DifficultyLabel() const { return label(difficultyLabelPath); }
    engine::UILabel* LicenseLabel() const { return label(licenseLabelPath); }
    engine::UILabel* DescriptionLabel() const { return label(descriptionLabelPath); }
    engine::GameObject* GoButton() const;

private:
    engine::UILabel* label(const std::string& path) const;

    std::string nameLabelPath, difficultyLabelPath, licenseLabelPath, descriptionLabelPath, goButtonPath;
    engine::Ref<AutoMovePanel> parentPanel;
    AreaName area = AreaName::unknown;
};

} // namespace kingdom
