// AlertPanel: filling the dialog, its world pause, button presses and closing.
#include "ui/framework/AlertPanel.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/engine/Runtime.h"
#include "world/WorldData.h"

namespace kingdom {

// Runs an alert dialog from filling to closing. Initialize stores the contents and pauses the
// world if it was running; presses arrive by message or by button text and meet in ButtonClick,
// which may close the dialog and then runs the button's action. Two flags carry the state:
// newPause says that this dialog owns the pause and must end it, closed makes later presses and
// closes do nothing.
AlertPanel::ButtonParam::ButtonParam(std::string buttonText, engine::GameObject* methodObject,
                                     std::optional<std::string> methodName, bool isClose, AtlasImage buttonImage,
                                     bool fourceAutoClose, bool buttonEnable)
    : ButtonText(std::move(buttonText)), MethodObject(methodObject), MethodName(std::move(methodName)),
      IsClose(isClose), ButtonImage(buttonImage), FourceAutoClose(fourceAutoClose), ButtonEnable(buttonEnable)
{
}

AlertPanel::ButtonParam::ButtonParam(std::string buttonText, std::function<void()> callAction, bool isClose,
                                     AtlasImage buttonImage, bool fourceAutoClose, bool buttonEnable)
    : ButtonText(std::move(buttonText)), IsClose(isClose), ButtonImage(buttonImage), CallAction(std::move(callAction)),
      FourceAutoClose(fourceAutoClose), ButtonEnable(buttonEnable)
{
}

// The named message to the object wins; the callback runs only when the object or the name is
// missing. With neither, the press has no action.
void AlertPanel::ButtonParam::SendMessage() const
{
    if (MethodObject && MethodName) {
        MethodObject->SendMessage(*MethodName);
    } else if (CallAction) {
        CallAction();
    }
}

// Message names count from 1 and indexes from 0, so "Button2Click" presses index 1. Names the
// table does not handle go on to the base class.
bool AlertPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<AlertPanel> table{
        {"Button1Click", [](AlertPanel& p, const std::any&) { p.ButtonClick(0); }},
        {"Button2Click", [](AlertPanel& p, const std::any&) { p.ButtonClick(1); }},
        {"Button3Click", [](AlertPanel& p, const std::any&) { p.ButtonClick(2); }},
        {"Close", [](AlertPanel& p, const std::any&) { p.Close(); }},
    };
    return table.Dispatch(*this, name, argument) || Component::HandleMessage(name, argument);
}

void AlertPanel::Initialize(std::string message, std::vector<ButtonParam> buttons, std::optional<std::string> title,
                            bool kinsokuFlag)
{
    messageText = std::move(message);
    buttonParams = std::move(buttons);
    // An empty title counts as no title.
    titleText = title && !title->empty() ? std::move(title) : std::nullopt;
    kinsoku = kinsokuFlag;
    // A dialog opened while the world is already paused does not own the pause, so closing it
    // leaves the world paused for whoever stopped it first.
    if (!WorldData::IsPauseWorld()) {
        WorldData::PauseAllAnimals(WorldData::PauseMode::Alert);
        newPause = true;
    } else {
        newPause = false;
    }
}

// Buttons beyond buttonMax stay in the list but cannot be pressed, since both press methods stop
// at this count.
int AlertPanel::ButtonCount() const
{
    return static_cast<int>(buttonParams.size() < buttonMax ? buttonParams.size() : buttonMax);
}

bool AlertPanel::ButtonClick(int index)
{
    if (closed || index < 0 || index >= ButtonCount()) {
        return false;
    }
    // Copied: closing may end this dialog's life before the handler runs.
    const ButtonParam param = buttonParams[static_cast<size_t>(index)];
    // A disabled button neither closes the dialog nor runs its action.
    if (!param.ButtonEnable) {
        return false;
    }
    // Closing first ends this dialog's own pause, so an alert opened by the handler can take a
    // pause of its own.
    if (param.IsClose) {
        Close();
    }
    param.SendMessage();
    return true;
}

// The first button with this text decides: if it is disabled the result is false, even when a
// later one has the same text.
bool AlertPanel::PressButton(std::string_view buttonText)
{
    for (int i = 0; i < ButtonCount(); ++i) {
        if (buttonParams[static_cast<size_t>(i)].ButtonText == buttonText) {
            return ButtonClick(i);
        }
    }
    return false;
}

void AlertPanel::Close()
{
    if (closed) {
        return;
    }
    closed = true;
    if (newPause) {
        // Cleared so that OnDestroy does not resume the world a second time.
        newPause = false;
        WorldData::ResumeAllAnimals(WorldData::PauseMode::Alert);
    }
    engine::Destroy(&GetGameObject());
}

// Ends the pause when the object is destroyed without Close; otherwise the world would stay paused
// with no dialog left to resume it.
void AlertPanel::OnDestroy()
{
    if (newPause) {
        newPause = false;
        WorldData::ResumeAllAnimals(WorldData::PauseMode::Alert);
    }
    closed = true;
}

} // namespace kingdom
