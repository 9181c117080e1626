// UISlider: the clamped value, its field and the announced drag.
#include "platform/widgets/UISlider.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

namespace engine {

// Clamps a value to 0..1 and announces it only when Slide changes it; the static pointer names the
// slider during its handlers.
UISlider* UISlider::current = nullptr;

void UISlider::ReadFields(const nlohmann::ordered_json& fields)
{
    float v = value;
    if (Fields::Read(fields, "value", v)) {
        SetValue(v);
    }
    WidgetHandler::ReadList(fields, "onChange", OnChange);
}

// The negated test also sends NaN to 0, since every comparison with NaN is false.
void UISlider::SetValue(float v) { value = !(v > 0.0f) ? 0.0f : (v > 1.0f ? 1.0f : v); }

void UISlider::Slide(float v)
{
    const float before = value;
    SetValue(v);
    // Compares after clamping, so dragging to 2 while already at 1 announces nothing.
    if (value == before) {
        return;
    }
    UISlider* outer = current;
    current = this;
    WidgetHandler::ExecuteAll(OnChange, &GetGameObject());
    current = outer;
}

} // namespace engine
