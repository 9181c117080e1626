// VisibleInCameraListener: the renderer's visibility.
#include "field/cameras/VisibleInCameraListener.h"

#include "platform/engine/CameraVisibility.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"

namespace kingdom {

// Stores whether any camera sees the object's renderer, looking the renderer up at each call; an
// object without one counts as not visible.
void VisibleInCameraListener::refresh()
{
    const engine::Renderer* renderer = GetGameObject().GetComponent<engine::Renderer>();
    isVisible = renderer && engine::IsVisibleToAnyCamera(*renderer);
}

} // namespace kingdom
