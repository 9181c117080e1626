// RenderTexture: the pixel store, its clear and the copy into a texture.
#include "platform/engine/RenderTexture.h"

#include <algorithm>

#include "platform/engine/Texture2D.h"

namespace engine {

RenderTexture::RenderTexture(int w, int h, int depthBits, RenderTextureFormat fmt, RenderTextureReadWrite rw)
    : width(std::clamp(w, 1, MaxSide)), height(std::clamp(h, 1, MaxSide)), depth(depthBits), format(fmt), readWrite(rw)
{
}

bool RenderTexture::Create()
{
    // Both sides are at least 1, so an empty vector can only mean that no store exists. A second
    // call keeps what was drawn.
    if (pixels.empty()) {
        pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), Color::Clear());
    }
    return true;
}

void RenderTexture::Release()
{
    pixels.clear();
    // clear() alone keeps the vector's capacity; this asks for the memory back as well.
    pixels.shrink_to_fit();
}

void RenderTexture::Fill(const Color& color)
{
    Create();
    std::fill(pixels.begin(), pixels.end(), color);
}

Color RenderTexture::GetPixel(int x, int y) const
{
    if (pixels.empty() || x < 0 || y < 0 || x >= width || y >= height) {
        return Color::Clear();
    }
    // Rows lie one after another from the top: with width 4, pixel (1, 2) is at 2 * 4 + 1 = 9.
    return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
}

void RenderTexture::ReadPixels(Texture2D& into, int w, int h) const
{
    // A zero or negative w or h leaves the loops nothing to do, so the target stays unchanged.
    const int cw = std::min({w, width, into.Width()});
    const int ch = std::min({h, height, into.Height()});
    for (int y = 0; y < ch; ++y) {
        for (int x = 0; x < cw; ++x) {
            into.SetPixel(x, y, GetPixel(x, y));
        }
    }
}

} // namespace engine
