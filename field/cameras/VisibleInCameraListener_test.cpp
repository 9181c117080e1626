// The visibility flag: a renderer counts as visible while an enabled camera draws its layer.
#include "field/cameras/VisibleInCameraListener.h"

#include <gtest/gtest.h>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Runtime.h"

namespace kingdom::visible_in_camera_listener_test {
namespace {

// Runs the listener through a table of renderer, camera and layer mask settings, then changes the
// mask of a live camera to show that the flag follows. The flag starts false and is renewed by the
// component's own frame methods, so a frame is stepped before each reading.
TEST(VisibleInCameraListenerTest, VisibleWhileAnEnabledCameraDrawsTheRenderersLayer)
{
    struct Case {
        const char* what;
        bool rendererEnabled, cameraEnabled;
        uint32_t mask;
        bool visible;
    };
    // The body lies on layer 15, so a mask with bit 15 set draws it and one with only bit 9 does
    // not. Each false row differs from the first row in one setting, so a failure names its cause.
    const Case cases[] = {
        {"drawn", true, true, 1u << 15, true},
        {"another layer", true, true, 1u << 9, false},
        {"camera draws nothing", true, true, 0u, false},
        {"camera disabled", true, false, 1u << 15, false},
        {"renderer disabled", false, true, 1u << 15, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Runtime runtime;
        engine::Camera* camera = engine::GameObject::Create("camera")->AddComponent<engine::Camera>();
        camera->CullingMask = c.mask;
        camera->SetEnabled(c.cameraEnabled);
        engine::GameObject* body = engine::GameObject::Create("body");
        body->SetLayer(15);
        body->AddComponent<engine::Renderer>()->SetEnabled(c.rendererEnabled);
        auto* listener = body->AddComponent<VisibleInCameraListener>();
        runtime.Step(1.0f / 30.0f);
        EXPECT_EQ(listener->IsVisible(), c.visible);
    }
    // Turning the camera's mask off hides it on the next frame.
    engine::Runtime runtime;
    engine::Camera* camera = engine::GameObject::Create("camera")->AddComponent<engine::Camera>();
    engine::GameObject* body = engine::GameObject::Create("body");
    // Layer and mask keep their defaults here, and the first check shows that these match.
    body->AddComponent<engine::Renderer>();
    auto* listener = body->AddComponent<VisibleInCameraListener>();
    runtime.Step(1.0f / 30.0f);
    EXPECT_TRUE(listener->IsVisible());
    camera->CullingMask = 0;
    // The listener keeps its old answer until this frame's LateUpdate asks again.
    runtime.Step(1.0f / 30.0f);
    EXPECT_FALSE(listener->IsVisible());
}

} // namespace
} // namespace kingdom::visible_in_camera_listener_test
