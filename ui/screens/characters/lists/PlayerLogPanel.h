// PlayerLogPanel: the players log of the ending: one page per generation with its model and dated events, scrolling by unattended between fades; PlayerLogListPanel: the page's event list.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "society/PlayersLogData.h"
#include "ui/framework/lists/AbstractListPanel.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/screens/characters/lists/LogScroll.h"

namespace engine {
class UILabel;
}

namespace kingdom {

class FadePanel;
class HumanModelDrawer;
class LongPressButton;

// The rows bear a HistoryListCell.
class PlayerLogListPanel : public AbstractListPanel {
public:
    std::string_view TypeName() const override { return "PlayerLogListPanel"; }

    void Initialize(std::shared_ptr<PlayersLogData::LogInfo> info);
    const std::shared_ptr<PlayersLogData::LogInfo>& Info() const { return info; }

protected:
    void createCellList() override;

private:
    std::shared_ptr<PlayersLogData::LogInfo> info;
    std::vector<PlayersLogData::LogType> logs;
};

// Fields: those of AbstractPanel and {"FadePanel", "ListPanel", "ViewportDrawer", "GenerationLabel",
// "NameLabel", "LifeRangeLabel": "<path>"}.
class PlayerLogPanel : public AbstractPanel {
public:
    std::string_view TypeName() const override { return "PlayerLogPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    void Initialize(CloseDelegate closeDelegate);
    // Shows the generation at offset; false without a log or past its end.
    bool changeInfo(int offset);
    void fadeOutFinished();
    void fadeInFinished();

    int LogsOffset() const { return logsOffset; }
    FadePanel* Fade() const;
    PlayerLogListPanel* ListPanel() const;
    HumanModelDrawer* ViewportDrawer() const;
    LongPressButton* longPressButton() const;
    engine::UILabel* GenerationLabel() const { return label(generationLabelPath); }
    engine::UILabel* NameLabel() const { return label(nameLabelPath); }
    engine::UILabel* LifeRangeLabel() const { return label(lifeRangeLabelPath); }
    const LogScroll& Run() const { return run; }

protected:
    void addMaskCollider() override;
    void Update() override;

private:
    engine::GameObject* child(const std::string& path) const;
    engine::UILabel* label(const std::string& path) const;
    void initializeProfile(const std::shared_ptr<PlayersLogData::LogInfo>& entry);
    void setDrawerEnabled(bool enabled) const;

    std::string fadePanelPath;
    std::string listPanelPath;
    std::string viewportDrawerPath;
    std::string generationLabelPath;
    std::string nameLabelPath;
    std::string lifeRangeLabelPath;
    PlayersLogData::LogList logs;
    int logsOffset = 0;
    LogScroll run;
};

} // namespace kingdom
