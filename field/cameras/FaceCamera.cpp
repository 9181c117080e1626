// FaceCamera: its set-up, the placement once a frame and the model's layer switch.
#include "field/cameras/FaceCamera.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Hierarchy.h"
#include "platform/engine/Runtime.h"

namespace kingdom {

// Keeps a close-up camera in front of a face anchor and shows the model alone by moving it to the
// camera's layer. Initialize notes the model's layer before changing it, LateUpdate places the
// camera again each frame, and EnableTarget and OnDestroy use the noted layer to put the model
// back.
void FaceCamera::Initialize(engine::GameObject* model, engine::Transform* face, const engine::Vector3& dir, float dist,
                            WorldData::Layer layer, engine::CameraClearFlags clearFlag)
{
    if (!model) {
        // Only the component goes; with no target stored, its OnDestroy changes no layer.
        engine::Destroy(this);
        return;
    }
    componentCamera = GetGameObject().GetComponent<engine::Camera>();
    target = model;
    // Read from the root alone, so restoring gives this one layer to all active objects of the
    // model.
    originalLayer = model->Layer();
    faceTarget = face ? &face->GetGameObject() : nullptr;
    if (face) {
        GetGameObject().SetParent(&face->GetGameObject());
    }
    direction = dir;
    distance = dist;
    place();
    const int cameraLayer = WorldData::GetLayer(layer);
    // Outside 0..31 changeLayer stays empty: the mask is 0 and the model keeps its layer.
    if (cameraLayer >= 0 && cameraLayer < 32) {
        changeLayer = cameraLayer;
    }
    if (engine::Camera* camera = componentCamera.Get()) {
        camera->CullingMask = changeLayer ? 1u << *changeLayer : 0u;
        if (clearFlag != engine::CameraClearFlags::SolidColor) {
            camera->ClearFlags = clearFlag;
        }
    }
    if (changeLayer) {
        setTargetLayer(*changeLayer);
    }
}

void FaceCamera::EnableTarget(bool flag) { setTargetLayer(flag && changeLayer ? *changeLayer : originalLayer); }

void FaceCamera::LateUpdate()
{
    const engine::Camera* camera = componentCamera.Get();
    if (camera && camera->Enabled()) {
        place();
    }
}

void FaceCamera::OnDestroy() { setTargetLayer(originalLayer); }

void FaceCamera::place()
{
    engine::GameObject* face = faceTarget.Get();
    if (!face) {
        return;
    }
    const engine::Transform& anchor = face->GetTransform();
    engine::Transform& self = GetTransform();
    self.SetPosition(anchor.Position());
    // Without a rotation of its own, the camera moves along world axes. From an anchor at (10,
    // 1.5, 0), direction (0, 0, 1) and distance 3.5 lead to (10, 1.5, 3.5). The direction is not
    // normalised, so (0.3, 0, 1) ends slightly farther away.
    self.SetRotation(engine::Quaternion::Identity());
    self.Translate((anchor.Rotation() * direction) * distance);
    self.LookAt(anchor.Position());
}

void FaceCamera::setTargetLayer(int layer)
{
    if (engine::GameObject* model = target.Get()) {
        engine::Hierarchy::ForEach(*model, false, [layer](engine::GameObject& o) { o.SetLayer(layer); });
    }
}

} // namespace kingdom
