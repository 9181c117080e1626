// CameraAspectAdjustment: the centred band for narrow screens; MainCameraSetAspect's self-removal.
#include "field/cameras/CameraAspectAdjustment.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Screen.h"

namespace kingdom {

// Covers a camera already set on the component; without one, nothing happens until Initialize.
void CameraAspectAdjustment::Awake()
{
    if (engine::Camera* camera = targetCamera.Get()) {
        Adjust(*camera, engine::Screen::Width(), engine::Screen::Height());
    }
}

void CameraAspectAdjustment::Initialize(engine::Camera* camera)
{
    targetCamera = camera;
    if (camera) {
        Adjust(*camera, engine::Screen::Width(), engine::Screen::Height());
    }
}

void CameraAspectAdjustment::Adjust(engine::Camera& camera, int screenWidth, int screenHeight)
{
    // Width and height both serve as divisors below.
    if (screenWidth <= 0 || screenHeight <= 0) {
        return;
    }
    const float width = static_cast<float>(screenWidth);
    const float height = static_cast<float>(screenHeight);
    // About 640 / 1136. The viewport is left as it is, so an earlier band is not undone.
    if (width / height >= 0.5633803f) {
        return;
    }
    // The screen height is rescaled to a width of 640: 640 x 1280 gives h = 1136 / 1280 = 0.8875
    // and a bottom margin of 0.05625.
    const float h = designHeight / (designWidth / width * height);
    camera.Rect = {0.0f, (1.0f - h) / 2.0f, 1.0f, h};
}

// Removes only this component; its object stays.
void MainCameraSetAspect::Awake() { engine::Destroy(this); }

} // namespace kingdom
