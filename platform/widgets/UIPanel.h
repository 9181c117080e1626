// UIPanel: a drawing panel of widgets: its depth among panels, its alpha and whether it draws.
#pragma once

#include <array>
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

class GameObject;

// Fields: {"depth": 0, "alpha": 1, "clipping": "None|SoftClip", "clipRegion": [cx, cy, w, h],
// "clipOffset": [x, y]}. Widgets draw in the order of their nearest panel's depth first; a
// disabled panel draws nothing. A clipping panel shows only its clip region: the base region
// moved by the clip offset, in the panel's own space.
class UIPanel : public Component {
public:
    std::string_view TypeName() const override { return "UIPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    int Depth() const { return depth; }
    void SetDepth(int value) { depth = value; }
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }

    enum class Clipping { None, SoftClip };
    // Centre and size of the base clip region in the panel's space.
    struct Region {
        float x = 0, y = 0, width = 0, height = 0;
    };

    Clipping ClippingMode() const { return clipping; }
    void SetClipping(Clipping value) { clipping = value; }
    bool HasClipping() const { return clipping != Clipping::None; }
    const Region& BaseClipRegion() const { return baseClipRegion; }
    void SetBaseClipRegion(const Region& value) { baseClipRegion = value; }
    const Vector2& ClipOffset() const { return clipOffset; }
    void SetClipOffset(const Vector2& value) { clipOffset = value; }
    // The four corners of the shown region in world space: bottom-left, top-left, top-right,
    // bottom-right.
    std::array<Vector3, 4> WorldCorners() const;

    // Told after a scroll view moved the clip region (the panel as argument).
    std::function<void(UIPanel&)> OnClipMove;

    // The panel an object draws in: its own or its nearest ancestor's; null when none.
    static UIPanel* Of(const GameObject& object);
    // That panel's depth, 0 without one.
    static int DepthOf(const GameObject& object);

private:
    int depth = 0;
    float alpha = 1.0f;
    Clipping clipping = Clipping::None;
    Region baseClipRegion;
    Vector2 clipOffset;
};

} // namespace engine
