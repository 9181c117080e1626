// AreaCamera: creation, the first initialisation, the frame work and the target.
#include "field/cameras/AreaCamera.h"

#include <nlohmann/json.hpp>

#include "core/resources/ResourceLoad.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Fields.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Light.h"
#include "platform/engine/Math.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Collider.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Places the field camera by the active parameter set and switches its drawing on and off. Awake
// and Initialize share one guarded set-up that finds the camera component and ties renderEnable to
// its culling mask. Each frame then moves the camera if it is enabled, publishes the flag to
// renderEnable and hides a wall straight ahead. Placement needs the flag, a target and settings
// together, so the setters can come in any order and the camera holds still until all are there.
void AreaCamera::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "lightTweenTime", LightTweenTime);
}

engine::GameObject* AreaCamera::Create() { return ResourceLoad::Camera("AreaCamera"); }

void AreaCamera::Awake()
{
    // Comes first so that the listener exists before the flag is published on the next line.
    initialized();
    renderEnable.SetValue(cameraEnabled);
}

void AreaCamera::initialized()
{
    if (!componentCamera) {
        if (engine::Camera* camera = GetGameObject().GetComponent<engine::Camera>()) {
            componentCamera = camera;
            // Read once, before the listener can write 0 to the camera; a later read could take
            // that 0 for the real mask.
            cullingMask = camera->CullingMask;
        }
    }
    // The guard keeps a second call from adding another listener and from setting cameraEnabled
    // back to false after a target has turned it on.
    if (componentCamera && !renderEnableMade) {
        renderEnableMade = true;
        cameraEnabled = false;
        renderEnable.SetDirectValue(false);
        // The listener holds a reference and a copy of the mask and not the AreaCamera itself, so
        // it can find the camera gone and do nothing.
        engine::Ref<engine::Camera> camera = componentCamera;
        const uint32_t mask = cullingMask;
        renderEnable.Add([camera, mask](bool enable) {
            if (engine::Camera* c = camera.Get()) {
                // A mask of 0 draws no layer, which blanks the view without disabling the camera
                // component.
                c->CullingMask = enable ? mask : 0u;
            }
        });
    }
}

void AreaCamera::Initialize(Type type, AreaCameraSettings* value)
{
    initialized();
    settings = value;
    currentType = type;
    UpdateLightSetting(type, false, false);
}

void AreaCamera::SetTarget(engine::GameObject* value, bool eventWarpPlayerFlag)
{
    target = value;
    // During an event warp the flag keeps its value, even when the target becomes null.
    if (!eventWarpPlayerFlag) {
        cameraEnabled = value != nullptr;
    }
    updatePosition();
}

void AreaCamera::SetIsZoom(bool value)
{
    isZoom = value;
    updatePosition();
}

void AreaCamera::DirectCameraEnabled(bool value)
{
    cameraEnabled = value;
    renderEnable.SetValue(value);
}

engine::GameObject* AreaCamera::GetAreaCameraObject() const
{
    const engine::Camera* camera = componentCamera.Get();
    return camera ? &camera->GetGameObject() : nullptr;
}

void AreaCamera::Update()
{
    if (cameraEnabled) {
        updatePosition();
    }
    // Outside the test above, so that switching off is published as well.
    renderEnable.SetValue(cameraEnabled);
    disableWall();
}

void AreaCamera::OnDestroy() { renderEnable.RemoveAll(); }

void AreaCamera::updatePosition()
{
    engine::GameObject* followed = target.Get();
    const AreaCameraSettings* held = settings.Get();
    // While a talk runs the camera stays where it was, and its lens values are left alone too.
    if (!cameraEnabled || !followed || !held || WorldData::IsTalk()) {
        return;
    }
    const AreaCameraSettings::Data& set = isZoom ? held->Zoom : held->Normal;
    engine::Transform& transform = GetGameObject().GetTransform();
    const engine::Vector3 at = followed->GetTransform().Position();
    switch (set.Mode) {
    case Mode::Tracking:
        transform.SetPosition(at + set.Distance);
        transform.SetEulerAngles(set.Angle);
        break;
    case Mode::Pan:
        // Follows on x and y only. A target at (4, 1, 7) with Distance (0, 3, -10) gives (4, 4,
        // -10), where Tracking would give (4, 4, -3).
        transform.SetPosition(engine::Vector3(at.x + set.Distance.x, at.y + set.Distance.y, set.Distance.z));
        transform.SetEulerAngles(set.Angle);
        break;
    case Mode::Look:
        // Distance is a fixed position here, not an offset. It is set before LookAt, because the
        // direction depends on where the camera stands.
        transform.SetPosition(set.Distance);
        transform.LookAt(at);
        break;
    case Mode::Hold:
        transform.SetPosition(set.Distance);
        transform.SetEulerAngles(set.Angle);
        break;
    }
    // Equal corners mean no bounds; clamping to them would pin the camera to a single point.
    if (engine::Vector3::Distance(set.PositionMin, set.PositionMax) != 0.0f) {
        const engine::Vector3 p = transform.Position();
        transform.SetPosition(engine::Vector3(engine::Mathf::Clamp(p.x, set.PositionMin.x, set.PositionMax.x),
                                              engine::Mathf::Clamp(p.y, set.PositionMin.y, set.PositionMax.y),
                                              engine::Mathf::Clamp(p.z, set.PositionMin.z, set.PositionMax.z)));
    }
    // The angles have no such exception: an axis with equal limits is held at that value.
    const engine::Vector3 e = transform.EulerAngles();
    transform.SetEulerAngles(engine::Vector3(engine::Mathf::Clamp(e.x, set.AngleMin.x, set.AngleMax.x),
                                             engine::Mathf::Clamp(e.y, set.AngleMin.y, set.AngleMax.y),
                                             engine::Mathf::Clamp(e.z, set.AngleMin.z, set.AngleMax.z)));
    if (engine::Camera* camera = componentCamera.Get()) {
        camera->FieldOfView = set.FieldOfView;
        camera->NearClipPlane = set.NearClipPlane;
        camera->FarClipPlane = set.FarClipPlane;
    }
}

void AreaCamera::disableWall()
{
    const engine::Camera* camera = componentCamera.Get();
    if (!camera) {
        return;
    }
    // The wall hidden earlier returns before the new ray is cast, and before the enabled test, so
    // it does not stay hidden once the camera is off. If it still stands in the way, the ray hides
    // it again in this same call.
    if (engine::GameObject* wall = targetWall.Get(); wall && !wall->ActiveInHierarchy()) {
        wall->SetActive(true);
    }
    if (!cameraEnabled) {
        return;
    }
    const engine::Transform& transform = GetGameObject().GetTransform();
    const uint32_t mask = engine::LayerMask::GetMask({"Wall"});
    if (mask == 0) {
        return;
    }
    if (const std::optional<engine::Physics::Hit> hit =
            engine::Physics::Raycast(transform.Position(), transform.Forward(), camera->FarClipPlane, mask)) {
        engine::GameObject& wall = hit->collider->GetGameObject();
        // Remembered so that the next call can show it again; one wall at most is hidden at a
        // time.
        targetWall = &wall;
        wall.SetActive(false);
    }
}

} // namespace kingdom
