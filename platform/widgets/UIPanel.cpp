// UIPanel: fields and the lookup of an object's panel.
#include "platform/widgets/UIPanel.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

namespace engine {

void UIPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    Fields::Read(fields, "depth", depth);
    Fields::Read(fields, "alpha", alpha);
}

UIPanel* UIPanel::Of(const GameObject& object) { return object.GetComponentInParent<UIPanel>(); }

int UIPanel::DepthOf(const GameObject& object)
{
    const UIPanel* panel = Of(object);
    return panel ? panel->Depth() : 0;
}

} // namespace engine
