// PlayerNearCollider: the sensor's set-up on the player's actor, its contacts, the sort by distance and the target queries; PlayerMoveEvent's walk on a resting finger.
#include "field/actors/PlayerNearCollider.h"

#include <algorithm>
#include <limits>

#include "field/Animal.h"
#include "field/actors/Human.h"
#include "field/actors/Lada.h"
#include "field/actors/Mofu.h"
#include "people/being/AnimalData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/engine/Transform.h"
#include "world/areas/AreaData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Keeps a list of the creatures touching a trigger sphere that hangs on the player's actor.
// Contact callbacks add and remove entries, the per-frame update sorts them, and each target query
// walks the list from the front and returns the first creature that passes its tests, so the
// latest sort decides who wins. The player's actor is looked up through WorldData on each use and
// not stored, and it may be null. PlayerMoveEvent stands apart from the list and turns a touch
// message into a walk order.
Animal* playerActor()
{
    HumanData* player = WorldData::PlayerData();
    return player ? player->ViewObject() : nullptr;
}

Human* playerHuman() { return dynamic_cast<Human*>(playerActor()); }

} // namespace

void PlayerNearCollider::Initialize()
{
    Animal* player = playerActor();
    // Without a player's actor the sensor gets no parent and keeps its own centre, but the radius
    // and the empty list are still set.
    if (player) {
        GetGameObject().SetParent(&player->GetGameObject(), false);
    }
    // Zeroed after the parenting, so the sensor sits at the actor's origin and only the sphere's
    // centre lifts it.
    GetTransform().SetLocalPosition(engine::Vector3());
    sphereCollider = GetGameObject().GetComponent<engine::SphereCollider>();
    if (engine::SphereCollider* sphere = sphereCollider.Get()) {
        if (player) {
            if (const auto* capsule = dynamic_cast<const engine::Collider*>(player->Collider())) {
                sphere->SetCenter(capsule->Center());
            }
        }
        sphere->SetRadius(AreaData::GetColliderRadius(WorldData::LoadCurrentAreaName()));
    }
    // Contacts gathered before this call are forgotten, so a repeated call starts from an empty
    // list.
    targets.clear();
}

std::vector<Animal*> PlayerNearCollider::Targets() const
{
    // One slot per entry: duplicates and nulls stay in, so callers must check each pointer.
    std::vector<Animal*> list;
    list.reserve(targets.size());
    for (const engine::Ref<Animal>& a : targets) {
        list.push_back(a.Get());
    }
    return list;
}

Animal* PlayerNearCollider::creatureOf(engine::Collider& other)
{
    // The tag is tested before the component lookup, so a collider on an object with another tag
    // never enters the list. The result is also null when a tagged object has no Animal.
    if (!other.GetGameObject().CompareTag(WorldData::TagToString(WorldData::Tag::NPC))) {
        return nullptr;
    }
    return other.GetGameObject().GetComponent<Animal>();
}

void PlayerNearCollider::OnTriggerEnter(engine::Collider& other)
{
    if (Animal* creature = creatureOf(other)) {
        targets.emplace_back(creature);
    }
}

void PlayerNearCollider::OnTriggerExit(engine::Collider& other)
{
    Animal* creature = creatureOf(other);
    if (!creature) {
        return;
    }
    // Erases the first matching entry and keeps the order of the rest. A creature that is not
    // listed, for instance after the list was cleared, changes nothing.
    const auto it = std::find_if(targets.begin(), targets.end(),
                                 [creature](const engine::Ref<Animal>& a) { return a.Get() == creature; });
    if (it != targets.end()) {
        targets.erase(it);
    }
}

