// TalkButtonChoice: filling, enabling and pressing a choice button.
#include "ui/screens/life_town/talk/TalkButtonChoice.h"

#include "core/util/WidgetUtility.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "ui/screens/life_town/talk/TalkPanel.h"

namespace kingdom {

// Holds one offered line of a talk as a number and a text, shows it as a button and passes a press
// on to the talk screen. The screen binds itself through Initialize and fills the button with
// ChangeInfo whenever choices are set up; an OnClick message then hands the stored pair to
// SelectChoice. The title is kept nowhere but in the label, so title() reads it back from the
// widget.
bool TalkButtonChoice::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<TalkButtonChoice> table{
        {"OnClick", [](TalkButtonChoice& b, const std::any&) { b.OnClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractWidget::HandleMessage(name, argument);
}

void TalkButtonChoice::Awake()
{
    if (engine::GameObject* child = GetGameObject().FindChild("Label")) {
        label = child->GetComponent<engine::UILabel>();
    }
}

// The buttons wait hidden until filled, so the label may be looked up before the button ever woke.
engine::UILabel* TalkButtonChoice::Label() const
{
    if (engine::UILabel* l = label.Get()) {
        return l;
    }
    // A label found here is not cached, so the search repeats on each call until Awake has stored
    // the reference.
    engine::GameObject* child = GetGameObject().FindChild("Label");
    return child ? child->GetComponent<engine::UILabel>() : nullptr;
}

engine::UIButton* TalkButtonChoice::Button() const { return GetGameObject().GetComponent<engine::UIButton>(); }

std::string TalkButtonChoice::title() const
{
    const engine::UILabel* l = Label();
    return l ? l->Text() : std::string();
}

void TalkButtonChoice::SetTitle(const std::string& text)
{
    if (engine::UILabel* l = Label()) {
        l->SetText(text);
    }
}

void TalkButtonChoice::ChangeInfo(int32_t id, std::optional<std::string> titleText, std::optional<std::string> messageText)
{
    choice = id;
    SetTitle(titleText.value_or(""));
    message = messageText.value_or("");
    // An empty title with the message "Hello" puts "Hello" on the button; with both empty, or with
    // no label at all, title() stays empty and the button is hidden.
    if (title().empty()) {
        SetTitle(message);
    }
    const bool shown = !title().empty();
    GetGameObject().SetActive(shown);
    if (shown) {
        // TalkPanel::SelectChoice disables the buttons after a choice, so a refilled one must be
        // enabled again.
        SetEnabled(true);
    }
}

void TalkButtonChoice::SetEnabled(bool isEnable) { WidgetUtility::ButtonSetEnabled(Button(), isEnable); }

void TalkButtonChoice::OnClick()
{
    if (TalkPanel* panel = talkPanel.Get()) {
        panel->SelectChoice(choice, message);
    }
}

} // namespace kingdom
