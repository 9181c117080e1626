// UIButton: presses and its fields in scene data.
#include "platform/widgets/UIButton.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/UIPanel.h"

namespace engine {

// Scene data fills a button's state, colours and handler list, and presses run those handlers. Tap
// looks an object up by name or path, refuses it when a full-screen collider covers its panel, and
// otherwise hands over to Click, which checks the button's own state.
void UIButton::ReadFields(const nlohmann::ordered_json& fields)
{
    Fields::Read(fields, "isEnabled", isEnabled);
    Fields::Read(fields, "defaultColor", defaultColor);
    Fields::Read(fields, "hover", hoverColor);
    Fields::Read(fields, "pressed", pressedColor);
    Fields::Read(fields, "disabledColor", disabledColor);
    WidgetHandler::ReadList(fields, "onClick", OnClick);
}

bool UIButton::Click()
{
    if (!isEnabled || !IsActiveAndEnabled() || IsDestroyRequested()) {
        return false;
    }
    WidgetHandler::ExecuteAll(OnClick, &GetGameObject());
    return true;
}

bool UIButton::Tap(std::string_view nameOrPath)
{
    GameObject* o = GameObject::Find(nameOrPath);
    UIButton* button = o ? o->GetComponent<UIButton>() : nullptr;
    if (!button || IsBlocked(*o)) {
        return false;
    }
    return button->Click();
}

bool UIButton::IsBlocked(const GameObject& object)
{
    // An object without a panel counts as depth 0 here, so colliders are compared with that depth.
    return BoxCollider::FullScreenAbove(UIPanel::DepthOf(object), &object) != nullptr;
}

} // namespace engine
