// EventActor: reading a slot, its filters, its start and its clean-up.
#include "events/staging/EventActor.h"

#include <cstdint>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "core/util/EnumUtility.h"
#include "events/ScheduleSystem.h"
#include "events/schedule/EventCheck.h"
#include "events/schedule/EventLabelExt.h"
#include "events/scripts/EventData.h"
#include "people/being/AnimalData.h"
#include "people/citizen/HumanData.h"
#include "platform/codec/Json.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SkinnedMeshRenderer.h"
#include "platform/engine/Transform.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using Label = ScheduleSystem::EventLabel;
using Role = EventActor::ActorsVal;

// An enumeration field written as its member name or as its value.
template <class E>
void readEnum(const nlohmann::ordered_json& fields, std::string_view key, E& out)
{
    // A missing key leaves out untouched, so the slot keeps its default for that field.
    auto it = fields.find(key);
    if (it == fields.end()) {
        return;
    }
    if (it->is_string()) {
        out = EnumUtility::Parse<E>(it->template get<std::string>());
    } else if (std::optional<int64_t> value = engine::Json::AsInt(*it);
               value && *value >= std::numeric_limits<int32_t>::min() && *value <= std::numeric_limits<int32_t>::max()) {
        // The range check comes before the cast so that a large number is refused instead of cut
        // down to some other member: 2147483648 is one too high and goes to Refuse. A number
        // within the range is taken without checking that a member has it.
        out = static_cast<E>(*value);
    } else {
        engine::Fields::Refuse(key, "a member name or a whole number", *it);
    }
}

template <class E>
bool isOneOf(E value, std::initializer_list<E> values)
{
    for (E v : values) {
        if (v == value) {
            return true;
        }
    }
    return false;
}

// The fighters and judges of a last match day stand on the match ground once the event is over.
bool standsOnMatchGround(Role role, Label label)
{
    // Role and event must both match; a judge of another event is not moved to the match ground.
    return isOneOf<Role>(role, {Role::LeftFighter, Role::RightFighter, Role::Fighters, Role::Champion, Role::JudgeA,
                                Role::JudgeB, Role::JudgeC}) &&
           isOneOf<Label>(label, {Label::CloseDDCup, Label::DragonDropCup2, Label::CloseKnight, Label::KnightCup2,
                                  Label::CloseChoose, Label::ChooseCup2, Label::CloseStrikersLeague, Label::StrikersLeague2});
}

} // namespace

void EventActor::ReadFields(const nlohmann::ordered_json& fields)
{
    Component::ReadFields(fields);
    // Fields that are no JSON object leave the slot at its defaults.
    if (!fields.is_object()) {
        return;
    }
    readEnum(fields, "EventId", EventId);
    readEnum(fields, "Actors", Actors);
    readEnum(fields, "Sex", Sex);
    engine::Fields::Read(fields, "ActorIndex", ActorIndex);
    engine::Fields::Read(fields, "EnableAdult", EnableAdult);
    engine::Fields::Read(fields, "EnableChild", EnableChild);
    engine::Fields::Read(fields, "PriorityConflict", PriorityConflict);
    engine::Fields::Read(fields, "InitialPointMarker", InitialPointMarker);
}

EventData* EventActor::ownerRunner()
{
    // Found once on the parent object and then kept. Without a parent, or with a parent that has
    // no EventData, nothing is kept and the next call looks again.
    if (!gObjOwn) {
        engine::GameObject* parent = GetGameObject().Parent();
        gObjOwn = parent ? parent->GetComponent<EventData>() : nullptr;
    }
    return gObjOwn.Get();
}

