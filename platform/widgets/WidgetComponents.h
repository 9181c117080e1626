// RegisterWidgetComponents: the factories of the widget and tween component types for scene data.
#pragma once

namespace engine {

// UIWidget, UISprite, UILabel, UIButton, UIToggle, UIGrid and TweenColor under their type names.
// Calling it again changes nothing.
void RegisterWidgetComponents();

} // namespace engine
