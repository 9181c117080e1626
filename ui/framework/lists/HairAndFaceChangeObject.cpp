// HairAndFaceChangeObject: the buttons, the refresh and the cursor of a choice row.
#include "ui/framework/lists/HairAndFaceChangeObject.h"

#include "core/util/WidgetUtility.h"

namespace kingdom {

// Binds the step buttons of a choice row and updates its label, marks and cursor, checking each
// widget reference separately so that a layout lacking one part still gets the rest updated.
void HairAndFaceChangeObject::SetButton(std::function<void()> downButtonCallback, std::function<void()> upButtonCallback)
{
    if (downButtonCallback && upButtonCallback && (!DownButton || !UpButton)) {
        return;
    }
    if (engine::UIButton* down = DownButton.Get()) {
        WidgetUtility::SetButtonEvent(down, std::move(downButtonCallback));
    }
    if (engine::UIButton* up = UpButton.Get()) {
        WidgetUtility::SetButtonEvent(up, std::move(upButtonCallback));
    }
}

void HairAndFaceChangeObject::Refresh(const std::string& labelText, bool changed, bool have)
{
    if (engine::UILabel* label = Label.Get()) {
        label->SetText(labelText);
        // Half transparent only for a changed choice with missing items; the starting choice stays
        // at full alpha even when have is false.
        label->SetAlpha(changed && !have ? 0.5f : 1.0f);
    }
    if (engine::GameObject* back = BackGround.Get()) {
        back->SetActive(CustomPanel);
    }
    if (engine::UIWidget* node = CustomizeNode.Get()) {
        // Follows CustomPanel on each refresh: 620 wide with the background, 628 without.
        node->SetWidth(CustomPanel ? CustomPanelNodeSize : NormalPanelNodeSize);
    }
    if (engine::GameObject* mark = SelectMark.Get()) {
        mark->SetActive(!changed);
    }
}

void HairAndFaceChangeObject::Show(bool flag)
{
    if (engine::GameObject* cursor = CursorRoot.Get()) {
        cursor->SetActive(flag);
    }
}

} // namespace kingdom
