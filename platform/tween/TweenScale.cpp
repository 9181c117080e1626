// TweenScale: the scale between From and To, applied to the object's transform.
#include "platform/tween/TweenScale.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

namespace engine {

void TweenScale::ReadFields(const nlohmann::ordered_json& fields)
{
    Tweener::ReadFields(fields);
    Fields::Read(fields, "from", From);
    Fields::Read(fields, "to", To);
}

void TweenScale::OnUpdate(float t)
{
    GetTransform().SetLocalScale(
        Vector3(From.x + (To.x - From.x) * t, From.y + (To.y - From.y) * t, From.z + (To.z - From.z) * t));
}

} // namespace engine
