// LookAtCamera: the main camera as default target and the turn toward it once a frame.
#include "field/cameras/LookAtCamera.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Camera.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

namespace kingdom {

// Turns its object toward a camera in every update. SetTarget chooses the camera; without one,
// Update looks for the object tagged MainCamera and keeps it for later frames.
void LookAtCamera::ReadFields(const nlohmann::ordered_json& fields) { engine::Fields::Read(fields, "FreezeY", FreezeY); }

void LookAtCamera::SetTarget(engine::Camera* camera)
{
    if (camera) {
        target = &camera->GetGameObject();
    }
}

engine::Transform* LookAtCamera::Target() const { return target ? &target->GetTransform() : nullptr; }

void LookAtCamera::Update()
{
    // Also true after the target has been destroyed, so the main camera takes over; while none
    // exists, the search repeats each frame.
    if (!target) {
        if (engine::GameObject* main = engine::GameObject::FindWithTag("MainCamera")) {
            target = main;
        }
    }
    engine::GameObject* looked = target.Get();
    if (!looked) {
        return;
    }
    engine::Vector3 at = looked->GetTransform().Position();
    if (FreezeY) {
        // Aiming at its own height keeps the object upright: from y = 1 toward a camera at y = 10,
        // it looks level.
        at.y = GetTransform().Position().y;
    }
    GetTransform().LookAt(at);
}

} // namespace kingdom
