// CreatureActors: actors of any kind put straight onto a scene object and linked to their records, shown without loading a model.
#pragma once

#include <string>

#include "field/Animal.h"
#include "people/being/AnimalData.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "testing/AnimalTestAccess.h"
#include "world/GamePoint.h"
#include "world/registry/WorldData.h"

namespace kingdom::testing {

// The actor of the kind on a new object at the point, with a capsule tagged as the record's
// object is; in view unless told otherwise.
template <class T>
T* ShowActor(AnimalData& record, const engine::Vector3& at, bool inView = true)
{
    engine::GameObject* object = engine::GameObject::Create("actor");
    object->GetTransform().SetPosition(at);
    auto* capsule = object->AddComponent<engine::CapsuleCollider>();
    capsule->SetCenter({0, 0.8f, 0});
    T* actor = object->AddComponent<T>();
    actor->UpdateAnimalData(&record);
    object->SetTag(WorldData::TagToString(record.ViewObjectTag()));
    AnimalTestAccess::SetInitialized(*actor, inView);
    return actor;
}

} // namespace kingdom::testing
