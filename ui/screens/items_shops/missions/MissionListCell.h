// MissionListCell: one row of the mission list: the mission's drawer with its new, report and group stickers, opening the details and leading the player to the mission.
#pragma once

#include <string>

#include "economy/ItemData.h"
#include "economy/QuestData.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "ui/framework/lists/AbstractListCell.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
} // namespace engine

namespace kingdom {

class MissionListPanel;
class QuestInfoDrawer;

// Fields: {"NewMark", "ReportMark", "GroupMark", "GroupLabel": "<path>", "TutorialColor",
// "MissionColor", "EventColor": [r, g, b, a]}; the QuestInfoDrawer sits on the cell's object.
class MissionListCell : public AbstractListCell {
public:
    std::string_view TypeName() const override { return "MissionListCell"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    void Initialize(MissionListPanel* parentPanel, const QuestData::Current& quest);
    // The drawer's mission (a copy taken at Initialize); null without one.
    QuestData::Current* Quest() const;

    QuestInfoDrawer* Drawer() const;
    engine::GameObject* NewMark() const { return child(newMarkPath); }
    engine::GameObject* ReportMark() const { return child(reportMarkPath); }
    engine::UISprite* GroupMark() const;
    engine::UILabel* GroupLabel() const;

    void OnClick() override;
    void GoButtonClick();
    void useAutoMoveItem(const ItemData& item);

private:
    engine::GameObject* child(const std::string& path) const;
    void refleshNewMark();

    std::string newMarkPath, reportMarkPath, groupMarkPath, groupLabelPath;
    engine::Color TutorialColor{1, 1, 1, 1};
    engine::Color MissionColor{1, 1, 1, 1};
    engine::Color EventColor{1, 1, 1, 1};
    engine::Ref<MissionListPanel> parentPanel;
};

} // namespace kingdom
