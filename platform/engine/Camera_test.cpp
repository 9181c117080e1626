// Tests of the orthographic camera's mapping between world and viewport and of its headless render pass.
#include "platform/engine/Camera.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Texture2D.h"

namespace engine::camera_test {
namespace {

// Checks the camera through a Runtime that each camera test constructs before it creates objects.
// The first maps points of an off-centre view to the viewport and back; the second steps the
// runtime and has listeners append letters to a string, which thus records both who was told and
// in which order. The last needs no runtime and checks the pixels and size limits of a render
// texture directly.
TEST(Camera, MapsItsViewToTheUnitSquareAndBack)
{
    Runtime runtime;
    GameObject* o = GameObject::Create("Camera");
    o->GetTransform().SetLocalPosition(Vector3(10, 20, -5));
    auto* camera = o->AddComponent<Camera>();
    camera->OrthographicSize = 2;
    camera->Aspect = 0.5f; // one unit to each side

    const Vector3 centre = camera->WorldToViewportPoint(Vector3(10, 20, 0));
    EXPECT_FLOAT_EQ(centre.x, 0.5f);
    EXPECT_FLOAT_EQ(centre.y, 0.5f);
    EXPECT_FLOAT_EQ(centre.z, 5.0f);
    const Vector3 corner = camera->WorldToViewportPoint(Vector3(11, 22, 0));
    EXPECT_FLOAT_EQ(corner.x, 1.0f);
    EXPECT_FLOAT_EQ(corner.y, 1.0f);
    // The depth 5 is added to the camera's z of -5, so this is the bottom left corner on the plane
    // z = 0.
    const Vector3 back = camera->ViewportToWorldPoint(Vector3(0, 0, 5));
    EXPECT_FLOAT_EQ(back.x, 9.0f);
    EXPECT_FLOAT_EQ(back.y, 18.0f);
}

TEST(Camera, EachFrameEnabledCamerasClearTheirTargetAndTellTheirListenersByDepth)
{
    Runtime runtime;
    std::string order;
    auto make = [&](const char* name, float depth) {
        GameObject* o = GameObject::Create(name);
        auto* camera = o->AddComponent<Camera>();
        camera->Depth = depth;
        camera->AddRenderedListener(*camera, [&order, name] { order += name; });
        return camera;
    };
    // Made out of depth order, so drawing by creation would give "ba" and fail.
    Camera* late = make("b", 5);
    Camera* early = make("a", -10);
    Camera* off = make("c", 0);
    off->SetEnabled(false);
    early->ClearFlags = CameraClearFlags::SolidColor;
    early->BackgroundColor = Color(0.25f, 0.5f, 0.75f, 1);
    early->TargetTexture = std::make_shared<RenderTexture>(4, 4, 24);
    late->ClearFlags = CameraClearFlags::Depth;
    late->TargetTexture = std::make_shared<RenderTexture>(4, 4, 24);
    // Filled with red beforehand, so that an unwanted clear would show.
    late->TargetTexture->Fill(Color(1, 0, 0, 1));

    runtime.Step(1.0f / 30.0f);
    EXPECT_EQ(order, "ab") << "rising depth; a disabled camera draws nothing";
    EXPECT_EQ(early->TargetTexture->GetPixel(3, 3), Color(0.25f, 0.5f, 0.75f, 1));
    EXPECT_EQ(late->TargetTexture->GetPixel(0, 0), Color(1, 0, 0, 1)) << "a depth clear keeps the colours";

    // A listener is told only while its owner lives.
    GameObject* listener = GameObject::Create("listener");
    // The owner is itself a camera that draws, but it has no listeners of its own and adds no
    // letter.
    early->AddRenderedListener(*listener->AddComponent<Camera>(), [&order] { order += "x"; });
    order.clear();
    runtime.Step(1.0f / 30.0f);
    EXPECT_EQ(order, "axb");
    Destroy(listener);
    runtime.Step(1.0f / 30.0f);
    // The letters of the step right after Destroy are discarded; only the following step is
    // judged.
    order.clear();
    runtime.Step(1.0f / 30.0f);
    EXPECT_EQ(order, "ab");
}

TEST(RenderTexture, ReadsItsPixelsIntoATextureClippedToBoth)
{
    RenderTexture rt(2, 2, 0);
    Texture2D texture(3, 1);
    rt.ReadPixels(texture, 3, 1);
    EXPECT_EQ(texture.GetPixel(0, 0), Color::Clear()) << "not created: transparent black";
    rt.Fill(Color(0, 1, 0, 0.5f));
    rt.ReadPixels(texture, 3, 1);
    EXPECT_NEAR(texture.GetPixel(1, 0).g, 1.0f, 1e-6f);
    // Alpha 0.5 comes back in steps of 1/255: 127.5 is rounded up to 128.
    EXPECT_NEAR(texture.GetPixel(1, 0).a, 128 / 255.0f, 1e-6f);
    EXPECT_EQ(texture.GetPixel(2, 0), Color::Clear()) << "outside the render texture";
    rt.Release();
    EXPECT_FALSE(rt.IsCreated());
    EXPECT_EQ(rt.GetPixel(0, 0), Color::Clear());
    // Sides are clamped: 0 is raised to 1 and 100000 is cut to MaxSide.
    EXPECT_EQ(RenderTexture(0, 100000, 0).Width(), 1);
    EXPECT_EQ(RenderTexture(0, 100000, 0).Height(), RenderTexture::MaxSide);
}

} // namespace
} // namespace engine::camera_test
