// PhysicsWorld: the runtime's physics step: which colliders touch, and the trigger messages of contacts that begin, last and end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/Collider.h"
#include "platform/engine/Object.h"

namespace engine {

class Component;
class GameObject;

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

    // Calls visit with each collider still alive (enabled or not, on any object), in the order
    // they were attached.
    void ForEachCollider(const std::function<void(Collider&)>& visit) const;

private:
    // A collider with its world shape and box as of its stamp (Collider::ShapeStamp) and the
    // step in which it last took part.
    struct Tracked {
        Ref<Collider> collider;
        Collider::Shape shape;
        Bounds bounds;
        uint64_t stamp = 0;
        uint64_t lastStep = 0;
    };
    struct Contact {
        Ref<Collider> first, second;
        uint64_t firstId = 0, secondId = 0;
    };
    enum class Message { Enter, Stay, Exit };

    static bool counts(const Collider* collider);
    static void deliver(Message message, const Contact& contact);
    static void deliverTo(Message message, Collider& self, Collider& other);

    // A collider taking part in this step, as the sweep reads it.
    struct Live {
        Vector3 lo, hi;
        Collider* collider;
        const GameObject* object;
        const Collider::Shape* shape;
        uint64_t id;
        bool trigger;
        bool same; // placed and shaped as in the last step, when it took part too
    };

    // Whether the pair was in contact after the last step.
    bool wasTouching(uint64_t firstId, uint64_t secondId) const;

    std::vector<Tracked> colliders;
    std::vector<Contact> contacts; // ordered by the two instance ids
    std::vector<Live> live;        // kept between steps for its room
    uint64_t steps = 0;
};

} // namespace engine
