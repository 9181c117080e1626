// The portrait band of narrow screens and the self-removing aspect stub.
#include "field/cameras/CameraAspectAdjustment.h"

#include <gtest/gtest.h>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"

namespace kingdom::camera_aspect_adjustment_test {
namespace {

// Pins down the viewport that CameraAspectAdjustment::Adjust gives a camera for a range of screen
// sizes, then checks that a MainCameraSetAspect component is gone after one frame. The expected
// numbers fit a 640 x 1136 design: 720 x 1600 has the aspect 0.45, and 0.45 / 0.5634 gives the
// height 0.7988, with half of the remaining 0.2012 below the band.
TEST(CameraAspectAdjustmentTest, ScreensNarrowerThanTheDesignGetACentredBandAndOthersKeepTheirViewport)
{
    engine::Runtime runtime;
    struct Case {
        int width, height;
        float y, h;
    };
    for (const Case& c : {Case{720, 1600, 0.1006f, 0.7988f}, Case{1080, 1920, 0.0008f, 0.9984f},
                          Case{750, 1334, 0.0010f, 0.9980f}, Case{640, 1136, 0.0f, 1.0f}, Case{1280, 720, 0.0f, 1.0f}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // A new camera for each case, so that no viewport carries over from the size before.
        engine::Camera& camera = *engine::GameObject::Create("camera")->AddComponent<engine::Camera>();
        CameraAspectAdjustment::Adjust(camera, c.width, c.height);
        EXPECT_FLOAT_EQ(camera.Rect.x, 0.0f);
        EXPECT_FLOAT_EQ(camera.Rect.width, 1.0f);
        EXPECT_NEAR(camera.Rect.y, c.y, 1e-4f);
        EXPECT_NEAR(camera.Rect.height, c.h, 1e-4f);
    }
    engine::GameObject* holder = engine::GameObject::Create("camera");
    holder->AddComponent<MainCameraSetAspect>();
    // The component is still attached until a frame has run, so the step has to come before the
    // lookup.
    runtime.Step(1.0f / 30.0f);
    EXPECT_EQ(holder->GetComponent<MainCameraSetAspect>(), nullptr);
}

} // namespace
} // namespace kingdom::camera_aspect_adjustment_test
