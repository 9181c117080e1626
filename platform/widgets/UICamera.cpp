// UICamera: its field and the lookup of the first one.
#include "platform/widgets/UICamera.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

namespace engine {

void UICamera::ReadFields(const nlohmann::ordered_json& fields) { Fields::Read(fields, "touchDragThreshold", TouchDragThreshold); }

UICamera* UICamera::First() { return GameObject::FindObjectOfType<UICamera>(); }

} // namespace engine
