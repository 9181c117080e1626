// The one-shot capture camera: its set-up, the sizes, the capture one frame after arming with opaque pixels, cancelling and the final callback in every case; the render-texture maker.
#include "field/cameras/CaptureCamera.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "field/cameras/RenderTextureCreator.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Texture2D.h"

namespace kingdom::capture_camera_test {
namespace {

// Runs its action in its first update, as game code asking for a capture during a frame.
class Caller : public engine::Component {
public:
    // Set by the test after the component is added; an empty action makes the update do nothing.
    std::function<void()> action;

protected:
    void Update() override
    {
        // The action is taken out and cleared before it runs, so later frames do not repeat it.
        if (auto run = std::move(action)) {
            action = nullptr;
            run();
        }
    }
};

// Gives each test a running engine, a parent far below the origin and two records of the outcome:
// the textures handed over and the number of final calls. Start passes callbacks that fill them,
// so a failed request shows up as a null entry in results, while a cancelled one adds no entry.
class CaptureCameraTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        parent = engine::GameObject::Create("FaceIcon");
        parent->GetTransform().SetPosition({0, -1000, 0});
    }
    // One step runs the updates, draws the cameras and carries out pending destruction, which is
    // why the checks on removed objects follow a Frame.
    void Frame() { runtime.Step(1.0f / 30.0f); }
    CaptureCamera* Start(int size)
    {
        return CaptureCamera::Create(
            parent, layer, size, [this](std::shared_ptr<engine::Texture2D> t) { results.push_back(std::move(t)); },
            [this] { ++finals; });
    }

    engine::Runtime runtime;
    const int layer = engine::LayerMask::NameToLayer("CaptureCamera");
    engine::GameObject* parent = nullptr;
    std::vector<std::shared_ptr<engine::Texture2D>> results;
    int finals = 0;
};

// Rounding and the limits are separate rules: 1000 becomes 1024 and is fine, while 1025 is refused
// before any rounding. A refusal is complete when Create returns, so this test runs no frame.
TEST_F(CaptureCameraTest, SizesRoundUpToAPowerOfTwoAndOutsideOneTo1024FailAtOnce)
{
    for (auto [asked, rounded] : {std::pair{1, 1}, std::pair{3, 4}, std::pair{100, 128}, std::pair{128, 128},
                                  std::pair{1000, 1024}, std::pair{1024, 1024}}) {
        EXPECT_EQ(CaptureCamera::NextPowerOfTwo(asked), rounded) << asked;
    }
    for (int size : {0, -5, 1025}) {
        results.clear();
        finals = 0;
        EXPECT_EQ(Start(size), nullptr) << size;
        ASSERT_EQ(results.size(), 1u) << size;
        EXPECT_EQ(results[0], nullptr);
        EXPECT_EQ(finals, 1);
    }
    EXPECT_EQ(parent->ChildCount(), 0u) << "nothing was made";

    // Missing parent, result callback or final callback: whatever exists is called.
    results.clear();
    finals = 0;
    EXPECT_EQ(CaptureCamera::Create(nullptr, layer, 128, [this](auto t) { results.push_back(t); }, [this] { ++finals; }),
              nullptr);
    EXPECT_EQ(CaptureCamera::Create(parent, layer, 128, nullptr, [this] { ++finals; }), nullptr);
    EXPECT_EQ(CaptureCamera::Create(parent, layer, 128, [this](auto t) { results.push_back(t); }, nullptr), nullptr);
    // Three failing calls give two of each: the one without a parent reports to both callbacks,
    // and the other two each report to the one callback they were given.
    EXPECT_EQ(results.size(), 2u);
    EXPECT_EQ(finals, 2);
}

