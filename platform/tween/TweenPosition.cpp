// TweenPosition: the position between From and To, applied to the object's transform.
#include "platform/tween/TweenPosition.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

namespace engine {

void TweenPosition::ReadFields(const nlohmann::ordered_json& fields)
{
    Tweener::ReadFields(fields);
    Fields::Read(fields, "from", From);
    Fields::Read(fields, "to", To);
}

void TweenPosition::OnUpdate(float t)
{
    GetTransform().SetLocalPosition(
        Vector3(From.x + (To.x - From.x) * t, From.y + (To.y - From.y) * t, From.z + (To.z - From.z) * t));
}

} // namespace engine
