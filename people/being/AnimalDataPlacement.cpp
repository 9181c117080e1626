// AnimalData: where a being is placed when the scene of its area is built: its kept spot, beside its date, in a bed or on a chair, at the entrance it came through, or at a purpose point.
#include "people/being/AnimalData.h"

#include <algorithm>
#include <cmath>

#include "core/util/EngineUtility.h"
#include "field/Animal.h"
#include "field/zones/ZoneBed.h"
#include "field/zones/ZoneChair.h"
#include "field/zones/ZoneEntrance.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "world/areas/AreaData.h"
#include "world/areas/AreaNameExt.h"
#include "world/GamePoint.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using Tag = WorldData::Tag;

struct Spot {
    engine::Vector3 position;
    engine::Vector3 angle;
};

bool isNaN(const engine::Vector3& v) { return std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z); }

Spot markerSpot(const engine::GameObject& marker)
{
    return {marker.GetTransform().Position(), marker.GetTransform().EulerAngles()};
}

// The first free zone of kind Z among the objects takes the actor; its marker gives the spot. A
// zone without its marker stays taken and the search goes on.
template <class Z>
std::optional<Spot> seat(const std::vector<engine::GameObject*>& objects, Animal* actor,
                         engine::GameObject* (Z::*marker)() const)
{
    for (engine::GameObject* object : objects) {
        Z* zone = object ? object->GetComponent<Z>() : nullptr;
        if (zone == nullptr || zone->IsStayCharacter()) {
            continue;
        }
        zone->SetStayCharacter(actor);
        if (const engine::GameObject* at = (zone->*marker)()) {
            return markerSpot(*at);
        }
    }
    return std::nullopt;
}

// A date partner beside its couple's actor, when the two are on one date in this area.
std::optional<Spot> besideCouple(const HumanData& man, AreaName area)
{
    const std::shared_ptr<HumanData> couple = man.GetActiveCouple();
    if (!couple) {
        return std::nullopt;
    }
    const bool pair = (man.IsDateChaser() && couple->IsDateLeader()) || (man.IsDateLeader() && couple->IsDateChaser());
    const std::shared_ptr<HumanData> back = couple->GetActiveCouple();
    if (!pair || !back || back->ManId() != man.ManId() || couple->NowArea() != area || !couple->IsView()) {
        return std::nullopt;
    }
    const Spot spot{AnimalData::GetObjectPosition(&couple->ViewObject()->GetGameObject()),
                    couple->NowPoint() ? couple->NowPoint()->Angle() : engine::Vector3()};
    return spot;
}

// A being that came through an entrance stands at the one leading back to where it came from.
std::optional<Spot> atEntrance(const AnimalData& mob, AreaName reference)
{
    const AreaName stored = mob.NowArea();
    for (engine::GameObject* object : WorldData::FindEntranceObjects()) {
        ZoneEntrance* zone = object ? object->GetComponent<ZoneEntrance>() : nullptr;
        if (zone == nullptr) {
            continue;
        }
        const AreaName link = zone->LinkAreaName();
        AreaName wanted = reference;
        // The player coming out of a house or a public room appears at the hall that leads there.
        if (mob.IsPlayer() && AreaData::IsEntranceArea(link)) {
            if (AreaData::IsHomeArea(reference) && link == AreaData::GetAreaLinkEntrance(reference)) {
                wanted = link;
            } else if ((AreaData::IsPublicSpaceArea(reference) || reference == AreaName::area_tavern1) &&
                       link == AreaData::GetAreaLinkEntrance(stored)) {
                wanted = link;
            }
        }
        if (link == wanted) {
            return Spot{AnimalData::GetObjectPosition(object), zone->Angles()};
        }
    }
    return std::nullopt;
}

