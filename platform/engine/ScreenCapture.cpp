// ScreenCapture: composing the overlay pass's draws into an RGB frame and its PNG encoding.
#include "platform/engine/ScreenCapture.h"

#include <algorithm>
#include <cmath>

#include <png.h>

#include "platform/engine/GUI.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Texture2D.h"

namespace engine {

namespace {

// The taken frame until it is read.
ScreenCapture::Frame frame;

// The size is read from Screen at the moment of the call, so a later resolution change does not
// touch a frame already made. The local frame hides the file-level one of the same name.
ScreenCapture::Frame blankFrame()
{
    ScreenCapture::Frame frame;
    frame.width = Screen::Width();
    frame.height = Screen::Height();
    // The factors are widened before multiplying so the byte count cannot overflow int; 8 x 4
    // pixels give 96 bytes.
    frame.rgb.assign(static_cast<size_t>(frame.width) * static_cast<size_t>(frame.height) * 3, 0);
    return frame;
}

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Walks the screen pixels under the rectangle and looks up the texel beneath each pixel centre, so
// stretching and shrinking need no separate cases. A missing texture or empty rectangle returns
// early, which also keeps the divisions below from dividing by zero.
void drawCall(ScreenCapture::Frame& frame, const GUI::DrawCall& call)
{
    const Texture2D* texture = call.texture;
    if (!texture || call.rect.width <= 0 || call.rect.height <= 0) {
        return;
    }
    // Clipping to the frame keeps every write to rgb in range, also for rectangles that start left
    // of or above the screen. The end bounds are exclusive.
    const int x0 = std::max(0, static_cast<int>(std::floor(call.rect.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(call.rect.y)));
    const int x1 = std::min(frame.width, static_cast<int>(std::ceil(call.rect.x + call.rect.width)));
    const int y1 = std::min(frame.height, static_cast<int>(std::ceil(call.rect.y + call.rect.height)));
    for (int y = y0; y < y1; ++y) {
        const float v = (static_cast<float>(y) + 0.5f - call.rect.y) / call.rect.height;
        // Rounding the bounds outward can take in pixels whose centre lies outside: a rectangle
        // starting at x 2.6 gives x0 = 2, but the centre 2.5 makes u negative.
        if (v < 0 || v >= 1) {
            continue;
        }
        const int ty = std::min(texture->Height() - 1, static_cast<int>(v * static_cast<float>(texture->Height())));
        for (int x = x0; x < x1; ++x) {
            const float u = (static_cast<float>(x) + 0.5f - call.rect.x) / call.rect.width;
            if (u < 0 || u >= 1) {
                continue;
            }
            // With x = 4, a rectangle at 2 of width 4 and a 2-texel texture, u is 0.625 and the
            // texel is 1. The min guards against float rounding up to Width().
            const int tx = std::min(texture->Width() - 1, static_cast<int>(u * static_cast<float>(texture->Width())));
            const Color texel = texture->GetPixel(tx, ty);
            const float alpha = clamp01(texel.a * call.color.a);
            uint8_t* out = &frame.rgb[(static_cast<size_t>(y) * static_cast<size_t>(frame.width) + static_cast<size_t>(x)) * 3];
            const float source[3] = {texel.r * call.color.r, texel.g * call.color.g, texel.b * call.color.b};
            for (int c = 0; c < 3; ++c) {
                // Half-transparent red over black is stored as alpha 128, so red becomes 128 / 255
                // and is written as 128.
                const float blended = clamp01(source[c]) * alpha + (static_cast<float>(out[c]) / 255.0f) * (1 - alpha);
                out[c] = static_cast<uint8_t>(std::lround(blended * 255.0f));
            }
        }
    }
}

} // namespace

void ScreenCapture::Request() { requested = true; }

void ScreenCapture::OnOverlayPassEnd()
{
    if (!requested) {
        return;
    }
    requested = false;
    frame = blankFrame();
    // Each draw blends with what the earlier ones left in the frame, so the order decides the
    // picture.
    for (const GUI::DrawCall& call : GUI::Drawn()) {
        drawCall(frame, call);
    }
    taken = true;
}

ScreenCapture::Frame ScreenCapture::ReadFrame()
{
    if (!taken) {
        return blankFrame();
    }
    taken = false;
    // The move leaves the static frame without defined contents; the cleared flag keeps it from
    // being read until the next taken frame replaces it.
    return std::move(frame);
}

std::vector<uint8_t> ScreenCapture::EncodeToPNG(const Frame& source)
{
    // libpng gets only a pointer and the size, so a buffer shorter than width * height * 3 would
    // be read past its end.
    if (source.width <= 0 || source.height <= 0 ||
        source.rgb.size() != static_cast<size_t>(source.width) * static_cast<size_t>(source.height) * 3) {
        return {};
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(source.width);
    image.height = static_cast<png_uint_32>(source.height);
    image.format = PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    // With a null buffer libpng only reports the bytes needed; the second call writes them and
    // sets size to the length used. A row stride of 0 means tightly packed rows.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, source.rgb.data(), 0, nullptr) || size == 0) {
        png_image_free(&image);
        return {};
    }
    std::vector<uint8_t> encoded(size);
    if (!png_image_write_to_memory(&image, encoded.data(), &size, 0, source.rgb.data(), 0, nullptr)) {
        png_image_free(&image);
        return {};
    }
    encoded.resize(size);
    return encoded;
}

void ScreenCapture::Reset()
{
    requested = false;
    taken = false;
    frame = Frame{};
}

} // namespace engine
