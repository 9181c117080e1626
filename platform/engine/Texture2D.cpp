// Texture2D: PNG decoding through libpng's simplified reader and the texture resources.
#include "platform/engine/Texture2D.h"

#include <algorithm>
#include <png.h>

#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"

namespace engine {

// Both sides are raised to at least 1, so pixels is never empty after construction and samplers
// can clamp to Width() - 1.
Texture2D::Texture2D(int w, int h) : width(std::max(w, 1)), height(std::max(h, 1))
{
    pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
}

Color Texture2D::GetPixel(int x, int y) const
{
    // The check must come before the casts below, where a negative coordinate would wrap to a huge
    // index.
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return Color::Clear();
    }
    // In a texture 3 wide, pixel (2, 1) starts at byte (1 * 3 + 2) * 4 = 20.
    const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return {pixels[at] / 255.0f, pixels[at + 1] / 255.0f, pixels[at + 2] / 255.0f, pixels[at + 3] / 255.0f};
}

namespace {

// Adding 0.5 rounds to nearest: 0.5 becomes 128 and 0.25 becomes 64. Clamping comes before the
// cast because converting a float outside the byte range is undefined.
uint8_t channel(float value)
{
    const float scaled = value * 255.0f + 0.5f;
    return scaled <= 0.0f ? 0 : scaled >= 255.0f ? 255 : static_cast<uint8_t>(scaled);
}

} // namespace

void Texture2D::SetPixel(int x, int y, const Color& color)
{
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return;
    }
    const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    pixels[at] = channel(color.r);
    pixels[at + 1] = channel(color.g);
    pixels[at + 2] = channel(color.b);
    pixels[at + 3] = channel(color.a);
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // The first call, without a buffer, only measures; the second writes and sets size to the
    // bytes used.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr) || size == 0) {
        png_image_free(&image);
        return {};
    }
    std::vector<uint8_t> encoded(size);
    if (!png_image_write_to_memory(&image, encoded.data(), &size, 0, pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return {};
    }
    encoded.resize(size);
    return encoded;
}

// Decodes into a separate buffer and assigns the members only after the last step that can fail,
// which is what keeps the old picture intact on failure.
bool Texture2D::LoadImage(std::span<const uint8_t> png)
{
    if (png.empty()) {
        return false;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // This reads only the header, so the size can be judged before memory is allocated for the
    // pixels.
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) {
        png_image_free(&image);
        return false;
    }
    // At the limit, 8192 x 8192 x 4 bytes, the buffer is 256 MiB.
    if (image.width == 0 || image.height == 0 || image.width > static_cast<png_uint_32>(MaxSide) ||
        image.height > static_cast<png_uint_32>(MaxSide)) {
        png_image_free(&image);
        return false;
    }
    // Asks libpng to convert whatever the PNG holds to 8-bit RGBA. It must be set before
    // PNG_IMAGE_SIZE, which computes the buffer from the format.
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> decoded(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, decoded.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    pixels = std::move(decoded);
    return true;
}

std::shared_ptr<Texture2D> Texture2D::LoadResource(std::string_view path)
{
    // The extension is added even to a path that already has one: "Texture/white.png" is first
    // looked up as "Texture/white.png.png", then as given.
    std::string withExtension = std::string(path) + ".png";
    auto bytes = Resources::LoadBytes(withExtension);
    if (!bytes) {
        bytes = Resources::LoadBytes(path);
    }
    if (!bytes) {
        return nullptr;
    }
    auto texture = std::make_shared<Texture2D>(1, 1);
    // Only data that was found but cannot be decoded is logged; a missing resource returns null
    // silently.
    if (!texture->LoadImage(*bytes)) {
        Debug::LogError("texture '" + std::string(path) + "' is no readable PNG");
        return nullptr;
    }
    // "Texture/white" is named "white"; an extension given in the path stays in the name.
    const size_t slash = path.rfind('/');
    texture->SetName(std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)));
    return texture;
}

} // namespace engine
