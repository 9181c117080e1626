// LimitedEventDungeonStageClearPanel: the stage clear screen of an event dungeon: what the next stage costs in skips, the skip items when they are short, the run's event points, and the server's check that the event still takes points before moving on.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/screens/battle_events/dungeon/DungeonThinkNextStagePanel.h"

namespace engine {
class UILabel;
} // namespace engine

namespace kingdom {

class RankingData;

// Fields: those of DungeonThinkNextStagePanel and "NextStageLabel", "MessageLabel",
// "ClearPointLabel" (paths from the panel's object; each optional).
class LimitedEventDungeonStageClearPanel : public DungeonThinkNextStagePanel {
public:
    std::string_view TypeName() const override { return "LimitedEventDungeonStageClearPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // ---- Virtual operations ----

    // The base handling, then the panel takes input again.
    void alertOKButtonClick() override;
    // Asks the server whether the event still takes points; the panel waits disabled.
    void changeNextStage() override;

    // Keeps the close callback, sets the cells up, fills the texts, then shows the drawn next
    // stage's message.
    void Initialize(CloseDelegate closeDelegate);
    void NextStageButtonClick();
    void skipListClosed();
    void requestOK();
    void requestNG();
    // Spends the stage's skips and moves the party on.
    void goNextStage();
    void reflesh();
    // The base's "stay" answer to the leave question; the panel takes input again.
    void stageClearAlertNoButtonClick();

    // The skips moving on from the current stage costs; 0 without a stage row.
    static int32_t useSkipCount();
    static int32_t leftSkipCount();
    bool IsRequesting() const { return request != nullptr; }

    engine::UILabel* NextStageLabel() const;
    engine::UILabel* MessageLabel() const;
    engine::UILabel* ClearPointLabel() const;

protected:
    void Update() override;

private:
    engine::UILabel* label(const std::string& path) const;

    std::string nextStageLabelPath, messageLabelPath, clearPointLabelPath;
    int32_t oldSkipCount = 0;
    std::shared_ptr<RankingData> request;
};

} // namespace kingdom
