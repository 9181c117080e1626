// Camera: its fields, the orthographic mappings and the headless render pass.
#include "platform/engine/Camera.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"

namespace engine {

namespace {

// Every camera made, in creation order; destroyed ones are dropped at the next pass.
std::vector<Ref<Camera>>& AllCameras()
{
    // Built on the first call, so the list is ready for the first camera whatever the order of
    // static initialisation.
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}

} // namespace

Camera::Camera() { AllCameras().emplace_back(this); }

void Camera::AddRenderedListener(Component& owner, std::function<void()> listener)
{
    // Empty functions are dropped here, which lets Render call each stored one without testing it.
    if (listener) {
        renderedListeners.push_back({Ref<Component>(&owner), std::move(listener)});
    }
}

void Camera::Render()
{
    // Skybox and solid colour clears both fill with the background colour; Depth and Nothing leave
    // the earlier pixels in place.
    if (TargetTexture && (ClearFlags == CameraClearFlags::Skybox || ClearFlags == CameraClearFlags::SolidColor)) {
        TargetTexture->Fill(BackgroundColor);
    }
    std::erase_if(renderedListeners, [](const RenderedListener& l) { return !l.owner || l.owner->IsDestroyRequested(); });
    // A listener may add others or destroy this camera while it runs.
    const Ref<Camera> self(this);
    // The count is fixed before the loop, so listeners added during it wait for the next pass. In
    // the condition, self comes before the list because the list is a member and must not be read
    // once the camera is gone; the size test covers a list that shrank meanwhile.
    const size_t count = renderedListeners.size();
    for (size_t i = 0; i < count && self && i < renderedListeners.size(); ++i) {
        Component* owner = renderedListeners[i].owner.Get();
        if (owner && !owner->IsDestroyRequested() && owner->IsActiveAndEnabled()) {
            // Called through a copy: a listener that adds another can make the vector reallocate,
            // which would move the function while it runs.
            auto call = renderedListeners[i].call;
            call();
        }
    }
}

void Camera::RenderAll()
{
    auto& all = AllCameras();
    std::erase_if(all, [](const Ref<Camera>& c) { return !c; });
    // The pass walks its own list, since a listener that makes a camera appends to AllCameras and
    // would invalidate an iteration over it.
    std::vector<Ref<Camera>> drawing;
    for (const Ref<Camera>& c : all) {
        if (!c->IsDestroyRequested() && c->IsActiveAndEnabled()) {
            drawing.push_back(c);
        }
    }
    // The sort must be stable to keep creation order among equal depths.
    std::stable_sort(drawing.begin(), drawing.end(), [](const Ref<Camera>& a, const Ref<Camera>& b) {
        return a->Depth < b->Depth;
    });
    for (const Ref<Camera>& c : drawing) {
        // Checked again because a listener of a camera drawn earlier in this pass may have
        // destroyed or disabled this one.
        if (c && !c->IsDestroyRequested() && c->IsActiveAndEnabled()) {
            c->Render();
        }
    }
}

void Camera::ReadFields(const nlohmann::ordered_json& fields)
{
    Fields::Read(fields, "orthographicSize", OrthographicSize);
    Fields::Read(fields, "aspect", Aspect);
    Fields::Read(fields, "fieldOfView", FieldOfView);
    Fields::Read(fields, "nearClipPlane", NearClipPlane);
    Fields::Read(fields, "farClipPlane", FarClipPlane);
    // Read as a signed number, then reinterpreted bit by bit: -1 becomes 0xFFFFFFFF, which is all
    // layers.
    if (int mask = 0; Fields::Read(fields, "cullingMask", mask)) {
        CullingMask = static_cast<uint32_t>(mask);
    }
    Fields::Read(fields, "depth", Depth);
    // A number outside 1 to 4 has no enum value and leaves the current flags as they were.
    if (int flags = 0; Fields::Read(fields, "clearFlags", flags) && flags >= 1 && flags <= 4) {
        ClearFlags = static_cast<CameraClearFlags>(flags);
    }
    Fields::Read(fields, "backgroundColor", BackgroundColor);
}

float Camera::EffectiveAspect() const
{
    if (Aspect > 0.0f) {
        return Aspect;
    }
    return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
}

// Only the camera's position counts here, not its rotation. With size 2, aspect 0.5 and centre x
// 10, the half width is 1, so world x 11 gives 1 / 2 + 0.5 = 1, the right edge.
Vector3 Camera::WorldToViewportPoint(const Vector3& world) const
{
    const Vector3 centre = GetTransform().Position();
    const float halfHeight = OrthographicSize;
    const float halfWidth = OrthographicSize * EffectiveAspect();
    // A view without area would divide by zero, so every point lands in its middle.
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

// The offset from the view's centre is turned with the camera, and screen.z is ignored. All rays
// of one camera are parallel, as the view is orthographic.
Camera::Ray Camera::ScreenPointToRay(const Vector3& screen) const
{
    const float halfHeight = OrthographicSize;
    const float halfWidth = OrthographicSize * EffectiveAspect();
    const float vx = screen.x / static_cast<float>(Screen::Width());
    const float vy = screen.y / static_cast<float>(Screen::Height());
    const Vector3 local((vx - 0.5f) * 2.0f * halfWidth, (vy - 0.5f) * 2.0f * halfHeight, 0.0f);
    const Transform& t = GetTransform();
    return {t.Position() + t.Rotation() * local, t.Forward()};
}

} // namespace engine
