// Beast: creation from the record's base template and the walking step of the sacred beast's actor.
#include "field/actors/Beast.h"

#include <optional>
#include <string>
#include <utility>

#include "core/resources/ResourceLoad.h"
#include "people/kinds/BeastData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace kingdom {

// Makes the sacred beast's actor and adds walking to its Area step. Create reuses a Beast that the
// template already carries, so no second one is added, and sets the position before Initialize.
// Without a record, base name or template it returns null and drops the delegate.
Beast* Beast::Create(kingdom::BeastData* record, const engine::Vector3& position, InitializedDelegate initialized)
{
    const std::optional<std::string> baseName = record ? record->BaseName() : std::nullopt;
    engine::GameObject* object = baseName ? ResourceLoad::CharacterBase(*baseName) : nullptr;
    if (!object) {
        return nullptr;
    }
    object->GetTransform().SetPosition(position);
    Beast* actor = object->GetComponent<Beast>();
    if (!actor) {
        actor = object->AddComponent<Beast>();
    }
    actor->Initialize(record, std::move(initialized));
    return actor;
}

kingdom::BeastData* Beast::BeastData() const { return Data() ? Data()->GetBeast() : nullptr; }

void Beast::procAreaState()
{
    Animal::procAreaState();
    // Comes after the base step, so the walk works with whatever that step has changed.
    procWalk();
}

} // namespace kingdom
