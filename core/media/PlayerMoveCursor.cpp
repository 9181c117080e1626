// PlayerMoveCursor: placement, its effect and its end.
#include "core/media/PlayerMoveCursor.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"

namespace kingdom {

// Counts frame time from the last placement and destroys the whole game object, not just this
// component, once DestroyTime is reached. Initialize may be called again to move the marker and
// give it a full new lifetime.
void PlayerMoveCursor::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "DestroyTime", DestroyTime);
}

void PlayerMoveCursor::Initialize(const engine::Vector3& position)
{
    GetTransform().SetPosition(position);
    timer = 0;
    if (auto* effect = GetGameObject().GetComponentInChildren<engine::ParticleSystem>()) {
        effect->Play();
    }
}

void PlayerMoveCursor::Update()
{
    timer += engine::Time::DeltaTime();
    // A DestroyTime of 0 ends the marker in its first Update.
    if (DestroyTime <= timer) {
        engine::Destroy(&GetGameObject());
    }
}

} // namespace kingdom
