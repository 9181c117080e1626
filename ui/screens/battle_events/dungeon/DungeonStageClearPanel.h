// DungeonStageClearPanel: the stage clear screen: the clear time and message, the stage's points, and the next-stage button over the companions' choice.
#pragma once

#include <string>

#include "ui/screens/battle_events/dungeon/DungeonThinkNextStagePanel.h"

namespace engine {
class UILabel;
} // namespace engine

namespace kingdom {

// Fields: those of DungeonThinkNextStagePanel and "MessageLabel", "ClearPointLabel" (paths from the
// panel's object).
class DungeonStageClearPanel : public DungeonThinkNextStagePanel {
public:
    std::string_view TypeName() const override { return "DungeonStageClearPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // Keeps the close callback, sets the cells up, fills the message and the points, then shows
    // the drawn next stage's message.
    void Initialize(CloseDelegate closeDelegate);
    void NextStageButtonClick();

    // The opening text: the clock line when the stage took time, then the clear message.
    static std::string ClearMessage(float elapsedTime);

    engine::UILabel* MessageLabel() const;
    engine::UILabel* ClearPointLabel() const;

private:
    std::string messageLabelPath, clearPointLabelPath;
};

} // namespace kingdom
