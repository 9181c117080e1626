// Camera: a view of the scene that maps world positions to the viewport (0..1 from bottom left).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {

class RenderTexture;

enum class CameraClearFlags : int32_t { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// Fields: {"orthographicSize": 1, "aspect": 0}. An orthographic view centred on the camera's
// position: it sees orthographicSize world units above and below its centre and aspect times as
// much to each side (aspect 0 takes the screen's width / height).
class Camera : public Component {
public:
    Camera();

    std::string_view TypeName() const override { return "Camera"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    float OrthographicSize = 1.0f;
    float Aspect = 0.0f;
    // The part of the screen it draws into, 0..1 from the bottom left (the whole screen by default).
    struct ViewRect {
        float x = 0, y = 0, width = 1, height = 1;
        constexpr bool operator==(const ViewRect&) const = default;
    };
    ViewRect Rect;
    // The perspective the field draws with; headless they only shape what is asked of the camera.
    // Fields: "fieldOfView" (vertical, degrees), "nearClipPlane", "farClipPlane", "cullingMask".
    float FieldOfView = 60.0f;
    float NearClipPlane = 0.3f;
    float FarClipPlane = 1000.0f;
    // The layers drawn, one bit per layer (0 draws nothing).
    uint32_t CullingMask = 0xFFFFFFFFu;
    // Fields: "depth", "clearFlags" (the enum's number), "backgroundColor". Cameras draw in
    // rising depth, equal depths in the order they were made.
    float Depth = -1.0f;
    CameraClearFlags ClearFlags = CameraClearFlags::Skybox;
    Color BackgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
    // Where it draws instead of the screen (none: the screen).
    std::shared_ptr<RenderTexture> TargetTexture;

    // Called after each frame this camera draws, while the owner is active and enabled.
    void AddRenderedListener(Component& owner, std::function<void()> listener);
    // Draws one frame: headless, the target texture is cleared to the background colour (skybox
    // and solid colour clears), then the listeners are told.
    void Render();
    // Every enabled camera on an active object draws, by depth (the frame's render pass).
    static void RenderAll();

    float EffectiveAspect() const;
    // x and y from 0 (left, bottom) to 1 (right, top); z the distance in front of the camera.
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    // The world point at a viewport point (z: the distance in front of the camera).
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    // The same from screen pixels.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    // A line from the camera's plane through a screen point (pixels), along the camera's view; the
    // plane point follows the camera's turn.
    struct Ray {
        Vector3 origin;
        Vector3 direction;
    };
    Ray ScreenPointToRay(const Vector3& screen) const;

private:
    struct RenderedListener {
        Ref<Component> owner;
        std::function<void()> call;
    };
    std::vector<RenderedListener> renderedListeners;
};

} // namespace engine
