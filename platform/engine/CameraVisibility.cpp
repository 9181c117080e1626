// CameraVisibility: the cameras of the loaded scenes against the renderer's layer.
#include "platform/engine/CameraVisibility.h"

#include <cstdint>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"

namespace engine {

// Turns the renderer's layer into a mask bit and returns true at the first enabled camera whose
// culling mask holds it. Layers outside 0 to 31 have no bit in the 32-bit mask and are rejected
// before the shift.
bool IsVisibleToAnyCamera(const Renderer& renderer)
{
    const GameObject& object = renderer.GetGameObject();
    const int layer = object.Layer();
    if (!renderer.IsActiveAndEnabled() || layer < 0 || layer > 31) {
        return false;
    }
    const uint32_t bit = 1u << layer;
    for (const Camera* camera : GameObject::FindObjectsOfType<Camera>()) {
        if (camera->Enabled() && (camera->CullingMask & bit) != 0) {
            return true;
        }
    }
    return false;
}

} // namespace engine
