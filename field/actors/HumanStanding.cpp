// Human: sitting down, standing up from a seat and getting out of bed with eased moves onto the zone's markers.
#include "field/actors/Human.h"

#include "field/Zone.h"
#include "field/zones/ZoneBed.h"
#include "field/zones/ZoneChair.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/TransformTween.h"
#include "world/registry/WorldData.h"

namespace kingdom {

void Human::SitDown()
{
    Animal::SitDown();
    AnimatorPlay("sit_idle");
}

void Human::StandUp(const engine::Vector3& position) { standFromZone(WorldData::Tag::Chair, position); }

void Human::GetUp(const engine::Vector3& position) { standFromZone(WorldData::Tag::Bed, position); }

void Human::standFromZone(WorldData::Tag tag, const engine::Vector3& position)
{
    Zone* zone = GetStayCharacterZone(tag);
    if (!zone && tag == WorldData::Tag::Chair) {
        // A piano seat is a chair too; leaving it ends the performance.
        zone = GetStayCharacterZone(WorldData::Tag::Piano);
        if (zone) {
            stopPiano();
        }
    }
    if (!zone) {
        finishedStandingDestination = position;
        finishedStanding();
        return;
    }
    zone->SetStayCharacter(nullptr);
    engine::GameObject* marker = nullptr;
    if (tag == WorldData::Tag::Bed) {
        const auto* bed = dynamic_cast<ZoneBed*>(zone);
        marker = bed ? bed->GetUpMarker() : nullptr;
    } else {
        const auto* chair = dynamic_cast<ZoneChair*>(zone);
        marker = chair ? chair->StandUpMarker() : nullptr;
    }
    if (!marker) {
        // A seat without its stand-up marker: the citizen stands where it is.
        if (tag == WorldData::Tag::Bed) {
            Animal::GetUp(position);
        } else {
            Animal::StandUp(position);
        }
        finishedStandingDestination = position;
        finishedStanding();
        return;
    }
    if (tag == WorldData::Tag::Bed) {
        Animal::GetUp(position);
        AnimatorPlay("getup");
        startStanding(*marker, getUpSeconds, position);
    } else {
        Animal::StandUp(position);
        AnimatorPlay("standup");
        startStanding(*marker, standUpSeconds, position);
    }
}

void Human::startStanding(engine::GameObject& marker, float duration, const engine::Vector3& position)
{
    const HumanData* human = humanData();
    const engine::Ease ease = human && human->IsAdult() ? engine::Ease::OutQuart : engine::Ease::InQuad;
    engine::Vector3 angles = marker.GetTransform().EulerAngles();
    angles.y += 5.0f;
    engine::GameObject& self = GetGameObject();
    engine::TransformTween::KillAll(self);
    engine::TransformTween::Rotate(self, engine::Quaternion::Euler(angles), duration, ease);
    engine::TransformTween::Move(self, marker.GetTransform().Position(), duration, ease, [this] { finishedStanding(); });
    finishedStandingDestination = position;
    SetAgentEnabled(false);
    isStandingAnimation = true;
}

void Human::finishedStanding()
{
    isStandingAnimation = false;
    AnimalData* record = Data();
    if (record) {
        record->SetIdle(AnimalData::IdleCode::Standing);
    }
    // A record that still does not stand (a baby always lies) would only come back here.
    if (WorldData::IsPauseWorld() || !record || !record->IsStanding()) {
        CancelDestination();
    } else {
        SetDestination(finishedStandingDestination);
    }
    UpdateHandItem();
    StandAnimation();
}

} // namespace kingdom
