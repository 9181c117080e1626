// PhysicsWorld: a sweep along x over the colliders' world boxes, exact shape tests, and the trigger messages.
#include "platform/engine/PhysicsWorld.h"

#include <algorithm>
#include <tuple>

#include "platform/engine/Collider.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace engine {

void PhysicsWorld::Add(Collider& collider) { colliders.emplace_back(&collider); }

void PhysicsWorld::Clear()
{
    colliders.clear();
    contacts.clear();
}

bool PhysicsWorld::counts(const Collider* collider)
{
    return collider && !collider->IsDestroyRequested() && collider->IsActiveAndEnabled();
}

void PhysicsWorld::Step()
{
    std::erase_if(colliders, [](const Ref<Collider>& c) { return !c; });

    struct Entry {
        Collider* collider;
        Collider::Shape shape;
        Bounds bounds;
    };
    std::vector<Entry> live;
    for (const Ref<Collider>& ref : colliders) {
        if (Collider* c = ref.Get(); counts(c)) {
            const Collider::Shape shape = c->WorldShape();
            live.push_back({c, shape, Collider::BoundsOf(shape)});
        }
    }
    std::stable_sort(live.begin(), live.end(),
                     [](const Entry& a, const Entry& b) { return a.bounds.Min().x < b.bounds.Min().x; });

    std::vector<Contact> now;
    for (size_t i = 0; i < live.size(); ++i) {
        const Vector3 loI = live[i].bounds.Min(), hiI = live[i].bounds.Max();
        for (size_t j = i + 1; j < live.size() && live[j].bounds.Min().x <= hiI.x; ++j) {
            const Entry& a = live[i];
            const Entry& b = live[j];
            if (!a.collider->IsTrigger() && !b.collider->IsTrigger()) {
                continue;
            }
            if (&a.collider->GetGameObject() == &b.collider->GetGameObject()) {
                continue;
            }
            const Vector3 loJ = b.bounds.Min(), hiJ = b.bounds.Max();
            if (loJ.y > hiI.y || hiJ.y < loI.y || loJ.z > hiI.z || hiJ.z < loI.z) {
                continue;
            }
            if (!Collider::Overlap(a.shape, b.shape)) {
                continue;
            }
            Contact contact{a.collider, b.collider, a.collider->InstanceId(), b.collider->InstanceId()};
            if (contact.firstId > contact.secondId) {
                std::swap(contact.first, contact.second);
                std::swap(contact.firstId, contact.secondId);
            }
            now.push_back(std::move(contact));
        }
    }
    const auto byIds = [](const Contact& a, const Contact& b) {
        return std::tie(a.firstId, a.secondId) < std::tie(b.firstId, b.secondId);
    };
    std::sort(now.begin(), now.end(), byIds);

    // What to tell, decided before anything is told.
    std::vector<std::pair<Message, Contact>> messages;
    auto before = contacts.begin();
    for (const Contact& contact : now) {
        while (before != contacts.end() && byIds(*before, contact)) {
            if (counts(before->first.Get()) && counts(before->second.Get())) {
                messages.emplace_back(Message::Exit, *before);
            }
            ++before;
        }
        const bool lasting = before != contacts.end() && !byIds(contact, *before);
        messages.emplace_back(lasting ? Message::Stay : Message::Enter, contact);
        if (lasting) {
            ++before;
        }
    }
    for (; before != contacts.end(); ++before) {
        if (counts(before->first.Get()) && counts(before->second.Get())) {
            messages.emplace_back(Message::Exit, *before);
        }
    }
    contacts = std::move(now);

    for (const auto& [message, contact] : messages) {
        deliver(message, contact);
    }
}

void PhysicsWorld::deliver(Message message, const Contact& contact)
{
    if (Collider* first = contact.first.Get(); first && contact.second) {
        deliverTo(message, *first, *contact.second);
    }
    if (Collider* second = contact.second.Get(); second && contact.first) {
        deliverTo(message, *second, *contact.first);
    }
}

void PhysicsWorld::deliverTo(Message message, Collider& self, Collider& other)
{
    if (self.IsDestroyRequested() || other.IsDestroyRequested()) {
        return;
    }
    // A handler may add or remove components of the object: walk a copy.
    std::vector<Ref<Component>> receivers;
    for (const auto& component : self.GetGameObject().AllComponents()) {
        receivers.emplace_back(component.get());
    }
    Ref<Collider> otherRef(&other);
    for (const Ref<Component>& ref : receivers) {
        Component* c = ref.Get();
        Collider* o = otherRef.Get();
        if (!o || o->IsDestroyRequested()) {
            return;
        }
        if (!c || c->IsDestroyRequested() || !c->awoken) {
            continue;
        }
        switch (message) {
        case Message::Enter: c->OnTriggerEnter(*o); break;
        case Message::Stay: c->OnTriggerStay(*o); break;
        case Message::Exit: c->OnTriggerExit(*o); break;
        }
    }
}

} // namespace engine
