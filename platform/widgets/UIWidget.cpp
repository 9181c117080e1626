// UIWidget: its fields in scene data.
#include "platform/widgets/UIWidget.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"

namespace engine {

void UIWidget::ReadFields(const nlohmann::ordered_json& fields)
{
    Fields::Read(fields, "depth", depth);
    Fields::Read(fields, "color", color);
    float alpha = 0;
    if (Fields::Read(fields, "alpha", alpha)) {
        color.a = alpha;
    }
    int w = width, h = height;
    Fields::Read(fields, "width", w);
    Fields::Read(fields, "height", h);
    SetDimensions(w, h);
}

void UIWidget::WriteFields(nlohmann::ordered_json& fields) const
{
    fields["depth"] = depth;
    fields["color"] = Fields::ToJson(color);
    fields["width"] = width;
    fields["height"] = height;
}

} // namespace engine