// With nothing else: the player's warp entrance, else a purpose point or an entrance drawn
// uniformly, else the origin.
Spot fallback(const AnimalData& mob)
{
    if (mob.IsPlayer()) {
        engine::GameObject* warp = WorldData::FindWithTag(Tag::EntranceWarp);
        if (const ZoneEntrance* zone = warp ? warp->GetComponent<ZoneEntrance>() : nullptr) {
            return {AnimalData::GetObjectPosition(warp), zone->Angles()};
        }
    }
    std::vector<engine::GameObject*> objects = WorldData::FindSceneObjectsWithTag(Tag::Purpose);
    if (objects.empty()) {
        objects = WorldData::FindEntranceObjects();
    }
    if (objects.empty()) {
        return {};
    }
    const engine::GameObject* object = objects[static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(objects.size())))];
    return {AnimalData::GetObjectPosition(object), object->GetTransform().EulerAngles()};
}

} // namespace

std::optional<std::vector<engine::GameObject*>> AnimalData::findNearChairOrBed(const std::vector<WorldData::Tag>& tags) const
{
    if (tags.empty()) {
        return std::nullopt;
    }
    std::vector<engine::GameObject*> objects;
    for (WorldData::Tag tag : tags) {
        for (engine::GameObject* object : WorldData::FindSceneObjectsWithTag(tag)) {
            if (object) {
                objects.push_back(object);
            }
        }
    }
    // Exact distances, ties kept in the order found.
    const engine::Vector3 from = PointV3();
    std::stable_sort(objects.begin(), objects.end(), [&from](const engine::GameObject* a, const engine::GameObject* b) {
        return engine::Vector3::Distance(a->GetTransform().Position(), from) <
               engine::Vector3::Distance(b->GetTransform().Position(), from);
    });
    return objects;
}

std::shared_ptr<GamePoint> AnimalData::InitializeCurrentPoint(AreaName area)
{
    if (!nowPoint) {
        return nullptr;
    }
    AreaName reference = AreaName::unknown;
    if (AreaNameExt::IsEnable(nowPoint->Area()) && nowPoint->Area() == area) {
        reference = OldArea();
    } else {
        const HumanData* player = WorldData::PlayerData();
        if (player == nullptr || player->NowArea() != area) {
            return nullptr;
        }
        saveOldArea = static_cast<uint16_t>(AreaName::unknown);
    }
    if (IsMonster()) {
        return nullptr;
    }
    if (IsAlreadyPos()) {
        if (isNaN(nowPoint->Point())) {
            SetIsAlreadyPos(false);
        } else if (IsStanding()) {
            return nowPoint;
        }
    }

    std::optional<Spot> spot;
    const HumanData* man = GetHuman();
    if (man) {
        spot = besideCouple(*man, area);
    }
    Animal* actor = viewObject.Get();
    if (IsSleeping()) {
        if (man) {
            if (auto beds = findNearChairOrBed({Tag::Bed})) {
                if (auto lying = seat<ZoneBed>(*beds, actor, &ZoneBed::SleepMarker)) {
                    spot = lying;
                }
            }
        } else if (IsImu()) {
            for (engine::GameObject* object : findNearChairOrBed({Tag::ImuBed}).value_or(std::vector<engine::GameObject*>{})) {
                Zone* zone = object->GetComponent<Zone>();
                if (zone && !zone->IsStayCharacter()) {
                    zone->SetStayCharacter(actor);
                    spot = markerSpot(*object);
                    break;
                }
            }
        }
    } else if (IsSitting()) {
        if (auto chairs = findNearChairOrBed({Tag::Chair, Tag::Piano})) {
            if (auto sitting = seat<ZoneChair>(*chairs, actor, &ZoneChair::SitDownMarker)) {
                spot = sitting;
            }
        }
    }
    if (!spot && AreaNameExt::IsEnable(reference) && IsOldView()) {
        spot = atEntrance(*this, reference);
    }
    if (!spot) {
        spot = fallback(*this);
    }
    SetNowPoint(spot->position, spot->angle);
    SetIsAlreadyPos(true);
    SetOldArea(area);
    return nowPoint;
}

} // namespace kingdom