TEST_F(CaptureCameraTest, TheCameraLooksBackAtTheParentOnItsLayerAndHandsOverOneOpaqueCapture)
{
    CaptureCamera* capture = nullptr;
    // The request is made inside an update, so the new camera exists before the same frame is
    // drawn. This is the case in which the one-frame wait matters.
    engine::GameObject::Create("caller")->AddComponent<Caller>()->action = [&] { capture = Start(100); };
    Frame();
    ASSERT_NE(capture, nullptr);
    EXPECT_TRUE(results.empty()) << "the frame of the request is not captured";
    EXPECT_EQ(capture->TextureSize(), 128);
    ASSERT_EQ(parent->ChildCount(), 1u);
    engine::GameObject* center = parent->Children()[0];
    EXPECT_EQ(center->Name(), "CaptureCameraCenter");
    EXPECT_EQ(capture->GetTransform().Parent(), &center->GetTransform());
    EXPECT_EQ(center->Layer(), layer);
    EXPECT_EQ(capture->GetGameObject().Layer(), layer);
    EXPECT_NEAR(center->GetTransform().EulerAngles().y, 15.0f, 1e-3f);
    engine::Camera* camera = capture->GetGameObject().GetComponent<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->CullingMask, 1u << layer);
    EXPECT_FLOAT_EQ(camera->FieldOfView, 5.0f);
    EXPECT_FLOAT_EQ(camera->NearClipPlane, 4.0f);
    EXPECT_FLOAT_EQ(camera->FarClipPlane, 6.0f);
    EXPECT_FLOAT_EQ(camera->Depth, -10.0f);
    EXPECT_EQ(camera->ClearFlags, engine::CameraClearFlags::SolidColor);
    EXPECT_EQ(capture->GetTransform().LocalPosition(), engine::Vector3(0, 0.02f, 5));
    // Five units in front of the centre, looking back at it.
    const engine::Vector3 toCenter = center->GetTransform().Position() - capture->GetTransform().Position();
    // The camera sits 0.02 above the centre without being tilted toward it. Over five units that
    // is about 0.23 degrees, so the dot product stays within the tolerance of 1.
    EXPECT_NEAR(engine::Vector3::Dot(toCenter.Normalized(), capture->GetTransform().Forward()), 1.0f, 1e-3f);
    ASSERT_NE(camera->TargetTexture, nullptr);
    EXPECT_EQ(camera->TargetTexture->Width(), 128);
    EXPECT_EQ(camera->TargetTexture->Height(), 128);
    EXPECT_EQ(camera->TargetTexture->antiAliasing, 8);
    EXPECT_EQ(camera->TargetTexture->wrapMode, engine::TextureWrapMode::Clamp);

    // Armed one frame later, and that frame's picture is the capture.
    camera->BackgroundColor = engine::Color(0.2f, 0.4f, 0.6f, 0.0f);
    // Nothing stands on the layer, so the picture is pure background. Its alpha has just been set
    // to 0, so an opaque result can only come from the capture's own pass over the pixels.
    Frame();
    ASSERT_EQ(results.size(), 1u);
    ASSERT_NE(results[0], nullptr);
    EXPECT_EQ(results[0]->Width(), 128);
    EXPECT_EQ(results[0]->Height(), 128);
    // The last pixel of the 128 x 128 picture, which shows that the read and the alpha pass reach
    // the far corner. The colour tolerance leaves room for 8-bit steps of about 0.004.
    const engine::Color pixel = results[0]->GetPixel(127, 127);
    EXPECT_NEAR(pixel.b, 0.6f, 0.01f);
    EXPECT_FLOAT_EQ(pixel.a, 1.0f) << "the capture is opaque";
    EXPECT_EQ(finals, 1);
    EXPECT_EQ(parent->ChildCount(), 0u) << "the centre object goes with the camera";
    // More frames would reveal a second hand-over or a repeated final call.
    for (int i = 0; i < 3; ++i) {
        Frame();
    }
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(finals, 1);
}

TEST_F(CaptureCameraTest, ACancelledOrDestroyedCaptureNeverHandsOverButAlwaysEnds)
{
    CaptureCamera* capture = Start(1024);
    ASSERT_NE(capture, nullptr);
    // Holding the texture here keeps the object alive after its camera has gone, so that its
    // released state can still be asked for.
    std::shared_ptr<engine::RenderTexture> target = capture->GetGameObject().GetComponent<engine::Camera>()->TargetTexture;
    // Cancel only sets a flag; the object goes when the next drawn frame reaches the rendered
    // listener.
    capture->Cancel();
    Frame();
    Frame();
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(finals, 1);
    EXPECT_FALSE(target->IsCreated()) << "the render texture is released";
    EXPECT_EQ(parent->ChildCount(), 0u);

    // The parent goes before the capture: the final callback still runs, once.
    finals = 0;
    parent = engine::GameObject::Create("FaceIcon");
    bool made = false;
    // The parent is destroyed in the same update that starts the capture, so the capture is never
    // armed and only its OnDestroy can report the end.
    engine::GameObject::Create("caller")->AddComponent<Caller>()->action = [&] {
        made = Start(64) != nullptr;
        engine::Destroy(parent);
    };
    Frame();
    // Shows that Create succeeded, so the single final call comes from the destruction and not
    // from Create's failure path.
    EXPECT_TRUE(made);
    Frame();
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(finals, 1);
}

// The picture must outlive its maker: the test keeps the shared texture, lets one frame destroy
// the holder and then reads the red background from it.
TEST(RenderTextureCreatorTest, ItsCameraDrawsOneFrameIntoTheTextureThenTheObjectGoesAndTheTextureStays)
{
    engine::Runtime runtime;
    engine::GameObject* holder = engine::GameObject::Create("Portrait");
    auto* camera = holder->AddComponent<engine::Camera>();
    camera->ClearFlags = engine::CameraClearFlags::SolidColor;
    camera->BackgroundColor = engine::Color(1, 0, 0, 1);
    // Added after the camera and its colours are set, because Awake looks for the camera on the
    // same object and sets its target right there.
    auto* creator = holder->AddComponent<RenderTextureCreator>();
    std::shared_ptr<engine::RenderTexture> texture = creator->Texture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(camera->TargetTexture, texture);
    EXPECT_EQ(texture->Width(), 256);
    EXPECT_EQ(texture->Height(), 256);
    EXPECT_EQ(texture->Depth(), 24);
    // Turns empty once the object is destroyed, where the plain pointer would dangle.
    engine::Ref<engine::GameObject> alive(holder);
    runtime.Step(1.0f / 30.0f);
    EXPECT_FALSE(alive);
    EXPECT_EQ(texture->GetPixel(0, 0), engine::Color(1, 0, 0, 1));
}

} // namespace
} // namespace kingdom::capture_camera_test
