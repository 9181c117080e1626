// GUI: the screen's overlay pass: textures drawn over everything, recorded per frame so tests can see them.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

class Texture2D;

// A rectangle in screen pixels from the top left.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const Rect&) const = default;
};

// Draw calls are taken only inside the overlay pass that the runtime runs once a frame (see
// Runtime::AddOverlayDrawer); the calls of the latest pass stay readable until the next one.
class GUI {
public:
    struct DrawCall {
        Rect rect;
        const Texture2D* texture = nullptr; // valid while its owner keeps the texture
        std::string textureName;
        Color color;
    };

    // The tint of the following draws; white at the start of every pass.
    static Color GetColor() { return color; }
    static void SetColor(const Color& value) { color = value; }

    // Stretches the texture over the rectangle, tinted with the current colour. A null texture
    // draws nothing.
    static void DrawTexture(const Rect& rect, const Texture2D* texture);

    static bool InOverlayPass() { return inPass; }
    // The draws of the latest overlay pass, in drawing order.
    static const std::vector<DrawCall>& Drawn() { return drawn; }

private:
    friend class Runtime;
    static void BeginPass();
    static void EndPass() { inPass = false; }
    static void Reset();

    static inline Color color = Color::White();
    static inline bool inPass = false;
    static inline std::vector<DrawCall> drawn;
};

} // namespace engine
