// UIPanel: fields and the lookup of an object's panel.
#include "platform/widgets/UIPanel.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

namespace engine {

// Scene data sets a panel's depth, alpha and clip region, and WorldCorners turns that region into
// world points. Of and DepthOf find the panel an object belongs to.
void UIPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    Fields::Read(fields, "depth", depth);
    Fields::Read(fields, "alpha", alpha);
    std::string mode;
    if (Fields::Read(fields, "clipping", mode)) {
        clipping = mode == "None" ? Clipping::None : Clipping::SoftClip;
    }
    std::vector<float> values;
    // A list of another length is ignored and the earlier region stays.
    if (Fields::Read(fields, "clipRegion", values) && values.size() == 4) {
        baseClipRegion = {values[0], values[1], values[2], values[3]};
    }
    // The vector serves both reads, so the region's numbers are cleared first.
    values.clear();
    if (Fields::Read(fields, "clipOffset", values) && values.size() == 2) {
        clipOffset = {values[0], values[1]};
    }
}

std::array<Vector3, 4> UIPanel::WorldCorners() const
{
    // A region [10, 0, 200, 100] with offset [5, 0] is centred on x 15 and spans x -85 to 115
    // before the transform is applied.
    const float cx = baseClipRegion.x + clipOffset.x;
    const float cy = baseClipRegion.y + clipOffset.y;
    const float hw = baseClipRegion.width / 2.0f;
    const float hh = baseClipRegion.height / 2.0f;
    const Transform& t = GetTransform();
    return {t.TransformPoint({cx - hw, cy - hh, 0}), t.TransformPoint({cx - hw, cy + hh, 0}),
            t.TransformPoint({cx + hw, cy + hh, 0}), t.TransformPoint({cx + hw, cy - hh, 0})};
}

UIPanel* UIPanel::Of(const GameObject& object) { return object.GetComponentInParent<UIPanel>(); }

int UIPanel::DepthOf(const GameObject& object)
{
    const UIPanel* panel = Of(object);
    return panel ? panel->Depth() : 0;
}

} // namespace engine
