// AnimatorListener: on a loaded model, relays the model's animation events by method name to the creature actor that owns it.
#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace kingdom {

class Animal;

class AnimatorListener : public engine::Component {
public:
    enum class EventType : int32_t {
        HitAttack = 0,
        SelfEffect = 1,
        TargetEffect = 2,
        EndAttack = 3,
        ReplayAttack = 4,
        EndAction = 5,
        PlaySE = 6,
    };

    std::string_view TypeName() const override { return "AnimatorListener"; }

    Animal* Target() const { return target.Get(); }
    void SetTarget(Animal* actor) { target = actor; }

    // The event methods; each takes the event's text parameter and does nothing without a target.
    void hitAttackEvent(const std::string& parameter) { relay(EventType::HitAttack, parameter, 0); }
    void selfEffectEvent(const std::string& parameter) { relay(EventType::SelfEffect, parameter, 0); }
    void self1EffectEvent(const std::string& parameter) { relay(EventType::SelfEffect, parameter, 1); }
    void self2EffectEvent(const std::string& parameter) { relay(EventType::SelfEffect, parameter, 2); }
    void self3EffectEvent(const std::string& parameter) { relay(EventType::SelfEffect, parameter, 3); }
    void self4EffectEvent(const std::string& parameter) { relay(EventType::SelfEffect, parameter, 4); }
    void targetEffectEvent(const std::string& parameter) { relay(EventType::TargetEffect, parameter, 0); }
    void endAttackEvent(const std::string& parameter) { relay(EventType::EndAttack, parameter, 0); }
    void replayAttackEvent(const std::string& parameter) { relay(EventType::ReplayAttack, parameter, 0); }
    void endActionEvent(const std::string& parameter) { relay(EventType::EndAction, parameter, 0); }
    void playSEEvent(const std::string& parameter) { relay(EventType::PlaySE, parameter, 0); }

    // The animation clips call the methods by name with a text (or no) argument.
    bool HandleMessage(std::string_view name, const std::any& argument) override;

private:
    void relay(EventType type, const std::string& parameter, int32_t number);

    engine::Ref<Animal> target;
};

} // namespace kingdom
