// WidgetViewport: setting the camera up, binding it to the widget's corners and placing it for its target.
#include "ui/screens/characters/models/WidgetViewport.h"

#include <algorithm>
#include <cmath>

#include "core/resources/ResourceLoad.h"
#include "core/util/EngineUtility.h"
#include "field/scenery/Turntable.h"
#include "platform/engine/Bounds.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "ui/framework/root/AbstractRoot.h"

namespace kingdom {

namespace {

// How far the camera steps back along its view from the aiming point of a fitted model.
constexpr float autosizeBackStep = 1.12f;

} // namespace

// Shows a target or a fitted model through a separate camera whose picture covers the rectangle
// between two marker transforms. Initialize needs both markers before it obtains a camera, then
// binds the rectangle and places the camera. A target is framed by a fixed offset and angle in
// UpdateCamera, while an autosize model is rescaled and framed anew in every Update. Both paths
// take the camera's on state from isCameraOn, so even an autosize model is drawn only while a
// target is set.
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
    // Only a missing marker is looked up, so transforms given to InitializeViewport are kept, and
    // the call from Initialize retries what Awake did not find.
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
    // A camera passed in wins, then one already held, and only then is one made from the template.
    // The culling mask is set on a newly made camera alone: layer 16 gives the single bit 1 << 16,
    // while a passed camera keeps its own mask.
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
    // Minimum and absolute difference make the result independent of which marker is left or
    // lower. Corners (0.2, 0.8) and (0.6, 0.3) give x 0.2, y 0.3, width 0.4 and height 0.5.
    camera->Rect.x = std::min(a.x, b.x);
    camera->Rect.y = std::min(a.y, b.y);
    camera->Rect.width = std::abs(b.x - a.x);
    camera->Rect.height = std::abs(a.y - b.y);
}

void WidgetViewport::SetCurrentTarget(engine::Transform* target)
{
    currentTarget = target;
    // currentTarget is a plain pointer that cannot tell when its object is destroyed, so this Ref
    // is stored beside it for isCameraOn to test.
    targetObject = target ? &target->GetGameObject() : nullptr;
    UpdateCamera();
}

void WidgetViewport::SetAutosizeModel(engine::GameObject* model)
{
    autosizeModel = model;
    // Setting the same model again adds no second turntable; passing null stops the sizing but
    // leaves the turntable on the earlier model.
    if (model && !model->GetComponent<Turntable>()) {
        model->AddComponent<Turntable>();
    }
}

bool WidgetViewport::isCameraOn()
{
    if (currentTarget && !targetObject) {
        currentTarget = nullptr; // the target's object is gone
    }
    return currentTarget && Enabled() && GetGameObject().ActiveInHierarchy();
}

void WidgetViewport::UpdateCamera()
{
    engine::Camera* camera = currentCamera.Get();
    if (!camera) {
        return;
    }
    // isCameraOn also clears a target whose object is gone, so it has to run before currentTarget
    // is tested and dereferenced below.
    camera->SetEnabled(isCameraOn());
    engine::Transform& t = camera->GetGameObject().GetTransform();
    if (!currentTarget) {
        t.SetLocalPosition(ParkPosition);
        return;
    }
    // The offset is added in world axes and does not turn with the target: a target at the origin
    // puts the default camera at (0, 1.3, 7.6).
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

void WidgetViewport::Update() { fitAutosizeModel(); }

// The box of the model's meshes (with its origin) fills the view at distance 1 on its wider side,
// and the camera aims a twelfth of the scaled height above the box's centre.
void WidgetViewport::fitAutosizeModel()
{
    engine::Camera* camera = currentCamera.Get();
    engine::GameObject* model = autosizeModel.Get();
    if (!camera || !model) {
        return;
    }
    camera->SetEnabled(isCameraOn());
    engine::Transform& eye = camera->GetTransform();
    // Angle and field of view are set before the view is measured, because the viewport corners
    // below depend on both.
    eye.SetEulerAngles(CameraAngle);
    camera->FieldOfView = CameraFieldOfView;

    const engine::Bounds box = EngineUtility::GetMaxBounds(model);
    const engine::Vector3 c = box.Center;
    const engine::Vector3 e = box.Extents();
    // A box without height, or without width and depth, has no scale that fits it.
    if (e.y > 0.0f && (e.x > 0.0f || e.z > 0.0f)) {
        const engine::Vector3 low = camera->ViewportToWorldPoint({0.0f, 0.0f, 1.0f});
        const engine::Vector3 high = camera->ViewportToWorldPoint({1.0f, 1.0f, 1.0f});
        const float w = std::abs(high.x - low.x);
        const float h = std::abs(high.y - low.y);
        // The smaller ratio wins so that both sides fit. For a view of 0.4 by 0.6 and half-size
        // (0.5, 1, 0.25), width gives 0.4 / 1 = 0.4 and height 0.6 / 2 = 0.3, so the scale is 0.3.
        // It replaces the old scale and does not multiply it, so repeating the fit does not
        // compound it.
        const float s = std::min(w / std::max(2.0f * e.x, 2.0f * e.z), h / (2.0f * e.y));
        engine::Transform& t = model->GetTransform();
        t.SetLocalScale({s, s, s});
        // The box centre is scaled along with the model. With centre height 1, half-height 1 and
        // scale 0.3, the aim is (1 + 2 / 12) * 0.3 = 0.35 above the model's position.
        const engine::Vector3 aim = t.Position() + engine::Vector3(c.x * s, (c.y + 2.0f * e.y / 12.0f) * s, c.z * s);
        eye.SetPosition(aim - eye.Forward() * autosizeBackStep);
    }
    // This stands outside the size test, so a model whose box cannot be fitted still moves to the
    // viewport's layer.
    EngineUtility::SetLayer(model, layer);
}

// The markers are read again every frame, so the picture follows a panel that moves or changes
// size.
void WidgetViewport::LateUpdate() { followMarkers(); }

} // namespace kingdom