::kingdom::AnimalData* EventActor::AnimalData()
{
    // Once the slot is disabled the answer is null without another search, until Start sets the
    // flag again.
    if (!isEnable) {
        return nullptr;
    }
    std::shared_ptr<::kingdom::AnimalData> cast = animalData.lock();
    if (!cast) {
        // The slot holds its cast weakly, so a cast that is gone is searched for anew. Finding
        // nobody does not clear isEnable here, so a later call can still succeed.
        cast = findActors();
        if (!cast) {
            return nullptr;
        }
        animalData = cast;
    }
    // A refusal lasts: it clears isEnable, and later calls stop at the first check even if the
    // cast would fit by then.
    const auto refuse = [this]() -> ::kingdom::AnimalData* {
        isEnable = false;
        return nullptr;
    };
    if (!cast->IsLiving()) {
        return refuse();
    }
    const HumanData* man = cast->GetHuman();
    if (!man) {
        // A cast that is not human has no sex or age to check, so it fits only a slot that asks
        // for no particular sex.
        return Sex == ProfileData::SexCode::Unknown ? cast.get() : refuse();
    }
    if ((Sex != ProfileData::SexCode::Unknown && Sex != man->Sex()) || (man->IsAdult() && !EnableAdult) ||
        (man->IsChild() && !EnableChild)) {
        return refuse();
    }
    // These events, and the king at his own events, skip the health and baby checks below, but not
    // the living, sex and age checks above.
    if (isOneOf<Label>(EventId, {Label::Assembly, Label::AssemblyPartB, Label::Dinner, Label::AssemblyPartC, Label::AssemblyPartD}) ||
        (Actors == Role::King && EventCheck::IsKingEvent(EventId))) {
        return cast.get();
    }
    if (man->IsCriticalCondition() &&
        !isOneOf<Role>(Actors, {Role::HouseLeader, Role::Successor, Role::Kitoku, Role::Mosyu, Role::PlayerPvP, Role::Picnic})) {
        return refuse();
    }
    // From here on the cast has a baby, and just the listed roles or events still accept it.
    if (!man->IsHaveBaby()) {
        return cast.get();
    }
    if (isOneOf<Role>(Actors, {Role::LeftFighter, Role::RightFighter, Role::Winner, Role::Fighters, Role::Champion,
                         Role::President, Role::MemberDiet, Role::HouseLeader, Role::Successor, Role::Pregnant,
                         Role::Mosyu, Role::ChiefCandidateGunner0, Role::ChiefCandidateGunner1,
                         Role::ChiefCandidateGunner2, Role::ChiefCandidateGunner3, Role::PlayerPvP, Role::Picnic})) {
        return cast.get();
    }
    const bool newYearOrYearEnd = EventLabelExt::IsNewYearEvent(EventId) || EventLabelExt::IsYearEndEvent(EventId);
    // Both outcomes return here, so the event list below does not help these two roles: a Knight
    // with a baby is refused at Admission but accepted at a fight or New Year event.
    if (Actors == Role::Knight || Actors == Role::Striker) {
        return EventLabelExt::IsFightEvent(EventId) || newYearOrYearEnd ? cast.get() : refuse();
    }
    const bool listed =
        isOneOf<Label>(EventId, {Label::Admission, Label::President, Label::PresidentPartB, Label::Festival1,
                          Label::FarmerWheatCropBeg, Label::FarmerWheatCropEnd, Label::FarmerFruitCropBeg,
                          Label::FarmerFruitCropEnd, Label::FarmerWheatPlantBeg, Label::FarmerWheatPlantEnd});
    return newYearOrYearEnd || listed ? cast.get() : refuse();
}

void EventActor::SetDisableAnimal()
{
    // Clearing the flag as well as hiding the object makes AnimalData give null from now on.
    isEnable = false;
    GetGameObject().SetActive(false);
}

void EventActor::Start()
{
    // Must come before the call below, which gives null while the flag is off.
    isEnable = true;
    ::kingdom::AnimalData* cast = AnimalData();
    if (!cast || !(cast->IsHuman() || cast->IsDragon() || cast->IsSteward())) {
        GetGameObject().SetActive(false);
        isEnable = false;
        return;
    }
    cast->SetCurrentEvent(EventId);
    // Remembers whom OnDestroy has to unmark. It is kept apart from animalData, which is reset
    // when the marker is missing, so the event mark is still taken back in that case.
    clearMark = cast->weak_from_this();
    cast->EventWarp(currentArea());
    if (HumanData* man = cast->GetHuman(); man && standsOnMatchGround(Actors, EventId)) {
        // Comes after EventWarp, so that the match ground is the position that stands once the
        // event is over.
        man->ChangePositionForEventEnd(WorldData::Tag::Match);
    }
    if (!InitialPointMarker.empty()) {
        engine::GameObject* marker = engine::GameObject::Find(InitialPointMarker);
        if (!marker) {
            // A named marker that cannot be found empties the slot: no role, no cast, hidden and
            // disabled. An empty name is different and leaves the slot where it is.
            Actors = Role::Empty;
            animalData.reset();
            GetGameObject().SetActive(false);
            isEnable = false;
            return;
        }
        engine::Transform& own = GetTransform();
        const engine::Transform& at = marker->GetTransform();
        own.SetPosition(at.Position());
        own.SetRotation(at.Rotation());
        own.SetLocalRotation(at.LocalRotation());
        own.SetLocalScale(at.LocalScale());
    }
    GetGameObject().SetActive(true);
    isEnable = true;
    if (auto* figure = GetGameObject().GetComponent<engine::SkinnedMeshRenderer>()) {
        // Hides the figure the slot object itself carries, mesh and pelvis branch, before the
        // model is loaded. A slot without a pelvis is accepted.
        figure->SetEnabled(false);
        engine::GameObject* pelvis = GetGameObject().FindChild("pelvis");
        if (!pelvis) {
            pelvis = GetGameObject().FindChildByName("pelvis");
        }
        if (pelvis) {
            pelvis->SetActive(false);
        }
    }
    ReloadModel();
}

void EventActor::OnDestroy()
{
    if (std::shared_ptr<::kingdom::AnimalData> marked = clearMark.lock()) {
        // The mark is cleared only while it still names this slot's event; if the cast has since
        // been marked for another event, that mark stays. A cast that no longer exists is skipped.
        if (marked->CurrentEvent() == EventId) {
            marked->SetCurrentEvent(ScheduleSystem::EventLabel::Unknown);
        }
    }
    clearMark.reset();
}

} // namespace kingdom
