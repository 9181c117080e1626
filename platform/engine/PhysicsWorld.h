// PhysicsWorld: the runtime's physics step: which colliders touch, and the trigger messages of contacts that begin, last and end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/Object.h"

namespace engine {

class Collider;
class Component;

class PhysicsWorld {
public:
    // Every collider attached anywhere; dead ones drop out at the next step.
    void Add(Collider& collider);

    // Finds the pairs of live colliders that overlap now (at least one a trigger, on two objects),
    // then tells both objects' components: OnTriggerEnter for a new pair, OnTriggerStay for one
    // that lasts, OnTriggerExit for one that ended while both colliders stayed enabled. The
    // messages go out after the contacts are known, from a copy of the list, so a handler that
    // destroys or moves objects cannot disturb this step's delivery; a pair whose collider went
    // away in the meantime gets no further message. A collider disabled, deactivated or destroyed
    // while touching ends its contacts without an exit message.
    void Step();

    size_t ContactCount() const { return contacts.size(); }
    void Clear();

private:
    struct Contact {
        Ref<Collider> first, second;
        uint64_t firstId = 0, secondId = 0;
    };
    enum class Message { Enter, Stay, Exit };

    static bool counts(const Collider* collider);
    static void deliver(Message message, const Contact& contact);
    static void deliverTo(Message message, Collider& self, Collider& other);

    std::vector<Ref<Collider>> colliders;
    std::vector<Contact> contacts; // ordered by the two instance ids
};

} // namespace engine
