// UISlider: the clamped value and its field.
#include "platform/widgets/UISlider.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"

namespace engine {

void UISlider::ReadFields(const nlohmann::ordered_json& fields)
{
    float v = value;
    if (Fields::Read(fields, "value", v)) {
        SetValue(v);
    }
}

void UISlider::SetValue(float v) { value = !(v > 0.0f) ? 0.0f : (v > 1.0f ? 1.0f : v); }

} // namespace engine
