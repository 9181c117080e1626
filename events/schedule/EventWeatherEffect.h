// EventWeatherEffect: a copy of the field camera's weather particles that follows the event camera; for the picnic it also sets the field light by the time of day.
#pragma once

#include <string_view>

#include "events/ScheduleSystem.h"
#include "field/cameras/AreaCamera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Transform;
} // namespace engine

namespace kingdom {

class EventWeatherEffect : public engine::Component {
public:
    std::string_view TypeName() const override { return "EventWeatherEffect"; }

    // A new object "Effect" under parent carrying the initialised effect; none without a field
    // camera object, in the dead view, or when the copy fails.
    static EventWeatherEffect* Create(engine::Transform* parent, ScheduleSystem::EventLabel eventId);
    // Copies the particles of the camera's option; false when that failed.
    bool Initialize(ScheduleSystem::EventLabel eventId);
    // The particles stay range ahead of the camera in the ground plane, at their own height.
    void SetPosition(engine::GameObject* cameraObj);
    // Stop, 3 seconds simulated, play.
    void Restart();

    // The field camera and what it shows now (Fine and None without a camera).
    static AreaCamera* areaCamera();
    static engine::GameObject* cameraObject();
    static AreaCamera::Type cameraCurrentType();
    static AreaCamera::Option cameraCurrentOption();
    // The light of the picnic by the time of day; the camera's own type otherwise.
    static AreaCamera::Type getCameraType(ScheduleSystem::EventLabel eventId);

    float Range() const { return range; }
    AreaCamera::Type CurrentType() const { return currentType; }
    AreaCamera::Option CurrentOption() const { return currentOption; }
    engine::GameObject* ParticleObject() const { return particleObject.Get(); }
    engine::ParticleSystem* Particle() const { return particle.Get(); }

protected:
    void OnDestroy() override;

private:
    float range = 0;
    AreaCamera::Type currentType = AreaCamera::Type::Clear;
    AreaCamera::Option currentOption = AreaCamera::Option::None;
    engine::Ref<engine::GameObject> particleObject;
    engine::Ref<engine::ParticleSystem> particle;
};

} // namespace kingdom
