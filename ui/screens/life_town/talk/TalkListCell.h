// TalkListCell: one line of the conversation log, with the tap mark on the newest line; TalkHistory: the log entry it shows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "ui/framework/lists/AbstractListCell.h"

namespace engine {
class GameObject;
class UILabel;
} // namespace engine

namespace kingdom {

class TalkPanel;

// One spoken line: its number in the talk (1 for the first), the side that spoke it (0 right,
// 1 left) and the text shown.
struct TalkHistory {
    int32_t Index = 0;
    int32_t TalkSide = 0;
    std::string Message;
};

// Fields: "MessageLabel", "TapIcon" and "VariableSizeWidget" (a list): paths from the cell.
class TalkListCell : public AbstractListCell {
public:
    std::string_view TypeName() const override { return "TalkListCell"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Shows the entry's text broken into the label's lines, fits the touch area to the balloon and
    // refreshes the tap mark.
    void Initialize(TalkPanel* parent, const TalkHistory& entry);
    // The tap mark shows on the newest entry while no choices are offered.
    void Reflesh();
    // A tap advances the talk like a tap on the log.
    void OnClick() override;

    int32_t Index() const { return history.Index; }
    const TalkHistory& History() const { return history; }
    bool IsCurrentHistory() const { return isCurrentHistory; }
    engine::UILabel* MessageLabel() const;
    engine::GameObject* TapIcon() const;

protected:
    void Awake() override;
    void Update() override { Reflesh(); }

private:
    void fitTouchArea();

    std::string messageLabelPath, tapIconPath;
    std::vector<std::string> variableSizePaths;
    engine::Ref<engine::UILabel> messageLabel;
    engine::Ref<engine::GameObject> tapIcon;
    engine::Ref<TalkPanel> parentPanel;
    TalkHistory history;
    bool isCurrentHistory = false;
};

} // namespace kingdom
