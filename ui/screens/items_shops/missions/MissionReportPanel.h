// MissionReportPanel: a reported mission with its rewards and the reward sound; its close callback completes the mission while the panel is on screen.
#pragma once

#include "economy/QuestData.h"
#include "ui/framework/root/AbstractPanel.h"

namespace kingdom {

class QuestInfoDrawer;

// The QuestInfoDrawer sits on the panel's object; the children "MaskCollider" (a sprite) and
// "Window" are what AdjustTalk lays over a conversation.
class MissionReportPanel : public AbstractPanel {
public:
    static constexpr float TalkWindowY = -115.0f;
    static constexpr float TalkInputDelay = 0.5f;

    std::string_view TypeName() const override { return "MissionReportPanel"; }
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // Draws the mission before the close callback, which is run at once and forgotten.
    void Initialize(const QuestData::Current& quest, CloseDelegate closeDelegate);
    void AdjustTalk();
    void delayPanelEnable();
    // Taps are refused while the panel's input is off.
    void CloseButtonClick() override;
    void Close() override;

    QuestInfoDrawer* Drawer() const;
    const QuestData::Current& Quest() const { return quest; }

protected:
    void Start() override;

private:
    QuestData::Current quest;
};

} // namespace kingdom
