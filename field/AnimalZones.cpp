// Animal: the zones the actor stands in, its goal objects and the base zone actions.
#include "field/Animal.h"

#include <algorithm>

#include "field/Zone.h"
#include "people/being/AnimalData.h"
#include "platform/engine/GameObject.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// A reference to a destroyed zone tests as false. The const queries cannot prune the list and skip
// such entries instead.
void Animal::dropDestroyedZones()
{
    std::erase_if(stayZones, [](const engine::Ref<Zone>& zone) { return !zone; });
}

// Keeps each zone once, in order of entry, however often it is reported. The tag lookups depend on
// that order.
void Animal::SetStayZone(Zone* zone)
{
    if (!zone) {
        return;
    }
    dropDestroyedZones();
    if (!IsStayZone(zone)) {
        stayZones.emplace_back(zone);
    }
}

// Also clears out destroyed zones, so a null argument does just that.
void Animal::RemoveStayZone(Zone* zone)
{
    std::erase_if(stayZones, [zone](const engine::Ref<Zone>& z) { return !z || z.Get() == zone; });
}

bool Animal::IsStayZone(const Zone* zone) const
{
    // The null test matters: a destroyed entry yields null too and would otherwise match a null
    // argument.
    return zone && std::any_of(stayZones.begin(), stayZones.end(),
                               [zone](const engine::Ref<Zone>& z) { return z.Get() == zone; });
}

bool Animal::IsStayZone()
{
    dropDestroyedZones();
    return !stayZones.empty();
}

int32_t Animal::GetZoneCount()
{
    dropDestroyedZones();
    return static_cast<int32_t>(stayZones.size());
}

// With several zones of the same tag, the one entered first is returned.
Zone* Animal::GetStayZone(WorldData::Tag tag) const
{
    for (const engine::Ref<Zone>& z : stayZones) {
        if (Zone* zone = z.Get(); zone && zone->Tag() == tag) {
            return zone;
        }
    }
    return nullptr;
}

Zone* Animal::GetStayZone(int32_t index)
{
    // Pruning moves later zones down, so an index holds only until a zone is destroyed or removed.
    // With two zones left, 0 and 1 are valid and 2 or -1 gives null.
    dropDestroyedZones();
    return index >= 0 && static_cast<size_t>(index) < stayZones.size() ? stayZones[static_cast<size_t>(index)].Get()
                                                                        : nullptr;
}

// Standing in the zone is not enough: the zone itself must name this actor as its character, which
// matters when several actors share it.
Zone* Animal::GetStayCharacterZone(WorldData::Tag tag) const
{
    for (const engine::Ref<Zone>& z : stayZones) {
        if (Zone* zone = z.Get(); zone && zone->Tag() == tag && zone->StayCharacter() == this) {
            return zone;
        }
    }
    return nullptr;
}

bool Animal::IsStayEntranceZone() const
{
    return std::any_of(stayZones.begin(), stayZones.end(), [](const engine::Ref<Zone>& z) {
        Zone* zone = z.Get();
        return zone && WorldData::IsEntranceTag(zone->Tag());
    });
}

bool Animal::IsStayFarmTableZone() const
{
    return std::any_of(stayZones.begin(), stayZones.end(), [](const engine::Ref<Zone>& z) {
        Zone* zone = z.Get();
        return zone && WorldData::IsFarmTableTag(zone->Tag());
    });
}

Zone* Animal::GetStayInteriorZone() const
{
    // The zone of the current action takes precedence, even if it is not in the stay list.
    if (Zone* current = currentActionZone.Get(); current && WorldData::IsInteriorTag(current->Tag())) {
        return current;
    }
    for (const engine::Ref<Zone>& z : stayZones) {
        if (Zone* zone = z.Get(); zone && WorldData::IsInteriorTag(zone->Tag())) {
            return zone;
        }
    }
    return nullptr;
}

// Standing in no zone gives nullopt, never an empty map. The tags follow the order of entry, and
// the raw pointers are good only as long as the zones exist.
std::optional<tsl::ordered_map<WorldData::Tag, std::vector<Zone*>>> Animal::GetStayZoneTag()
{
    dropDestroyedZones();
    if (stayZones.empty()) {
        return std::nullopt;
    }
    tsl::ordered_map<WorldData::Tag, std::vector<Zone*>> byTag;
    for (const engine::Ref<Zone>& z : stayZones) {
        byTag[z->Tag()].push_back(z.Get());
    }
    return byTag;
}

bool Animal::isGoalObject(const engine::GameObject* hit) const
{
    const AnimalData* self = record();
    const engine::GameObject* goal = self ? self->RemainGoal().goal.Get() : nullptr;
    if (!goal || !hit) {
        return false;
    }
    // Reaching the table counts for a goal chair, but a chair does not count for a goal table.
    // Otherwise an equal tag is enough, so another object with the goal's tag also ends the
    // search.
    return hit == goal || (hit->CompareTag("Table") && goal->CompareTag("Chair")) || hit->Tag() == goal->Tag();
}

// The marker's height is replaced by the actor's own, so the actor turns sideways without tilting
// up or down. The zone is dereferenced and must not be null.
void Animal::prepareZoneAction(Zone* zone)
{
    currentActionZone = zone;
    if (engine::GameObject* look = zone->LookMarker()) {
        const engine::Vector3 at = look->GetTransform().Position();
        GetTransform().LookAt({at.x, GetTransform().Position().y, at.z});
    }
}

bool Animal::ZoneAction(WorldData::Tag tag) { return ZoneAction(GetStayZone(tag)); }

// True means the zone was accepted, even if this kind of being has nothing to do there. False
// comes from a refused zone or an occupied imu bed; in the latter case the actor has already
// turned and the current zone is set.
bool Animal::ZoneAction(Zone* zone)
{
    if (!IsCanZoneAction(zone)) {
        return false;
    }
    prepareZoneAction(zone);
    AnimalData* self = record();
    if (!self) {
        return true;
    }
    switch (zone->Tag()) {
    case WorldData::Tag::DropItem:
        if (self->IsImu()) {
            EatItem();
        }
        break;
    case WorldData::Tag::Feed:
        if (self->IsLada()) {
            EatItem();
        }
        break;
    case WorldData::Tag::BookShelf:
    case WorldData::Tag::Cabinet:
        if (self->IsSteward()) {
            self->SetWorkingMotion(AnimalData::WorkingMotions::WorkTop, {}, ActionData::ActionCode::None);
        }
        break;
    case WorldData::Tag::Counter:
    case WorldData::Tag::TavernKitchen:
        if (self->IsSteward()) {
            self->SetWorkingMotion(AnimalData::WorkingMotions::WorkMiddle, {}, ActionData::ActionCode::None);
        }
        break;
    case WorldData::Tag::ImuBed:
        if (self->IsImu()) {
            if (zone->IsStayCharacter()) {
                return false;
            }
            // The walk ends before sleep begins, so the agent does not carry the sleeper on.
            StopWalk();
            Sleep();
        }
        break;
    default:
        break;
    }
    return true;
}

} // namespace kingdom
