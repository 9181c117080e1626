// EventWeatherEffect: making the copy, the picnic light, following the camera and restarting.
#include "events/schedule/EventWeatherEffect.h"

#include <cmath>

#include "core/util/EnumUtility.h"
#include "field/AreaController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/Transform.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using Type = AreaCamera::Type;
using Option = AreaCamera::Option;

} // namespace

// Looked up on each call and not stored, so a camera that is replaced or gone is noticed the next
// time.
AreaCamera* EventWeatherEffect::areaCamera()
{
    AreaController* controller = AreaController::Instance();
    return controller ? controller->Camera() : nullptr;
}

engine::GameObject* EventWeatherEffect::cameraObject()
{
    AreaCamera* camera = areaCamera();
    return camera ? camera->GetAreaCameraObject() : nullptr;
}

// Fine is also a real view, so this result cannot tell whether a camera exists; Create asks
// cameraObject for that first.
Type EventWeatherEffect::cameraCurrentType()
{
    AreaCamera* camera = areaCamera();
    return camera ? camera->CurrentType() : Type::Fine;
}

Option EventWeatherEffect::cameraCurrentOption()
{
    AreaCamera* camera = areaCamera();
    return camera ? camera->CurrentOption() : Option::None;
}

// Only the picnic derives its light from the clock. In the evening the koku refines it: Third
// gives EveningToNight1, Fourth EveningToNight2, any other Evening. Star days, white nights, hours
// not listed and a missing date fall through to the camera's own type.
Type EventWeatherEffect::getCameraType(ScheduleSystem::EventLabel eventId)
{
    if (eventId == ScheduleSystem::EventLabel::Picnic1) {
        const SaveInfo* info = WorldData::SaveData().get();
        const GameDate* today = info ? info->Today().get() : nullptr;
        if (today && !today->IsStarDay() && !today->IsWhiteNight()) {
            switch (today->ValueHour()) {
            case GameDate::Hour::Morning:
                return Type::Morning;
            case GameDate::Hour::Afternoon:
                return Type::Fine;
            case GameDate::Hour::Evening:
                switch (today->ValueKoku()) {
                case GameDate::Koku::Fourth:
                    return Type::EveningToNight2;
                case GameDate::Koku::Third:
                    return Type::EveningToNight1;
                default:
                    return Type::Evening;
                }
            default:
                break;
            }
        }
    }
    return cameraCurrentType();
}

EventWeatherEffect* EventWeatherEffect::Create(engine::Transform* parent, ScheduleSystem::EventLabel eventId)
{
    // Tested before anything is created, so this exit leaves no object behind.
    if (!cameraObject() || cameraCurrentType() == Type::Dead) {
        return nullptr;
    }
    engine::GameObject* object = engine::GameObject::Create("Effect");
    if (parent) {
        object->SetParent(&parent->GetGameObject(), false);
    }
    engine::Transform& t = object->GetTransform();
    t.SetPosition(engine::Vector3::Zero());
    // The local values are set after the world ones and decide the result: the object sits at its
    // parent's origin, unrotated relative to it.
    t.SetLocalPosition(engine::Vector3::Zero());
    t.SetRotation(engine::Quaternion::Identity());
    t.SetLocalRotation(engine::Quaternion::Identity());
    t.SetLocalScale(engine::Vector3::One());
    auto* effect = object->AddComponent<EventWeatherEffect>();
    if (!effect) {
        engine::Destroy(object);
        return nullptr;
    }
    if (!effect->Initialize(eventId)) {
        engine::Destroy(object);
        return nullptr;
    }
    return effect;
}

bool EventWeatherEffect::Initialize(ScheduleSystem::EventLabel eventId)
{
    currentType = cameraCurrentType();
    currentOption = cameraCurrentOption();
    if (eventId == ScheduleSystem::EventLabel::Picnic1) {
        // The picnic keeps fireflies and snow; any other option is replaced by None before the
        // particles are looked up.
        if (currentOption != Option::Firefly && currentOption != Option::Snow) {
            currentOption = Option::None;
        }
        if (AreaCamera* camera = areaCamera()) {
            // The light is set before the search for particles, so it changes even when there is
            // nothing to copy. currentType keeps the type read before this call.
            camera->UpdateLightSetting(getCameraType(eventId), false, false);
        }
    }
    engine::GameObject* camera = cameraObject();
    engine::GameObject* source = camera ? camera->FindChild(EnumUtility::GetName(currentOption)) : nullptr;
    // The source is the camera's child named after the option. Having none counts as success: the
    // effect then exists without particles, and SetPosition and Restart skip them.
    if (!source) {
        return true;
    }
    engine::GameObject* copy = engine::SceneLoader::Clone(*source, &GetGameObject());
    if (!copy) {
        return false;
    }
    // Must be read before SetPosition overwrites the local position. The sign is dropped because
    // only the distance matters.
    range = std::fabs(copy->GetTransform().LocalPosition().z);
    copy->SetActive(true);
    particleObject = copy;
    particle = copy->GetComponent<engine::ParticleSystem>();
    if (engine::ParticleSystem* p = particle.Get()) {
        // In world space, particles already in the air stay where they are when the effect moves
        // with the camera.
        p->Space = engine::ParticleSystem::SimulationSpace::World;
    }
    return true;
}

void EventWeatherEffect::SetPosition(engine::GameObject* cameraObj)
{
    if (!cameraObj) {
        return;
    }
    const engine::Transform& at = cameraObj->GetTransform();
    GetTransform().SetPosition(at.Position());
    if (engine::GameObject* p = particleObject.Get()) {
        const engine::Vector3 forward = at.Forward();
        const engine::Vector3 local = p->GetTransform().LocalPosition();
        // With range 5 and forward (0.6, 0, 0.8) the particles go to x 3 and z 4. Forward is not
        // flattened first, so a tilted camera brings them closer: (0, -0.6, 0.8) gives only z 4.
        p->GetTransform().SetLocalPosition({forward.x * range, local.y, forward.z * range});
    }
}

void EventWeatherEffect::Restart()
{
    if (engine::ParticleSystem* p = particle.Get()) {
        p->Stop();
        // Running ahead fills the air, so the weather does not visibly begin from nothing when
        // play resumes.
        p->Simulate(3.0f);
        p->Play();
    }
}

void EventWeatherEffect::OnDestroy()
{
    // The list is copied because destroying children may change the object's own list during the
    // loop. Each child is switched off first, so it stops showing whenever its destruction takes
    // effect.
    const std::vector<engine::GameObject*> children = GetGameObject().Children();
    for (engine::GameObject* child : children) {
        child->SetActive(false);
        engine::Destroy(child);
    }
}

} // namespace kingdom
