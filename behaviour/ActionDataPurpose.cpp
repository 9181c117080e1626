// ActionData: the purpose objects of a shown being (the tagged scene objects it works at, its idle places) and random walkable points.
#include "behaviour/ActionData.h"

#include "behaviour/AutoCollectionManager.h"
#include "core/util/EngineUtility.h"
#include "field/AbstractController.h"
#include "field/Animal.h"
#include "people/being/AnimalData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "world/areas/AreaData.h"
#include "world/GamePoint.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using Tag = WorldData::Tag;

// Objects of all these tags are merged into one list before a single one is drawn, so a tag with
// ten objects in the scene is ten times as likely to be chosen as a tag with one.
constexpr Tag citizenIdleTags[] = {Tag::Chair,       Tag::Map,         Tag::Board1, Tag::Board2,   Tag::Board3,
                                   Tag::Board4,      Tag::Board5,      Tag::Board6, Tag::Board7,   Tag::FarmPlate,
                                   Tag::Tournament1, Tag::Tournament2, Tag::League, Tag::Register, Tag::BookShelf,
                                   Tag::Purpose};
constexpr Tag stewardIdleTags[] = {Tag::BookShelf, Tag::TavernKitchen, Tag::Counter, Tag::Cabinet, Tag::Purpose};

// The upper limit passed is the size itself, so the draw must stay below it: for three objects the
// usable indices are 0, 1 and 2. An empty list gives null, which callers have to expect.
engine::GameObject* pickOne(const std::vector<engine::GameObject*>& objects)
{
    if (objects.empty()) {
        return nullptr;
    }
    return objects[static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(objects.size())))];
}

} // namespace

// An empty optional means there is no controller to ask, while an empty list means the controller
// found nothing. The callers here treat both as a failure.
std::optional<std::vector<engine::GameObject*>> ActionData::getFieldObjects(WorldData::Tag tag)
{
    const AbstractController* controller = AbstractController::GetInstance();
    if (controller == nullptr) {
        return std::nullopt;
    }
    return controller->GetFieldObjects(tag);
}

// Appends to the list instead of replacing it, which lets several tags be gathered by repeated
// calls. The result tells whether this tag added anything.
bool ActionData::setPurposeObjectsWithTag(WorldData::Tag tag, std::vector<engine::GameObject*>& list)
{
    const std::optional<std::vector<engine::GameObject*>> objects = getFieldObjects(tag);
    if (!objects || objects->empty()) {
        return false;
    }
    list.insert(list.end(), objects->begin(), objects->end());
    return true;
}

// The kind of being selects the tags: babies get beds, other citizens and stewards their idle
// tags, and anything else, including a null being, the general purpose tag.
std::vector<engine::GameObject*> ActionData::getPurposeObjects(AnimalData* mob)
{
    std::vector<engine::GameObject*> list;
    const HumanData* man = mob ? mob->GetHuman() : nullptr;
    if (man && man->IsBaby()) {
        setPurposeObjectsWithTag(Tag::Bed, list);
    } else if (man) {
        for (Tag tag : citizenIdleTags) {
            setPurposeObjectsWithTag(tag, list);
        }
    } else if (mob && mob->IsSteward()) {
        for (Tag tag : stewardIdleTags) {
            setPurposeObjectsWithTag(tag, list);
        }
    } else {
        setPurposeObjectsWithTag(Tag::Purpose, list);
    }
    // Entrances stand in when the scene has none of the wanted objects, so the list stays empty
    // only if there are no entrances either.
    if (list.empty()) {
        list = WorldData::FindEntranceObjects();
    }
    return list;
}

engine::GameObject* ActionData::getPurposeObject(AnimalData* mob) { return pickOne(getPurposeObjects(mob)); }

// Sends the being to a random object with the tag, or to one at the given point. False means that
// no object fits or that the walk could not be started.
bool ActionData::goPurposeObj(AnimalData* me, WorldData::Tag tag, const GamePoint* point)
{
    if (me == nullptr) {
        return false;
    }
    // With automatic collection on, a player already standing in the matching zone collects there
    // instead of walking. If the zone action fails, the ordinary walk below is still tried.
    if (me->IsPlayer() && AutoCollectionManager::IsEnableAutoCollection() &&
        (tag == Tag::Herb || tag == Tag::Mine || tag == Tag::Plant || tag == Tag::RiverCollect)) {
        Animal* actor = me->ViewObject();
        if (me->IsView() && actor->IsStayZoneTag(tag) && actor->ZoneAction(tag)) {
            return true;
        }
    }
    std::optional<std::vector<engine::GameObject*>> objects = getFieldObjects(tag);
    if (!objects || objects->empty()) {
        return false;
    }
    // Narrows the choice to objects at exactly the requested point. If none is there the call
    // fails rather than falling back to another object with the same tag.
    if (point) {
        std::vector<engine::GameObject*> at;
        for (engine::GameObject* object : *objects) {
            const engine::Vector3 p = object->GetTransform().Position();
            if (point->SamePosition(p.x, p.y, p.z)) {
                at.push_back(object);
            }
        }
        if (at.empty()) {
            return false;
        }
        objects = std::move(at);
    }
    HumanData* man = me->GetHuman();
    const std::shared_ptr<ActionData>& record = me->GetActionData();
    // A citizen that is stuck near its basket or apple stock is helped here before a new walk is
    // started. The player and records in Pause are left out, while a missing record does not
    // prevent it.
    if (man && me->IsView() && !me->IsPlayer() && !(record && record->Result() == ResultCode::Pause) &&
        rescuePomu(man, tag)) {
        return true;
    }
    return me->GotoObject(pickOne(*objects));
}

// Out of view there is no scene object to walk to, so the call reports success without moving
// anything. The player is refused, which keeps this from steering them.
bool ActionData::goRandomPurposeObj(AnimalData* me)
{
    if (me == nullptr || me->IsPlayer()) {
        return false;
    }
    if (!me->IsView()) {
        return true;
    }
    engine::GameObject* object = getPurposeObject(me);
    return object != nullptr && me->GotoObject(object);
}

// Tries a point around one of the being's purpose objects, then one derived from the area bounds.
// The zero vector means that no point was found, so callers must not take it for a destination.
engine::Vector3 ActionData::GetRandomNavMesh(AnimalData* mob, float diffusion)
{
    if (mob == nullptr || AreaData::IsEntranceArea(mob->NowArea())) {
        return engine::Vector3::Zero();
    }
    engine::Vector3 result;
    if (const engine::GameObject* place = getPurposeObject(mob);
        place && Animal::RandomPoint(place->GetTransform().Position(), 50.0f, result, diffusion)) {
        return result;
    }
    const Animal* actor = mob->ViewObject();
    // The second try needs a shown actor with an enabled agent as well as known bounds; without
    // any of them the search ends with zero.
    const std::optional<engine::Bounds>& bounds = WorldData::CurrentAreaBounds();
    if (actor && actor->AgentEnabled() && bounds &&
        Animal::RandomPoint(randomPoint(*bounds), 50.0f, result, diffusion)) {
        return result;
    }
    return engine::Vector3::Zero();
}

// Draws each axis on its own. With an x extent of 10 the draw runs from 0 to 20 and taking off 10
// gives an x between -10 and 10.
engine::Vector3 ActionData::randomPoint(const engine::Bounds& bnd)
{
    const engine::Vector3 e = bnd.Extents();
    return {engine::Random::Range(0.0f, 2.0f * e.x) - e.x, engine::Random::Range(0.0f, 2.0f * e.y) - e.y,
            engine::Random::Range(0.0f, 2.0f * e.z) - e.z};
}

} // namespace kingdom
