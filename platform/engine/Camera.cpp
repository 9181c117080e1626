// Camera: its fields and the orthographic mappings.
#include "platform/engine/Camera.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"

namespace engine {

void Camera::ReadFields(const nlohmann::ordered_json& fields)
{
    Fields::Read(fields, "orthographicSize", OrthographicSize);
    Fields::Read(fields, "aspect", Aspect);
    Fields::Read(fields, "fieldOfView", FieldOfView);
    Fields::Read(fields, "nearClipPlane", NearClipPlane);
    Fields::Read(fields, "farClipPlane", FarClipPlane);
    if (int mask = 0; Fields::Read(fields, "cullingMask", mask)) {
        CullingMask = static_cast<uint32_t>(mask);
    }
}

float Camera::EffectiveAspect() const
{
    if (Aspect > 0.0f) {
        return Aspect;
    }
    return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const
{
    const Vector3 centre = GetTransform().Position();
    const float halfHeight = OrthographicSize;
    const float halfWidth = OrthographicSize * EffectiveAspect();
    if (halfHeight == 0.0f || halfWidth == 0.0f) {
        return Vector3(0.5f, 0.5f, world.z - centre.z);
    }
    return Vector3((world.x - centre.x) / (2.0f * halfWidth) + 0.5f, (world.y - centre.y) / (2.0f * halfHeight) + 0.5f,
                   world.z - centre.z);
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const
{
    const Vector3 centre = GetTransform().Position();
    const float halfHeight = OrthographicSize;
    const float halfWidth = OrthographicSize * EffectiveAspect();
    return Vector3(centre.x + (viewport.x - 0.5f) * 2.0f * halfWidth, centre.y + (viewport.y - 0.5f) * 2.0f * halfHeight,
                   centre.z + viewport.z);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const
{
    return ViewportToWorldPoint(Vector3(screen.x / static_cast<float>(Screen::Width()),
                                        screen.y / static_cast<float>(Screen::Height()), screen.z));
}

} // namespace engine
