// CameraVisibility: whether a renderer is visible to any camera of the loaded scenes.
#pragma once

namespace engine {

class Renderer;

// Headless, a renderer is visible when it is enabled on an active object whose layer an enabled
// camera on an active object draws (its culling mask has the layer).
bool IsVisibleToAnyCamera(const Renderer& renderer);

} // namespace engine
