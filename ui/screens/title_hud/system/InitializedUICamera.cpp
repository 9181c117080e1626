// InitializedUICamera: the camera blanked at creation and given back its layers on the first frame.
#include "ui/screens/title_hud/system/InitializedUICamera.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPath.h"
#include "platform/engine/Runtime.h"

namespace kingdom {

// Blanks a camera between Awake and Start: Awake saves the culling mask and clear flags and then
// replaces them, and Start writes the saved values back and removes the component. Both look the
// camera up by the same path, so the fields must be read before Awake.
void InitializedUICamera::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "uiCamera", cameraPath);
}

engine::Camera* InitializedUICamera::uiCamera() const
{
    engine::GameObject* o =
        cameraPath.empty() ? &GetGameObject() : engine::ObjectPath::Resolve(GetGameObject(), cameraPath);
    return o ? o->GetComponent<engine::Camera>() : nullptr;
}

void InitializedUICamera::Awake()
{
    engine::Camera* camera = uiCamera();
    if (!camera) {
        return;
    }
    // Saved before the overwrite below; a mask of 0 selects no layer, so only the clear colour is
    // left.
    cullingMask = camera->CullingMask;
    cameraClear = camera->ClearFlags;
    camera->BackgroundColor = engine::Color(0, 0, 0, 0);
    camera->CullingMask = 0;
    camera->ClearFlags = engine::CameraClearFlags::SolidColor;
}

void InitializedUICamera::Start()
{
    if (engine::Camera* camera = uiCamera()) {
        camera->CullingMask = cullingMask;
        camera->ClearFlags = cameraClear;
    }
    // Removes the component, not its object, and does so even when no camera was found.
    engine::Destroy(this);
}

} // namespace kingdom
