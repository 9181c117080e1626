// LimitedEventAutoMoveListPanel: the event screen's description tab: the event's drawer and pages, and the places it is played with their Go buttons; LimitedEventAutoMoveListCell: one place.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "master/MasterLimitedEvent.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "ui/framework/root/AbstractMainButton.h"
#include "world/areas/AreaName.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
} // namespace engine

namespace kingdom {

class AbstractPanel;
class LightweightGrid;
class LimitedEventInfoDrawer;
class LimitedEventPanel;
class MasterDungeon;
class UrlButton;

// Fields: {"limitedEventInfoDrawer", "lightweightGrid", "existCellObject", "microWindow",
// "limitedEventDitailButton", "scroll", "bg", "bunnerButton": "<path>"}.
class LimitedEventAutoMoveListPanel : public engine::Component {
public:
    struct EventInfo {
        EventInfo(AreaName area, std::string description, std::string difficultyText)
            : Area(area), Description(std::move(description)), DifficultyText(std::move(difficultyText))
        {
        }
        AreaName Area;
        std::string Description;
        std::string DifficultyText;
    };

    std::string_view TypeName() const override { return "LimitedEventAutoMoveListPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    void Initialize(LimitedEventPanel* parentPanel, const MasterLimitedEvent* limitedEvent);
    void SelectCell(engine::GameObject* node);
    // By difficulty, equal difficulties by area.
    static bool dungeonSortFunc(const MasterDungeon& x, const MasterDungeon& y);
    // Why the player cannot set out now; empty when nothing holds the player.
    std::string getWarningMessage() const;

    std::optional<int32_t> NodeSize() const;
    const std::vector<EventInfo>& List() const { return list; }
    LimitedEventPanel* ParentPanel() const { return parentPanel.Get(); }
    LimitedEventInfoDrawer* Drawer() const;
    LightweightGrid* Grid() const;
    engine::GameObject* ExistCellObject() const;
    engine::UILabel* MicroWindow() const;

private:
    engine::GameObject* child(const std::string& path) const;
    void createList();

    std::string drawerPath, gridPath, existCellObjectPath, microWindowPath, detailButtonPath, scrollPath, bgPath,
        bannerButtonPath;
    std::optional<MasterLimitedEvent> limitedEvent;
    bool showMessage = false;
    engine::Ref<LimitedEventPanel> parentPanel;
    std::vector<EventInfo> list;
};

// Fields: those of AbstractMainButton and {"NameLabel", "DescriptionLabel", "DifficultyLabel",
// "LicenseLabel", "nodeBg": "<path>"}.
class LimitedEventAutoMoveListCell : public AbstractMainButton {
public:
    std::string_view TypeName() const override { return "LimitedEventAutoMoveListCell"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Without data the row's children hide.
    void Initialize(AbstractPanel* panel, LimitedEventAutoMoveListPanel* parentPanel,
                    const LimitedEventAutoMoveListPanel::EventInfo* data);
    void GoButtonClick();

    engine::UILabel* NameLabel() const;
    engine::UILabel* DescriptionLabel() const;
    engine::UILabel* DifficultyLabel() const;
    engine::UILabel* LicenseLabel() const;
    engine::UISprite* NodeBg() const;

private:
    engine::GameObject* child(const std::string& path) const;
    engine::UILabel* label(const std::string& path) const;

    std::string nameLabelPath, descriptionLabelPath, difficultyLabelPath, licenseLabelPath, nodeBgPath;
    engine::Ref<LimitedEventAutoMoveListPanel> parentPanel;
};

} // namespace kingdom