void PlayerNearCollider::SortTargets()
{
    if (targets.size() < 2) {
        return;
    }
    const Animal* player = playerActor();
    // With the player absent or out of view the old order stays, and new contacts wait at the end.
    if (!player || !player->IsView()) {
        return;
    }
    const engine::Vector3 from = player->GetTransform().Position();
    const auto distance = [&from](const engine::Ref<Animal>& ref) {
        const Animal* a = ref.Get();
        // The largest float puts these entries behind every measured one. They tie with each
        // other, so the stable sort leaves them in their former order.
        if (!a || !a->Data() || !a->Data()->IsView()) {
            return std::numeric_limits<float>::max();
        }
        return engine::Vector3::Distance(a->GetTransform().Position(), from);
    };
    // Each distance once, then a stable sort so that ties keep their order from run to run.
    std::vector<std::pair<float, engine::Ref<Animal>>> keyed;
    keyed.reserve(targets.size());
    for (const engine::Ref<Animal>& a : targets) {
        keyed.emplace_back(distance(a), a);
    }
    // Compares the distance alone: keys of 1.5, max and 0.8 end up as 0.8, 1.5, max.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
    for (size_t i = 0; i < keyed.size(); ++i) {
        targets[i] = keyed[i].second;
    }
}

Animal* PlayerNearCollider::TalkTarget() const
{
    for (const engine::Ref<Animal>& ref : targets) {
        Animal* a = ref.Get();
        AnimalData* record = a ? a->Data() : nullptr;
        if (!record || !record->IsPossibleSpeak() || record->IsHugBabyMotion()) {
            continue;
        }
        // A record that yields no human skips the date test and can still be the target.
        if (const HumanData* human = record->GetHuman(); human && human->IsDate()) {
            continue;
        }
        return a;
    }
    return nullptr;
}

Mofu* PlayerNearCollider::ShearingTarget() const
{
    Human* player = playerHuman();
    for (const engine::Ref<Animal>& ref : targets) {
        Animal* a = ref.Get();
        if (!a || !a->IsMofu()) {
            continue;
        }
        // A null player makes every candidate fail here, so the result is then null.
        if (auto* mofu = dynamic_cast<Mofu*>(a); mofu && player && player->IsCanShearing(mofu)) {
            return mofu;
        }
    }
    return nullptr;
}

Lada* PlayerNearCollider::BrushingTarget() const
{
    Human* player = playerHuman();
    const HumanData* record = player ? player->humanData() : nullptr;
    // Tested once before the loop. Passing it also proves that player is not null, which the loop
    // relies on.
    if (!record || !record->IsAdult()) {
        return nullptr;
    }
    for (const engine::Ref<Animal>& ref : targets) {
        Animal* a = ref.Get();
        if (!a || !a->IsLada()) {
            continue;
        }
        if (auto* lada = dynamic_cast<Lada*>(a); lada && player->IsCanBrushing(lada)) {
            return lada;
        }
    }
    return nullptr;
}

Lada* PlayerNearCollider::MilkingTarget() const
{
    Human* player = playerHuman();
    const HumanData* record = player ? player->humanData() : nullptr;
    // The farmer costume opens milking to a player who is not an adult; brushing has no such
    // exception.
    if (!record || !(record->IsAdult() || record->IsFarmerCostume())) {
        return nullptr;
    }
    for (const engine::Ref<Animal>& ref : targets) {
        Animal* a = ref.Get();
        if (!a || !a->IsLada()) {
            continue;
        }
        if (auto* lada = dynamic_cast<Lada*>(a); lada && player->IsCanMilking(lada)) {
            return lada;
        }
    }
    return nullptr;
}

// ---- PlayerMoveEvent ----

void PlayerMoveEvent::touchEvent(const engine::TouchData& data)
{
    Animal* player = playerActor();
    if (player && data.phase == engine::TouchPhase::Stationary && player->IsPlayerMoveOK()) {
        player->PlayerMove(data.hitPoint);
    }
}

bool PlayerMoveEvent::HandleMessage(std::string_view name, const std::any& argument)
{
    // Built on the first call and shared by all instances, so the handler gets its object as self
    // and captures nothing.
    static const engine::MessageTable<PlayerMoveEvent> table{
        {"touchEvent",
         [](PlayerMoveEvent& self, const std::any& arg) {
             // The pointer form of any_cast gives null for another type, so a wrong argument is
             // ignored and does not throw.
             if (const auto* touch = std::any_cast<engine::TouchData>(&arg)) {
                 self.touchEvent(*touch);
             }
         }},
    };
    return table.Dispatch(*this, name, argument) || Component::HandleMessage(name, argument);
}

} // namespace kingdom
