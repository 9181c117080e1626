// Tests of the headless screen's frame read: the overlay pass's draws composed into RGB, a blank frame otherwise, and its PNG.
#include "platform/engine/ScreenCapture.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/GUI.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Texture2D.h"

namespace engine::screen_capture_test {
namespace {

// Draws a red 2 x 1 texture whose right texel is half transparent, over a rectangle, tinted white.
class RedDrawer : public Component {
public:
    std::string_view TypeName() const override { return "RedDrawer"; }
    // Read through the captured this at draw time, so a test can still change it after the
    // component has been added.
    Rect rect{2, 1, 4, 2};

protected:
    void Awake() override
    {
        // Awake fills the texture before the drawer is registered, so the first overlay pass
        // already finds both texels.
        texture->SetPixel(0, 0, Color(1, 0, 0, 1));
        texture->SetPixel(1, 0, Color(1, 0, 0, 0.5f));
        Runtime::Current()->AddOverlayDrawer(*this, [this] { GUI::DrawTexture(rect, texture.get()); });
    }

private:
    std::shared_ptr<Texture2D> texture = std::make_shared<Texture2D>(2, 1);
};

class ScreenCaptureTest : public ::testing::Test {
protected:
    // The runtime member is constructed before SetUp runs, so a screen reset made for a new
    // runtime cannot undo this size.
    void SetUp() override { Screen::SetResolution(8, 4); }
    // The capture flags and frame are static and would otherwise carry over into the next test.
    void TearDown() override { ScreenCapture::Reset(); }
    static std::array<int, 3> Pixel(const ScreenCapture::Frame& frame, int x, int y)
    {
        const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(frame.width) + static_cast<size_t>(x)) * 3;
        return {frame.rgb[at], frame.rgb[at + 1], frame.rgb[at + 2]};
    }
    Runtime runtime;
};

TEST_F(ScreenCaptureTest, ARequestedFrameHoldsTheOverlayDrawsOverBlack)
{
    GameObject* o = GameObject::Create("drawer");
    o->AddComponent<RedDrawer>();
    runtime.Step(0.1f);
    // A step without a request must neither take a frame nor leave a request pending.
    EXPECT_FALSE(ScreenCapture::IsRequested());
    const ScreenCapture::Frame unrequested = ScreenCapture::ReadFrame();
    EXPECT_EQ(Pixel(unrequested, 2, 1), (std::array<int, 3>{0, 0, 0})) << "no request: a blank frame";

    ScreenCapture::Request();
    runtime.Step(0.1f);
    EXPECT_FALSE(ScreenCapture::IsRequested());
    const ScreenCapture::Frame frame = ScreenCapture::ReadFrame();
    ASSERT_EQ(frame.width, 8);
    ASSERT_EQ(frame.height, 4);
    ASSERT_EQ(frame.rgb.size(), 8u * 4u * 3u);
    // Pixel 2 has its centre at 2.5, so u = 0.5 / 4 = 0.125, which falls on the left, opaque
    // texel.
    EXPECT_EQ(Pixel(frame, 2, 1), (std::array<int, 3>{255, 0, 0})) << "left half: opaque red";
    EXPECT_EQ(Pixel(frame, 3, 2), (std::array<int, 3>{255, 0, 0}));
    const std::array<int, 3> blended = Pixel(frame, 4, 1);
    // Pixel 4 gives u = 0.625 and the right texel. Its alpha 0.5 is stored as a byte, hence the
    // tolerance of 1.
    EXPECT_NEAR(blended[0], 128, 1) << "right half: blended with black";
    EXPECT_EQ(blended[1], 0);
    EXPECT_EQ(Pixel(frame, 1, 1), (std::array<int, 3>{0, 0, 0})) << "outside the rectangle";
    // The rectangle spans x 2 to 6 and y 1 to 3 with exclusive ends, so (6, 3) is the first pixel
    // past its corner.
    EXPECT_EQ(Pixel(frame, 6, 3), (std::array<int, 3>{0, 0, 0}));
    // The first read cleared the taken flag, so this one gets a new black frame.
    EXPECT_EQ(Pixel(ScreenCapture::ReadFrame(), 2, 1), (std::array<int, 3>{0, 0, 0})) << "read once";
}

TEST_F(ScreenCaptureTest, DrawsOutsideTheScreenAreCutAndThePngHasTheScreensSize)
{
    GameObject* o = GameObject::Create("drawer");
    // The rectangle reaches from (-4, -2) to (16, 8) and covers the whole 8 x 4 screen. Screen
    // pixel 0 gives u = 4.5 / 20 = 0.225, still the opaque left texel, so the corner checked below
    // is pure red.
    o->AddComponent<RedDrawer>()->rect = Rect{-4, -2, 20, 10};
    ScreenCapture::Request();
    runtime.Step(0.1f);
    const ScreenCapture::Frame frame = ScreenCapture::ReadFrame();
    const std::vector<uint8_t> png = ScreenCapture::EncodeToPNG(frame);
    ASSERT_FALSE(png.empty());
    Texture2D read(1, 1);
    ASSERT_TRUE(read.LoadImage(png));
    EXPECT_EQ(read.Width(), 8);
    EXPECT_EQ(read.Height(), 4);
    EXPECT_EQ(read.GetPixel(0, 0), Color(1, 0, 0, 1));
    // A default frame has zero width and height and is turned down before libpng is called.
    EXPECT_TRUE(ScreenCapture::EncodeToPNG(ScreenCapture::Frame{}).empty());
}

} // namespace
} // namespace engine::screen_capture_test
