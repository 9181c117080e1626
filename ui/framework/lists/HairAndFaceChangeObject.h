// HairAndFaceChangeObject: one choice row of the hair and face screens: its label, marks, cursor and step buttons.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIWidget.h"

namespace kingdom {

// A plain record set in the layout.
class HairAndFaceChangeObject {
public:
    static constexpr int NormalPanelNodeSize = 628;
    static constexpr int CustomPanelNodeSize = 620;

    engine::Ref<engine::UILabel> Label;
    engine::Ref<engine::GameObject> SelectMark;
    engine::Ref<engine::GameObject> CursorRoot;
    engine::Ref<engine::GameObject> BackGround;
    engine::Ref<engine::UIWidget> CustomizeNode;
    engine::Ref<engine::UIButton> DownButton;
    engine::Ref<engine::UIButton> UpButton;
    // Set when the row belongs to the costume change screen.
    bool CustomPanel = false;

    // Binds whichever buttons exist (none clears them); with both callbacks both buttons must exist.
    void SetButton(std::function<void()> downButtonCallback, std::function<void()> upButtonCallback);
    // Shows the choice: dimmed when changed without all its items, the mark only on the starting choice.
    void Refresh(const std::string& labelText, bool changed, bool have);
    void Show(bool flag);
    bool IsValidity() const { return Label && SelectMark && CursorRoot; }
};

} // namespace kingdom
