// PNG decoding into textures, its limits against damaged data, and texture resources.
#include "platform/engine/Texture2D.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <png.h>

#include "platform/engine/Resources.h"

namespace engine::texture2_d_test {
namespace {

// A PNG of the given size whose pixel (x, y) is (x, y, 7, 255), written by libpng.
std::vector<uint8_t> MakePng(int w, int h)
{
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
            // Storing the coordinates as colour makes a swapped axis or shifted row visible. The
            // values are unique only up to 256 pixels a side, since the casts wrap.
            p[0] = static_cast<uint8_t>(x);
            p[1] = static_cast<uint8_t>(y);
            p[2] = 7;
            p[3] = 255;
        }
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(w);
    image.height = static_cast<png_uint_32>(h);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // EXPECT is used because gtest's ASSERT macros return without a value and do not compile in a
    // function that returns a vector.
    EXPECT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr));
    std::vector<uint8_t> out(size);
    EXPECT_TRUE(png_image_write_to_memory(&image, out.data(), &size, 0, rgba.data(), 0, nullptr));
    // The second write sets size to the bytes really used, so the rest is cut off.
    out.resize(size);
    return out;
}

TEST(Texture2DTest, DecodesPngPixelsFromTheTopLeft)
{
    Texture2D t(1, 1);
    // Width and height differ, so exchanging them would fail the checks below.
    ASSERT_TRUE(t.LoadImage(MakePng(5, 3)));
    EXPECT_EQ(t.Width(), 5);
    EXPECT_EQ(t.Height(), 3);
    EXPECT_EQ(t.Pixels().size(), 5u * 3u * 4u);
    EXPECT_EQ(t.GetPixel(4, 2), Color(4 / 255.0f, 2 / 255.0f, 7 / 255.0f, 1.0f));
    // Column 5 is one past the right edge of a texture 5 wide.
    EXPECT_EQ(t.GetPixel(5, 0), Color::Clear());
}

TEST(Texture2DTest, WrittenPixelsSurviveAPngRoundTripAndWritesOutsideAreIgnored)
{
    Texture2D t(3, 2);
    t.SetPixel(0, 0, Color(1.0f, 0.0f, 0.0f, 1.0f));
    t.SetPixel(2, 1, Color(0.0f, 0.5f, 1.0f, 0.25f));
    // Without the bounds check, (3, 0) in a texture 3 wide would index pixel 3, which is (0, 1),
    // and (-1, 1) would index pixel 2, which is (2, 0).
    t.SetPixel(3, 0, Color(1.0f, 1.0f, 1.0f, 1.0f));
    t.SetPixel(-1, 1, Color(1.0f, 1.0f, 1.0f, 1.0f));
    t.Apply();
    const std::vector<uint8_t> png = t.EncodeToPNG();
    ASSERT_FALSE(png.empty());
    Texture2D back(1, 1);
    ASSERT_TRUE(back.LoadImage(png));
    EXPECT_EQ(back.Width(), 3);
    EXPECT_EQ(back.Height(), 2);
    // Both directions use 8-bit RGBA and PNG is lossless, so the bytes must match exactly.
    EXPECT_EQ(back.Pixels(), t.Pixels());
    // 0.5 * 255 + 0.5 is 128 and 0.25 * 255 + 0.5 is 64.25, cut to 64, so the stored values differ
    // slightly from those written.
    EXPECT_EQ(back.GetPixel(2, 1), Color(0.0f, 128 / 255.0f, 1.0f, 64 / 255.0f));
    // This pixel was never written and keeps the transparent black of construction.
    EXPECT_EQ(back.GetPixel(1, 0), Color::Clear());
}

TEST(Texture2DTest, DamagedOrOversizedDataLeavesTheTextureUnchanged)
{
    const std::vector<uint8_t> good = MakePng(4, 4);
    std::vector<uint8_t> truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
    std::vector<uint8_t> garbage = {1, 2, 3, 4, 5};
    // The header claims a width beyond the limit (bytes 16..19 of the IHDR chunk).
    std::vector<uint8_t> huge = good;
    // PNG stores the width with its highest byte first, so 00 01 00 00 reads as 65536, against a
    // MaxSide of 8192.
    huge[16] = 0x00;
    huge[17] = 0x01;
    huge[18] = 0x00;
    huge[19] = 0x00;
    for (const auto* bytes : {&truncated, &garbage, &huge}) {
        // Each input gets a new 2 x 3 texture, a size unlike the 4 x 4 source, so a partial update
        // would show.
        Texture2D t(2, 3);
        EXPECT_FALSE(t.LoadImage(*bytes));
        EXPECT_EQ(t.Width(), 2);
        EXPECT_EQ(t.Height(), 3);
        EXPECT_EQ(t.Pixels().size(), 2u * 3u * 4u);
    }
    Texture2D t(1, 1);
    // The braces become an empty span, which is refused before libpng sees it.
    EXPECT_FALSE(t.LoadImage({}));
}

TEST(Texture2DTest, ResourcesAreFoundWithOrWithoutTheirExtension)
{
    auto dir = std::filesystem::temp_directory_path() /
               ("texture_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(dir / "Texture");
    const auto png = MakePng(3, 2);
    // The stream is a temporary destroyed at the end of the statement, so the file is flushed and
    // closed before it is loaded.
    std::ofstream(dir / "Texture/white.png", std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                                                      static_cast<std::streamsize>(png.size()));
    std::ofstream(dir / "Texture/broken.png") << "not a picture";
    Resources::SetRoot(dir.string());

    auto white = Texture2D::LoadResource("Texture/white");
    ASSERT_NE(white, nullptr);
    EXPECT_EQ(white->Name(), "white");
    EXPECT_EQ(white->Width(), 3);
    // The lookup with a second ".png" finds nothing, so the path as given is used.
    EXPECT_NE(Texture2D::LoadResource("Texture/white.png"), nullptr);
    // The file exists but does not decode, whereas the next path matches no file; both must give
    // null.
    EXPECT_EQ(Texture2D::LoadResource("Texture/broken"), nullptr);
    EXPECT_EQ(Texture2D::LoadResource("Texture/missing"), nullptr);

    // The root is set by a static call and outlives the test, so it is replaced before its
    // directory is removed.
    Resources::SetRoot("");
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace engine::texture2_d_test
