// Animal: the zones the actor stands in.
#include "field/Animal.h"

#include <algorithm>

#include "field/Zone.h"

namespace kingdom {

void Animal::dropDestroyedZones()
{
    std::erase_if(stayZones, [](const engine::Ref<Zone>& zone) { return !zone; });
}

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

void Animal::RemoveStayZone(Zone* zone)
{
    std::erase_if(stayZones, [zone](const engine::Ref<Zone>& z) { return !z || z.Get() == zone; });
}

bool Animal::IsStayZone(const Zone* zone) const
{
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
    dropDestroyedZones();
    return index >= 0 && static_cast<size_t>(index) < stayZones.size() ? stayZones[static_cast<size_t>(index)].Get()
                                                                        : nullptr;
}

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

void Animal::ZoneAction(Zone* /*zone*/)
{
    // pending: the actions of the zones an actor enters come with the zones and contacts
}

} // namespace kingdom
