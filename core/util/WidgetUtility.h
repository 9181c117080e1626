// WidgetUtility: what the screens do to buttons, toggles and grids of the widget kit; null widgets are ignored.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/engine/Math.h"

namespace engine {
class GameObject;
class UIButton;
class UIGrid;
class UIToggle;
} // namespace engine

namespace kingdom {

class WidgetUtility {
public:
    // Sets the button's enabled state when it differs; the active labels on the button's object and
    // below then get their red, green and blue doubled (enabling) or halved (disabling), alpha kept.
    // A repeated call changes nothing, so the factors never compound.
    static void ButtonSetEnabled(engine::UIButton* button, bool isEnable);
    // For an object with a sprite: the sprite's colour; then, with a button, its hover and default
    // colours (and pressed colour when isChangePressed); then, with a colour tween, the tween's
    // target colour, played forward.
    static void ButtonChangeColor(engine::GameObject* go, const engine::Color& color, bool isChangePressed);
    // The method name of the first click handler; nullopt for a null button, no handler, or an
    // empty first entry.
    static std::optional<std::string> ButtonGetMethodName(const engine::UIButton* button);
    // Custom sort order for the grid: children by name, descending.
    static void GridCustomSortByNameDesc(engine::UIGrid* grid);
    // Replaces the click handlers by one that calls callback (none for an empty callback).
    static void SetButtonEvent(engine::UIButton* button, std::function<void()> callback);
    // The same for a toggle's change handlers; false in every case.
    static bool SetToggle(engine::UIToggle* toggle, std::function<void()> callback);

private:
    static int sortByNameDesc(const engine::GameObject& a, const engine::GameObject& b);
};

} // namespace kingdom
