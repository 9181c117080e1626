// TweenColor: the colour between From and To, applied to the object's widget.
#include "platform/tween/TweenColor.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIWidget.h"

namespace engine {

void TweenColor::ReadFields(const nlohmann::ordered_json& fields)
{
    Tweener::ReadFields(fields);
    Fields::Read(fields, "from", From);
    Fields::Read(fields, "to", To);
}

void TweenColor::OnUpdate(float t)
{
    value = {From.r + (To.r - From.r) * t, From.g + (To.g - From.g) * t, From.b + (To.b - From.b) * t,
             From.a + (To.a - From.a) * t};
    if (UIWidget* widget = GetGameObject().GetComponent<UIWidget>()) {
        widget->SetColor(value);
    }
}

} // namespace engine
