// AnimatorListener: the table of event method names and the relay to the actor.
#include "field/actors/AnimatorListener.h"

#include "field/Animal.h"
#include "platform/engine/MessageTable.h"

namespace kingdom {

// Turns animation events, which arrive as a method name with an untyped argument, into numbered
// calls on the owning actor. HandleMessage finds the name in a table and runs the matching event
// method, which calls relay with its event type and number. If there is no target, relay drops the
// event.
void AnimatorListener::relay(EventType type, const std::string& parameter, int32_t number)
{
    if (Animal* actor = target.Get()) {
        actor->OnAnimationEvent(static_cast<int32_t>(type), parameter, number);
    }
}

bool AnimatorListener::HandleMessage(std::string_view name, const std::any& argument)
{
    using Method = void (AnimatorListener::*)(const std::string&);
    // Takes the text from a std::string or a const char*; an argument of another type, or none,
    // becomes an empty text.
    const auto entry = [](Method method) {
        return [method](AnimatorListener& self, const std::any& arg) {
            std::string parameter;
            if (const auto* text = std::any_cast<std::string>(&arg)) {
                parameter = *text;
            } else if (const auto* chars = std::any_cast<const char*>(&arg)) {
                parameter = *chars;
            }
            (self.*method)(parameter);
        };
    };
    // Built once, on the first message, and shared by all listeners, as the entries hold just a
    // method pointer and receive the listener with each call.
    static const engine::MessageTable<AnimatorListener> table{
        {"hitAttackEvent", entry(&AnimatorListener::hitAttackEvent)},
        {"selfEffectEvent", entry(&AnimatorListener::selfEffectEvent)},
        {"self1EffectEvent", entry(&AnimatorListener::self1EffectEvent)},
        {"self2EffectEvent", entry(&AnimatorListener::self2EffectEvent)},
        {"self3EffectEvent", entry(&AnimatorListener::self3EffectEvent)},
        {"self4EffectEvent", entry(&AnimatorListener::self4EffectEvent)},
        {"targetEffectEvent", entry(&AnimatorListener::targetEffectEvent)},
        {"endAttackEvent", entry(&AnimatorListener::endAttackEvent)},
        {"replayAttackEvent", entry(&AnimatorListener::replayAttackEvent)},
        {"endActionEvent", entry(&AnimatorListener::endActionEvent)},
        {"playSEEvent", entry(&AnimatorListener::playSEEvent)},
    };
    return table.Dispatch(*this, name, argument) || Component::HandleMessage(name, argument);
}

} // namespace kingdom
