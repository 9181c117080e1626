// RenderTextureCreator: the texture and the removal after the first drawn frame.
#include "field/cameras/RenderTextureCreator.h"

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Runtime.h"

namespace kingdom {

// Creates the texture as soon as the component awakes, points the camera on the same object at it
// and destroys that object after the first drawn frame.
void RenderTextureCreator::Awake()
{
    texture = std::make_shared<engine::RenderTexture>(Size, Size, 24);
    texture->enableRandomWrite = false;
    texture->filterMode = engine::FilterMode::Bilinear;
    texture->antiAliasing = 1;
    texture->Create();
    // Without a camera the texture still exists, but nothing draws into it and the object stays.
    if (engine::Camera* camera = GetGameObject().GetComponent<engine::Camera>()) {
        camera->TargetTexture = texture;
        camera->AddRenderedListener(*this, [this] { engine::Destroy(&GetGameObject()); });
    }
}

} // namespace kingdom
