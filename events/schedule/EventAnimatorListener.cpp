// EventAnimatorListener: the handler table and the hand-over to the actor slot.
#include "events/schedule/EventAnimatorListener.h"

#include "events/staging/EventActor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"

namespace kingdom {

// Passes the animation events of an event actor's clips on to its actor slot. A call arrives by
// name in HandleMessage, which turns the argument into a text and picks the handler from a table.
// The two handlers defined here look up the slot through actor() at each event and hand it an
// EventAnimationType with the text.
EventActor* EventAnimatorListener::actor() const { return GetGameObject().GetComponentInParent<EventActor>(); }

void EventAnimatorListener::endActionEvent(const std::string& param)
{
    // Without a slot above the model the event is dropped.
    if (EventActor* slot = actor()) {
        slot->OnAnimationEvent(static_cast<int32_t>(EventAnimationType::EndAction), param);
    }
}

void EventAnimatorListener::playSEEvent(const std::string& param)
{
    if (EventActor* slot = actor()) {
        slot->OnAnimationEvent(static_cast<int32_t>(EventAnimationType::PlaySE), param);
    }
}

bool EventAnimatorListener::HandleMessage(std::string_view name, const std::any& argument)
{
    using Method = void (EventAnimatorListener::*)(const std::string&);
    const auto entry = [](Method method) {
        return [method](EventAnimatorListener& self, const std::any& arg) {
            // Stays empty when the argument holds neither a std::string nor a const char*, so a
            // clip without an argument still reaches its handler.
            std::string param;
            if (const auto* text = std::any_cast<std::string>(&arg)) {
                param = *text;
            } else if (const auto* chars = std::any_cast<const char*>(&arg)) {
                param = *chars;
            }
            (self.*method)(param);
        };
    };
    static const engine::MessageTable<EventAnimatorListener> table{
        {"endActionEvent", entry(&EventAnimatorListener::endActionEvent)},
        {"playSEEvent", entry(&EventAnimatorListener::playSEEvent)},
        {"hitAttackEvent", entry(&EventAnimatorListener::hitAttackEvent)},
        {"endAttackEvent", entry(&EventAnimatorListener::endAttackEvent)},
        {"replayAttackEvent", entry(&EventAnimatorListener::replayAttackEvent)},
        {"selfEffectEvent", entry(&EventAnimatorListener::selfEffectEvent)},
        {"self1EffectEvent", entry(&EventAnimatorListener::self1EffectEvent)},
        {"targetEffectEvent", entry(&EventAnimatorListener::targetEffectEvent)},
    };
    // A name missing in the table goes on to the base class.
    return table.Dispatch(*this, name, argument) || Component::HandleMessage(name, argument);
}

} // namespace kingdom
