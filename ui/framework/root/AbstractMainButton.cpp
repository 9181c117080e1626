// AbstractMainButton: the owner's gate, the controller choice and the alert of the special area.
#include "ui/framework/root/AbstractMainButton.h"

#include <nlohmann/json.hpp>

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "core/util/WidgetUtility.h"
#include "field/AreaController.h"
#include "field/InteriorModeController.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UIButton.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/framework/root/AlertButton.h"
#include "world/areas/AreaData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Gives buttons their link to the owning panel and to the scene. The path read from the fields is
// only stored; Awake turns it into a button and looks for the panel, so bindAreaPress has an
// effect only once both are known. The gate is asked of the panel, while the controller is looked
// up anew at each call because the virtual room can come and go. A refusal in the special area
// opens an alert on the root, whose button answers through HandleMessage.
void AbstractMainButton::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "button", buttonPath);
}

bool AbstractMainButton::HandleMessage(std::string_view name, const std::any& argument)
{
    // Built once and shared by all buttons, so a handler gets its button as an argument and must
    // not capture one. The name must stay the same as the one banFomosArea gives its alert button.
    static const engine::MessageTable<AbstractMainButton> table{
        {"alertCloseButtonClick", [](AbstractMainButton& b, const std::any&) { b.alertCloseButtonClick(); }},
    };
    // The base class sees a message only when the table has no entry that handles it.
    return table.Dispatch(*this, name, argument) || Component::HandleMessage(name, argument);
}

void AbstractMainButton::Awake()
{
    // A button set through SetButton beforehand is kept. An empty path means this object itself; a
    // path that leads nowhere leaves the button null.
    if (!button) {
        engine::GameObject* o = buttonPath.empty() ? &GetGameObject() : GetGameObject().FindChild(buttonPath);
        button = o ? o->GetComponent<engine::UIButton>() : nullptr;
    }
    if (!panel) {
        panel = GetGameObject().GetComponentInParent<AbstractPanel>();
    }
}

void AbstractMainButton::bindAreaPress(std::function<void()> press)
{
    engine::UIButton* areaButton = Button();
    if (!Panel() || !areaButton) {
        return;
    }
    // No AreaController is current, so the button is greyed out and press is dropped. The choice
    // is made once, at this call; a later change of controller needs another call.
    if (!areaController()) {
        WidgetUtility::ButtonSetEnabled(areaButton, false);
        return;
    }
    WidgetUtility::ButtonSetEnabled(areaButton, true);
    WidgetUtility::SetButtonEvent(areaButton, std::move(press));
}

void AbstractMainButton::OnDestroy()
{
    // The button may sit on another object and outlive this component, so the press function is
    // taken off it.
    if (engine::UIButton* b = button.Get()) {
        WidgetUtility::SetButtonEvent(b, nullptr);
    }
}

AbstractPanel* AbstractMainButton::Panel() const { return panel.Get(); }
void AbstractMainButton::SetPanel(AbstractPanel* owner) { panel = owner; }
engine::UIButton* AbstractMainButton::Button() const { return button.Get(); }
void AbstractMainButton::SetButton(engine::UIButton* value) { button = value; }

AbstractRoot* AbstractMainButton::root() { return AbstractRoot::Find(); }

AbstractController* AbstractMainButton::controller()
{
    if (InteriorModeController::IsVirtualMode()) {
        return InteriorModeController::Instance();
    }
    return AreaController::Instance();
}

// A null instance or a controller of another type both give null, so callers must test the result.
AreaController* AbstractMainButton::areaController() { return dynamic_cast<AreaController*>(controller()); }

InteriorModeController* AbstractMainButton::interiorModeController()
{
    return dynamic_cast<InteriorModeController*>(controller());
}

bool AbstractMainButton::isEnableButtons() const
{
    const AbstractPanel* owner = panel.Get();
    return owner && owner->isEnableButtons();
}

bool AbstractMainButton::banFomosArea()
{
    const HumanData* player = WorldData::PlayerData();
    // Without player data no area can be judged, and the action is not refused.
    if (!player || !AreaData::IsFomosArea(player->NowArea())) {
        return false;
    }
    // The refusal does not depend on the alert: without a root nothing opens, but the answer is
    // still true.
    if (AbstractRoot* r = root()) {
        const std::string message = StringExt::FormatText(
            SystemTextExt::GetText(SystemText::NotUseInAreaError).value_or(""), {AbstractController::CurrentAreaName()});
        // The alert button sends its message to this object, where HandleMessage leads it to
        // alertCloseButtonClick and the cancel sound.
        r->AddAlertPanel(AbstractRoot::AlertType::Normal, message,
                         AlertButton(SystemTextExt::GetText(SystemText::OK).value_or(""), &GetGameObject(),
                                                 "alertCloseButtonClick", true, AtlasImage::button_foot_green, false,
                                                 true),
                         std::nullopt, true);
    }
    return true;
}

void AbstractMainButton::playSE(std::string_view fileName) { AbstractWidget::playSE(fileName); }

void AbstractMainButton::alertCloseButtonClick() { playSE("se_cancel"); }

} // namespace kingdom
