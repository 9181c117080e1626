// TweenAlpha: the alpha between From and To, applied to the object's panel or widget.
#include "platform/tween/TweenAlpha.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIWidget.h"

namespace engine {

void TweenAlpha::ReadFields(const nlohmann::ordered_json& fields)
{
    Tweener::ReadFields(fields);
    Fields::Read(fields, "from", From);
    Fields::Read(fields, "to", To);
}

void TweenAlpha::OnUpdate(float t)
{
    value = From + (To - From) * t;
    if (UIPanel* panel = GetGameObject().GetComponent<UIPanel>()) {
        panel->SetAlpha(value);
    } else if (UIWidget* widget = GetGameObject().GetComponent<UIWidget>()) {
        widget->SetAlpha(value);
    }
}

} // namespace engine
