// TalkListCell: a log line's text, its touch area and its tap mark.
#include "ui/screens/life_town/talk/TalkListCell.h"

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIWidget.h"
#include "ui/screens/life_town/talk/TalkPanel.h"

namespace kingdom {

// Draws one line of the talk log and keeps its tap mark in step with the talk. ReadFields stores
// paths from the layout, Awake turns them into references, and Initialize, called from
// TalkPanel::createCell, fills in the entry. Update repeats Reflesh, which asks the panel whether
// this entry is the newest. A tap goes back to the panel, which decides whether the talk moves on.
void TalkListCell::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractListCell::ReadFields(fields);
    engine::Fields::Read(fields, "MessageLabel", messageLabelPath);
    engine::Fields::Read(fields, "TapIcon", tapIconPath);
    engine::Fields::Read(fields, "VariableSizeWidget", variableSizePaths);
}

void TalkListCell::Awake()
{
    auto find = [this](const std::string& path) -> engine::GameObject* {
        return path.empty() ? nullptr : GetGameObject().FindChild(path);
    };
    if (engine::GameObject* o = find(messageLabelPath)) {
        messageLabel = o->GetComponent<engine::UILabel>();
    }
    tapIcon = find(tapIconPath);
}

engine::UILabel* TalkListCell::MessageLabel() const { return messageLabel.Get(); }

engine::GameObject* TalkListCell::TapIcon() const { return tapIcon.Get(); }

void TalkListCell::Initialize(TalkPanel* parent, const TalkHistory& entry)
{
    parentPanel = parent;
    // The entry is copied, so the cell does not depend on the panel's list, which shifts as newer
    // lines go in at the front.
    history = entry;
    if (engine::UILabel* label = messageLabel.Get()) {
        label->SetText(GetKinsokuText(label, history.Message).value_or(""));
    }
    // Measured only after the text is set, because the balloon's size follows the text. A layout
    // that names no variable-size widget keeps the box it came with.
    if (!variableSizePaths.empty()) {
        fitTouchArea();
    }
    Reflesh();
}

// The balloon widgets follow the text; the cell's box then covers every widget under it.
void TalkListCell::fitTouchArea()
{
    auto* box = GetGameObject().GetComponent<engine::BoxCollider>();
    if (!box) {
        return;
    }
    const engine::Bounds bounds = engine::UIWidget::CalculateRelativeWidgetBounds(GetGameObject().GetTransform(), GetGameObject());
    box->SetCenter(bounds.Center);
    box->SetSize(bounds.Size);
}

void TalkListCell::Reflesh()
{
    const TalkPanel* panel = parentPanel.Get();
    isCurrentHistory = panel && panel->IsCurrentHistory(history);
    if (engine::GameObject* icon = tapIcon.Get()) {
        icon->SetActive(isCurrentHistory && panel && !panel->IsWaitChoice());
    }
}

void TalkListCell::OnClick()
{
    if (TalkPanel* panel = parentPanel.Get()) {
        panel->SelectCell(this);
    }
}

} // namespace kingdom
