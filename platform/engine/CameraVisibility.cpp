// CameraVisibility: the cameras of the loaded scenes against the renderer's layer.
#include "platform/engine/CameraVisibility.h"

#include <cstdint>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Scene.h"

namespace engine {

namespace {

bool anyCameraDraws(const GameObject& object, uint32_t layerBit)
{
    if (!object.ActiveInHierarchy()) {
        return false;
    }
    for (const Camera* camera : object.GetComponents<Camera>()) {
        if (camera->Enabled() && (camera->CullingMask & layerBit) != 0) {
            return true;
        }
    }
    for (const GameObject* child : object.Children()) {
        if (anyCameraDraws(*child, layerBit)) {
            return true;
        }
    }
    return false;
}

} // namespace

bool IsVisibleToAnyCamera(const Renderer& renderer)
{
    const GameObject& object = renderer.GetGameObject();
    const int layer = object.Layer();
    if (!renderer.IsActiveAndEnabled() || layer < 0 || layer > 31) {
        return false;
    }
    const uint32_t bit = 1u << layer;
    for (Scene* scene : Scene::Loaded()) {
        for (const GameObject* root : scene->Roots()) {
            if (anyCameraDraws(*root, bit)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace engine
