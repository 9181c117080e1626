// EventAnimatorListener: on an event actor's model, passes the animation events of its clips to the actor slot.
#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"

namespace kingdom {

class EventActor;

class EventAnimatorListener : public engine::Component {
public:
    enum class EventAnimationType : int32_t { EndAction = 0, PlaySE = 1 };

    std::string_view TypeName() const override { return "EventAnimatorListener"; }

    // The actor slot on this object or the nearest of its parents.
    EventActor* actor() const;

    void endActionEvent(const std::string& param);
    void playSEEvent(const std::string& param);
    // Events of battle clips: received and ignored in event scenes.
    void hitAttackEvent(const std::string& /*param*/) {}
    void endAttackEvent(const std::string& /*param*/) {}
    void replayAttackEvent(const std::string& /*param*/) {}
    void selfEffectEvent(const std::string& /*param*/) {}
    void self1EffectEvent(const std::string& /*param*/) {}
    void targetEffectEvent(const std::string& /*param*/) {}

    // The clips call the handlers by name with a text (or no) argument.
    bool HandleMessage(std::string_view name, const std::any& argument) override;
};

} // namespace kingdom
