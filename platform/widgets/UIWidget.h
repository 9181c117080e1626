// UIWidget: the base of every drawn widget: depth, colour with alpha, size, and whether it shows.
#pragma once

#include "platform/engine/Bounds.h"
#include "platform/engine/Component.h"
#include "platform/engine/FieldWriter.h"
#include "platform/engine/Math.h"

namespace engine {

class GameObject;
class Transform;

// Fields: {"depth": 0, "color": [r, g, b, a], "alpha": 1, "width": 100, "height": 100,
//          "leftAnchor": 0, "rightAnchor": 0}.
class UIWidget : public Component, public FieldWriter {
public:
    // The point of the widget its position names: the centre by default.
    enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

    std::string_view TypeName() const override { return "UIWidget"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    void WriteFields(nlohmann::ordered_json& fields) const override;

    // Drawing order among widgets: higher depths draw over lower ones.
    int Depth() const { return depth; }
    void SetDepth(int value) { depth = value; }

    const engine::Color& Color() const { return color; }
    void SetColor(const engine::Color& value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }

    int Width() const { return width; }
    int Height() const { return height; }
    void SetWidth(int value) { width = value < 0 ? 0 : value; }
    void SetHeight(int value) { height = value < 0 ? 0 : value; }
    void SetDimensions(int w, int h)
    {
        SetWidth(w);
        SetHeight(h);
    }

    Pivot GetPivot() const { return pivot; }
    void SetPivot(Pivot value) { pivot = value; }

    // Pixel offsets of the left and right sides from the points they are anchored to.
    int LeftAnchorOffset() const { return leftAnchorOffset; }
    void SetLeftAnchorOffset(int value) { leftAnchorOffset = value; }
    int RightAnchorOffset() const { return rightAnchorOffset; }
    void SetRightAnchorOffset(int value) { rightAnchorOffset = value; }

    // The box around the shown widgets of content and its descendants (active objects, enabled
    // widgets, each its size centred on its object; with considerInactive also the hidden ones),
    // in the space of relativeTo; zero without any.
    static Bounds CalculateRelativeWidgetBounds(const Transform& relativeTo, const GameObject& content,
                                                bool considerInactive = false);

    // Shown: enabled, its object active in the hierarchy, and not fully transparent.
    bool IsVisible() const { return IsActiveAndEnabled() && color.a > 0.0f; }

private:
    int depth = 0;
    engine::Color color = engine::Color::White();
    int width = 100;
    int height = 100;
    int leftAnchorOffset = 0;
    int rightAnchorOffset = 0;
    Pivot pivot = Pivot::Center;
};

} // namespace engine
