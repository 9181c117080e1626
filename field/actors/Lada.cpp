// Lada: creation, the walking step, the meal at a trough, brushing and milking.
#include "field/actors/Lada.h"

#include "core/resources/ResourceLoad.h"
#include "economy/DropData.h"
#include "field/Zone.h"
#include "people/kinds/LadaData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "world/GamePoint.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Puts a lada on the field and connects its actor to its record. Create reuses a Lada component on
// the base object or adds one, then passes on the record and the delegate. Feeding, brushing and
// milking are decided by the drop data or the record, while the actor handles its walk and the
// trough.
Lada* Lada::Create(kingdom::LadaData* record, const engine::Vector3& position, InitializedDelegate initialized)
{
    const std::optional<std::string> baseName = record ? record->BaseName() : std::nullopt;
    engine::GameObject* object = baseName ? ResourceLoad::CharacterBase(*baseName) : nullptr;
    if (!object) {
        return nullptr;
    }
    object->GetTransform().SetPosition(position);
    Lada* actor = object->GetComponent<Lada>();
    if (!actor) {
        actor = object->AddComponent<Lada>();
    }
    actor->Initialize(record, std::move(initialized));
    return actor;
}

kingdom::LadaData* Lada::LadaData() const
{
    AnimalData* record = Data();
    return record ? record->GetLada() : nullptr;
}

void Lada::procAreaState()
{
    Animal::procAreaState();
    procWalk();
}

void Lada::EatItem()
{
    Zone* zone = GetStayZone(WorldData::Tag::Feed);
    AnimalData* record = Data();
    const std::shared_ptr<DropData>& drops = WorldData::DropData();
    if (!zone || !record || !drops) {
        return;
    }
    const engine::Transform& place = zone->GetTransform();
    const GamePoint point(record->NowArea(), place.Position(), place.EulerAngles());
    // The food is looked up by the trough's position and angle, but in the area the record names.
    // When nothing is eaten, the trough stays as it is.
    if (!drops->Eat(record, &point)) {
        return;
    }
    RemoveStayZone(zone);
    // The zone is only emptied, not destroyed as an imu's drop is, so the trough stays in place.
    zone->SetInfo(nullptr);
}

bool Lada::Brushing(HumanData* humanData)
{
    kingdom::LadaData* record = LadaData();
    const bool agreed = record && record->Brushing(humanData);
    // Only an accepted brushing stops the walk, whereas Milking stops it before the record is even
    // looked up.
    if (agreed) {
        StopWalk();
    }
    return agreed;
}

std::pair<ItemData, bool> Lada::Milking(HumanData* humanData)
{
    StopWalk();
    kingdom::LadaData* record = LadaData();
    return record ? record->Milking(humanData) : std::pair<ItemData, bool>{ItemData::None(), false};
}

} // namespace kingdom
