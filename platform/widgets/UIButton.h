// UIButton: a pressable widget part: its enabled state, its state colours and its list of click handlers.
#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/widgets/WidgetHandler.h"

namespace engine {

class GameObject;

// Fields: {"isEnabled": true, "defaultColor": [..], "hover": [..], "pressed": [..],
//          "disabledColor": [..], "onClick": [{"target": "<path>", "method": "<name>"}]}.
class UIButton : public Component {
public:
    std::string_view TypeName() const override { return "UIButton"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Whether a press does anything (a disabled button ignores presses but stays on screen).
    bool IsEnabled() const { return isEnabled; }
    void SetIsEnabled(bool value) { isEnabled = value; }

    const Color& DefaultColor() const { return defaultColor; }
    void SetDefaultColor(const Color& value) { defaultColor = value; }
    const Color& HoverColor() const { return hoverColor; }
    void SetHoverColor(const Color& value) { hoverColor = value; }
    const Color& PressedColor() const { return pressedColor; }
    void SetPressedColor(const Color& value) { pressedColor = value; }
    const Color& DisabledColor() const { return disabledColor; }
    void SetDisabledColor(const Color& value) { disabledColor = value; }

    // Run in order by a press.
    std::vector<WidgetHandler> OnClick;

    // A press: runs the click handlers when the button is enabled and active; false otherwise.
    bool Click();
    // A finger on the button of the active object found by that name or path (GameObject::Find):
    // refused when an enabled full-screen collider draws in a panel above the button's; false
    // when there is none, it is covered or it did not act.
    static bool Tap(std::string_view nameOrPath);
    // An enabled full-screen collider lies above the object's panel.
    static bool IsBlocked(const GameObject& object);

private:
    bool isEnabled = true;
    Color defaultColor = Color::White();
    Color hoverColor{225.0f / 255.0f, 200.0f / 255.0f, 150.0f / 255.0f, 1.0f};
    Color pressedColor{183.0f / 255.0f, 163.0f / 255.0f, 123.0f / 255.0f, 1.0f};
    Color disabledColor{0.5f, 0.5f, 0.5f, 1.0f};
};

} // namespace engine
