// Texture2D: a picture in memory (RGBA, 8 bits a channel) with its size, decoded from PNG data.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/RenderTexture.h"

namespace engine {

class Texture2D final : public Object {
public:
    // Largest side accepted from PNG data, so that a damaged header cannot ask for gigabytes.
    static constexpr int MaxSide = 8192;

    // A texture of that size (at least 1 by 1), every pixel transparent black.
    Texture2D(int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    // Sampling settings a real device draws with; headless they are only kept.
    int anisoLevel = 1;
    FilterMode filterMode = FilterMode::Bilinear;

    // Rows from the top, 4 bytes (R, G, B, A) a pixel.
    const std::vector<uint8_t>& Pixels() const { return pixels; }
    // The pixel at (x, y) counted from the top left; transparent black outside the texture.
    Color GetPixel(int x, int y) const;
    // Writes the pixel at (x, y) counted from the top left; nothing outside the texture. Writes
    // show at once (Apply only keeps the engine's order of calls).
    void SetPixel(int x, int y, const Color& color);
    void Apply() {}
    // The PNG encoding (RGBA, 8 bits a channel); empty when encoding fails.
    std::vector<uint8_t> EncodeToPNG() const;

    // Replaces size and pixels with the decoded PNG; false, and the texture unchanged, when the
    // bytes are no readable PNG or the picture is larger than MaxSide on a side.
    bool LoadImage(std::span<const uint8_t> png);

    // The texture of a resource: the file path + ".png", else the file path itself, named after the
    // path's last part; null when neither exists or the data is no readable PNG.
    static std::shared_ptr<Texture2D> LoadResource(std::string_view path);

private:
    int width;
    int height;
    std::string name;
    std::vector<uint8_t> pixels;
};

} // namespace engine
