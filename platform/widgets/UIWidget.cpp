// UIWidget: its fields in scene data.
#include "platform/widgets/UIWidget.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

namespace engine {

// Loads a widget's look and size from scene data, writes part of it back, and measures the box
// around a tree of widgets. Reading goes through SetDimensions, so sizes from data obey the same
// lower limit of 0 as sizes set from code. Measuring is a recursive walk that carries one box and
// a flag telling whether the box holds a point yet.
void UIWidget::ReadFields(const nlohmann::ordered_json& fields)
{
    Fields::Read(fields, "depth", depth);
    Fields::Read(fields, "color", color);
    float alpha = 0;
    // Read after the colour, so a separate alpha wins over the fourth colour component.
    if (Fields::Read(fields, "alpha", alpha)) {
        color.a = alpha;
    }
    // Starting from the present size keeps a dimension that the data leaves out; a width of -5
    // becomes 0.
    int w = width, h = height;
    Fields::Read(fields, "width", w);
    Fields::Read(fields, "height", h);
    SetDimensions(w, h);
    Fields::Read(fields, "leftAnchor", leftAnchorOffset);
    Fields::Read(fields, "rightAnchor", rightAnchorOffset);
}

namespace {

void collectBounds(const Transform& relativeTo, const GameObject& object, bool considerInactive, Bounds& box, bool& any)
{
    // Returning here leaves out the whole subtree, while a disabled widget below is skipped alone
    // and its object's children are still visited.
    if (!considerInactive && !object.ActiveInHierarchy()) {
        return;
    }
    for (UIWidget* w : object.GetComponents<UIWidget>()) {
        if (!considerInactive && !w->Enabled()) {
            continue;
        }
        // Halved as a float, so a width of 101 gives 50.5 on each side.
        const float hw = static_cast<float>(w->Width()) / 2.0f;
        const float hh = static_cast<float>(w->Height()) / 2.0f;
        const Transform& t = object.GetTransform();
        // All four corners are needed: once the object is rotated relative to the target space, a
        // different corner can be the outermost.
        for (const Vector3& corner : {Vector3{-hw, -hh, 0}, Vector3{-hw, hh, 0}, Vector3{hw, hh, 0}, Vector3{hw, -hh, 0}}) {
            const Vector3 p = relativeTo.InverseTransformPoint(t.TransformPoint(corner));
            // The first point starts the box. Growing the default box instead would pull in its
            // own position, even for widgets far from it.
            if (!any) {
                box = Bounds(p, Vector3());
                any = true;
            } else {
                box.Encapsulate(p);
            }
        }
    }
    for (GameObject* child : object.Children()) {
        collectBounds(relativeTo, *child, considerInactive, box, any);
    }
}

} // namespace

Bounds UIWidget::CalculateRelativeWidgetBounds(const Transform& relativeTo, const GameObject& content,
                                               bool considerInactive)
{
    Bounds box;
    bool any = false;
    collectBounds(relativeTo, content, considerInactive, box, any);
    return box;
}

void UIWidget::WriteFields(nlohmann::ordered_json& fields) const
{
    fields["depth"] = depth;
    fields["color"] = Fields::ToJson(color);
    fields["width"] = width;
    fields["height"] = height;
}

} // namespace engine
