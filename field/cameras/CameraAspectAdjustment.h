// CameraAspectAdjustment: keeps a camera's picture in the design screen's 640 x 1136 shape on narrower screens; MainCameraSetAspect removes itself.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class Camera;
}

namespace kingdom {

class CameraAspectAdjustment : public engine::Component {
public:
    static constexpr float designWidth = 640.0f;
    static constexpr float designHeight = 1136.0f;

    std::string_view TypeName() const override { return "CameraAspectAdjustment"; }

    // Adjusts that camera now (nothing for none).
    void Initialize(engine::Camera* camera);
    // A screen narrower than 640 : 1136 gets a centred band of that shape; wider screens keep the viewport.
    static void Adjust(engine::Camera& camera, int screenWidth, int screenHeight);

protected:
    void Awake() override;

private:
    engine::Ref<engine::Camera> targetCamera;
};

class MainCameraSetAspect : public engine::Component {
public:
    std::string_view TypeName() const override { return "MainCameraSetAspect"; }

protected:
    void Awake() override;
};

} // namespace kingdom
