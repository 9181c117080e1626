// Turntable and objectRotator: their fields and their steps.
#include "field/scenery/Turntable.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"
#include "platform/engine/Transform.h"

namespace kingdom {

// Turntable keeps its own angles and writes them whole each frame, replacing rotation set
// elsewhere, while objectRotator adds to whatever rotation the transform has.
void Turntable::ReadFields(const nlohmann::ordered_json& fields) { engine::Fields::Read(fields, "rot", rot); }

void Turntable::Start() { rot = GetTransform().EulerAngles(); }

void Turntable::Update()
{
    // Never wrapped; a full turn takes 3,600 frames.
    rot.y += 0.1f;
    GetTransform().SetEulerAngles(rot);
}

void objectRotator::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "rotateSpeed", _rotateSpeed);
}

void objectRotator::FixedUpdate() { GetTransform().Rotate(engine::Vector3(0, _rotateSpeed, 0)); }

} // namespace kingdom
