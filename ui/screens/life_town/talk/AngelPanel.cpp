// AngelPanel: its pause, the message and the tap; the root's opener.
#include "ui/screens/life_town/talk/AngelPanel.h"

#include "core/util/EngineUtility.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UILabel.h"
#include "ui/framework/root/AbstractRoot.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Shows one message over a darkened screen and holds the world still under the DailyAngel pause
// while it is up. The root opens the panel through AddAngelPanel; Initialize then stores the
// callback, takes the pause if it is not running yet and fills the label. A tap comes either from
// the mask or as a ScreenButtonClick message, and both end in the same method, which runs the
// callback and may close the panel.
bool AngelPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<AngelPanel> table{
        {"ScreenButtonClick", [](AngelPanel& p, const std::any&) { p.ScreenButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

void AngelPanel::Initialize(std::string text, ScreenButtonDelegate callback, bool closeOnClick)
{
    initialize();
    screenButtonDelegate = std::move(callback);
    isCloseScreenButtonClick = closeOnClick;
    // isPauseStart records ownership: if the pause is already running the flag stays false, and
    // Close leaves that pause to whoever began it.
    if (!WorldData::IsDailyAngel()) {
        WorldData::PauseAllAnimals(WorldData::PauseMode::DailyAngel);
        isPauseStart = true;
    }
    SetMessage(text);
}

engine::UILabel* AngelPanel::MessageLabel() const
{
    engine::GameObject* label = GetGameObject().FindChild("Message");
    return label ? label->GetComponent<engine::UILabel>() : nullptr;
}

void AngelPanel::SetMessage(const std::string& text)
{
    // The text is kept even when there is no label, and Message() returns it without the line
    // breaks made for the label.
    message = text;
    if (engine::UILabel* label = MessageLabel()) {
        label->SetText(GetKinsokuText(label, message).value_or(""));
    }
}

void AngelPanel::addMaskCollider()
{
    // The mask's callback holds a Ref and tests it on each tap, so a tap that arrives after the
    // panel is gone does nothing.
    const engine::Ref<AngelPanel> self = this;
    addMaskCollider(EngineUtility::MakeColor(0, 0, 0, 127), [self] {
        if (self) {
            self->ScreenButtonClick();
        }
    });
}

void AngelPanel::ScreenButtonClick()
{
    if (!screenButtonDelegate) {
        return;
    }
    // The callback may close this panel; keep what the tap needs first.
    const ScreenButtonDelegate callback = screenButtonDelegate;
    const bool closing = isCloseScreenButtonClick;
    const engine::Ref<AngelPanel> self = this;
    callback();
    // Clearing the delegate makes a later tap return at the top, so the callback runs once; with
    // closing false it stays set and each tap calls it again.
    if (closing && self) {
        screenButtonDelegate = nullptr;
        Close();
    }
}

void AngelPanel::Close()
{
    if (isClosed) {
        return;
    }
    if (isPauseStart) {
        isPauseStart = false;
        WorldData::ResumeAllAnimals(WorldData::PauseMode::DailyAngel);
    }
    AbstractPanel::Close();
}

engine::GameObject* AbstractRoot::AddAngelPanel(std::string message, AngelPanel::ScreenButtonDelegate screenButtonDelegate,
                                                bool isCloseScreenButtonClick)
{
    return AddPlainPanel<AngelPanel>("AngelPanel", std::move(message), std::move(screenButtonDelegate),
                                     isCloseScreenButtonClick);
}

void RootServices::SetAngelMessage(engine::GameObject* angel, const std::string& message)
{
    if (AngelPanel* open = angel ? angel->GetComponent<AngelPanel>() : nullptr) {
        open->SetMessage(message);
    }
}

} // namespace kingdom
