// WidgetViewport: setting the camera up, binding it to the widget's corners and placing it for its target.
#include "ui/screens/characters/models/WidgetViewport.h"

#include <algorithm>

#include "core/resources/ResourceLoad.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "ui/framework/root/AbstractRoot.h"

namespace kingdom {

void WidgetViewport::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "TopLeft", topLeftPath);
    engine::Fields::Read(fields, "BottomRight", bottomRightPath);
    engine::Fields::Read(fields, "CameraDirection", CameraDirection);
    engine::Fields::Read(fields, "CameraAngle", CameraAngle);
    engine::Fields::Read(fields, "CameraFieldOfView", CameraFieldOfView);
    int value = layer;
    if (engine::Fields::Read(fields, "layer", value)) {
        layer = value;
    }
    engine::Fields::Read(fields, "NearFarSetting", NearFarSetting);
    engine::Fields::Read(fields, "Near", Near);
    engine::Fields::Read(fields, "Far", Far);
}

void WidgetViewport::Awake() { findMarkers(); }

void WidgetViewport::findMarkers()
{
    const auto find = [this](const std::string& path) -> engine::Transform* {
        engine::GameObject* o = path.empty() ? nullptr : GetGameObject().FindChild(path);
        return o ? &o->GetTransform() : nullptr;
    };
    if (!topLeft) {
        topLeft = find(topLeftPath);
    }
    if (!bottomRight) {
        bottomRight = find(bottomRightPath);
    }
}

void WidgetViewport::Initialize(engine::Camera* camera, int32_t cameraLayer)
{
    layer = cameraLayer;
    findMarkers();
    if (!topLeft || !bottomRight) {
        return;
    }
    if (camera) {
        currentCamera = camera;
    } else if (!currentCamera) {
        if (engine::GameObject* made = ResourceLoad::Camera(CameraTemplate)) {
            currentCamera = made->GetComponent<engine::Camera>();
        }
        if (!currentCamera) {
            return;
        }
        if (layer != 0) {
            currentCamera->CullingMask = 1u << static_cast<uint32_t>(layer);
        }
    }
    InitializeViewport(topLeft, bottomRight);
    UpdateCamera();
}

void WidgetViewport::InitializeViewport(engine::Transform* left, engine::Transform* right)
{
    topLeft = left;
    bottomRight = right;
    followMarkers();
}

// The rectangle between the markers as the UI camera sees them becomes the camera's picture.
void WidgetViewport::followMarkers()
{
    engine::Camera* camera = currentCamera.Get();
    AbstractRoot* root = AbstractRoot::Find();
    engine::Camera* ui = root ? root->Camera() : nullptr;
    if (!camera || !ui || !topLeft || !bottomRight) {
        return;
    }
    const engine::Vector3 a = ui->WorldToViewportPoint(topLeft->Position());
    const engine::Vector3 b = ui->WorldToViewportPoint(bottomRight->Position());
    camera->Rect.x = std::min(a.x, b.x);
    camera->Rect.y = std::min(a.y, b.y);
    camera->Rect.width = std::abs(b.x - a.x);
    camera->Rect.height = std::abs(a.y - b.y);
}

void WidgetViewport::SetCurrentTarget(engine::Transform* target)
{
    currentTarget = target;
    targetObject = target ? &target->GetGameObject() : nullptr;
    UpdateCamera();
}

void WidgetViewport::SetAutosizeModel(engine::GameObject* model)
{
    autosizeModel = model;
    // pending: the per-frame fitting of the autosized model to the rectangle, with its turntable
}

void WidgetViewport::UpdateCamera()
{
    engine::Camera* camera = currentCamera.Get();
    if (!camera) {
        return;
    }
    if (currentTarget && !targetObject) {
        currentTarget = nullptr; // the target's object is gone
    }
    camera->SetEnabled(currentTarget && Enabled() && GetGameObject().ActiveInHierarchy());
    engine::Transform& t = camera->GetGameObject().GetTransform();
    if (!currentTarget) {
        t.SetLocalPosition(ParkPosition);
        return;
    }
    const engine::Vector3 at = currentTarget->Position() + CameraDirection;
    if (!(t.Position() == at)) {
        t.SetPosition(at);
    }
    if (!(t.EulerAngles() == CameraAngle)) {
        t.SetEulerAngles(CameraAngle);
    }
    if (camera->FieldOfView != CameraFieldOfView) {
        camera->FieldOfView = CameraFieldOfView;
    }
    if (NearFarSetting) {
        camera->NearClipPlane = Near;
        camera->FarClipPlane = Far;
    }
}

void WidgetViewport::LateUpdate() { followMarkers(); }

} // namespace kingdom
