// RenderTexture: a picture a camera draws into; headless, its pixels are the colour the camera cleared to.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {

class Texture2D;

enum class RenderTextureFormat : int32_t { ARGB32 = 0, Depth = 1 };
enum class RenderTextureReadWrite : int32_t { Default = 0, Linear = 1, sRGB = 2 };
enum class FilterMode : int32_t { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode : int32_t { Repeat = 0, Clamp = 1 };

class RenderTexture final : public Object {
public:
    // Largest side accepted, so that a wrong size cannot ask for gigabytes.
    static constexpr int MaxSide = 8192;

    // Sides below 1 count as 1, above MaxSide as MaxSide; depth is the depth buffer's bits.
    RenderTexture(int width, int height, int depth, RenderTextureFormat format = RenderTextureFormat::ARGB32,
                  RenderTextureReadWrite readWrite = RenderTextureReadWrite::Default);

    int Width() const { return width; }
    int Height() const { return height; }
    int Depth() const { return depth; }
    RenderTextureFormat Format() const { return format; }
    RenderTextureReadWrite ReadWrite() const { return readWrite; }

    // Settings a real device draws with; headless they are only kept.
    int antiAliasing = 1;
    bool useMipMap = false;
    bool autoGenerateMips = true;
    int anisoLevel = 1;
    bool enableRandomWrite = false;
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;

    // Makes the pixel store (transparent black); true when it exists afterwards. Drawing into a
    // texture not yet created creates it.
    bool Create();
    bool IsCreated() const { return !pixels.empty(); }
    // Frees the pixel store; the texture can be created again.
    void Release();

    // Every pixel takes the colour (what a camera's clear draws headless).
    void Fill(const Color& color);
    // The pixel at (x, y) from the top left; transparent black outside or before creation.
    Color GetPixel(int x, int y) const;
    // Copies the w x h block from its top left into the texture's top left (both clipped); a
    // texture not created gives transparent black.
    void ReadPixels(Texture2D& into, int w, int h) const;

private:
    int width;
    int height;
    int depth;
    RenderTextureFormat format;
    RenderTextureReadWrite readWrite;
    std::vector<Color> pixels;
};

} // namespace engine
