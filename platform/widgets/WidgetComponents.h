// RegisterWidgetComponents: the factories of the widget and tween component types for scene data.
#pragma once

namespace engine {

// The widgets (UIWidget, UISprite, UILabel, UIButton, UIToggle, UIGrid, UIPanel, UIRoot, UISlider,
// UIScrollView, UITable, BoxCollider), the UI camera and the tweens under their type names.
// Calling it again changes nothing.
void RegisterWidgetComponents();

} // namespace engine
