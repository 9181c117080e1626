// Dragon: creation from the record's base template and the walking step of the dragon's actor.
#include "field/actors/Dragon.h"

#include <optional>
#include <string>
#include <utility>

#include "core/resources/ResourceLoad.h"
#include "people/kinds/DragonData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace kingdom {

// Makes the dragon's actor and lets it walk in the Area state. Create gives up with null, without
// running the delegate, when the record, its base name or the template is missing. Otherwise the
// object is placed first, and Initialize runs last, on the Dragon found there or newly added.
Dragon* Dragon::Create(kingdom::DragonData* record, const engine::Vector3& position, InitializedDelegate initialized)
{
    const std::optional<std::string> baseName = record ? record->BaseName() : std::nullopt;
    engine::GameObject* object = baseName ? ResourceLoad::CharacterBase(*baseName) : nullptr;
    if (!object) {
        return nullptr;
    }
    object->GetTransform().SetPosition(position);
    Dragon* actor = object->GetComponent<Dragon>();
    if (!actor) {
        actor = object->AddComponent<Dragon>();
    }
    actor->Initialize(record, std::move(initialized));
    return actor;
}

kingdom::DragonData* Dragon::DragonData() const { return Data() ? Data()->GetDragon() : nullptr; }

void Dragon::procAreaState()
{
    Animal::procAreaState();
    // The base step has to run first, since the walk builds on the state it leaves.
    procWalk();
}

} // namespace kingdom
