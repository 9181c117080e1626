// TalkButtonChoice: one choice button of the conversation screen: the line it stands for, its title on the button and the text the log shows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/Object.h"
#include "ui/framework/root/AbstractWidget.h"

namespace engine {
class UILabel;
class UIButton;
} // namespace engine

namespace kingdom {

class TalkPanel;

class TalkButtonChoice : public AbstractWidget {
public:
    std::string_view TypeName() const override { return "TalkButtonChoice"; }
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // Binds the button to its screen.
    void Initialize(TalkPanel* panel) { talkPanel = panel; }
    // Stores the line and its text; the label shows the title, or the text when the title is
    // empty; the button is shown (and enabled) unless its label holds nothing.
    void ChangeInfo(int32_t choice, std::optional<std::string> title, std::optional<std::string> message);
    // Through the shared button routine, which also dims or restores the labels.
    void SetEnabled(bool isEnable);
    // The press: the screen takes the line with its text.
    void OnClick();

    int32_t Choice() const { return choice; }
    const std::string& Message() const { return message; }
    std::string title() const;
    void SetTitle(const std::string& text);
    engine::UILabel* Label() const;
    engine::UIButton* Button() const;

protected:
    void Awake() override;

private:
    int32_t choice = 0;
    std::string message;
    engine::Ref<engine::UILabel> label;
    engine::Ref<TalkPanel> talkPanel;
};

} // namespace kingdom
