// PhysicsWorld: a sweep along x over the colliders' world boxes, exact shape tests of the pairs that moved, and the trigger messages.
#include "platform/engine/PhysicsWorld.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "platform/engine/Collider.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace engine {

// Finds which colliders overlap in each step and tells their components when an overlap begins,
// lasts or ends. Step refreshes the shapes, sweeps the boxes for touching pairs, merges the new
// contacts with those of the last step into messages, and only then calls handlers. The stored
// contacts must stay sorted by their id pair, because both the merge and the search in wasTouching
// rely on it. Colliders are held by Ref, so one destroyed between steps reads null.
void PhysicsWorld::Add(Collider& collider)
{
    Tracked tracked;
    tracked.collider = &collider;
    colliders.push_back(std::move(tracked));
}

// Visits every living collider, enabled or not. The visitor must not call Add, since growing the
// vector would invalidate this walk.
void PhysicsWorld::ForEachCollider(const std::function<void(Collider&)>& visit) const
{
    for (const Tracked& tracked : colliders) {
        if (Collider* c = tracked.collider.Get()) {
            visit(*c);
        }
    }
}

bool PhysicsWorld::wasTouching(uint64_t firstId, uint64_t secondId) const
{
    const auto at = std::lower_bound(contacts.begin(), contacts.end(), std::pair{firstId, secondId},
                                     [](const Contact& c, const std::pair<uint64_t, uint64_t>& ids) {
                                         return std::tie(c.firstId, c.secondId) < std::tie(ids.first, ids.second);
                                     });
    // The search stops at the first pair not below the wanted one, which may be a later pair, so
    // both ids are compared.
    return at != contacts.end() && at->firstId == firstId && at->secondId == secondId;
}

void PhysicsWorld::Clear()
{
    // The contacts go as well, so no Exit is sent for overlaps that lasted until now.
    colliders.clear();
    contacts.clear();
}

// Also decides whether an ended contact is told: if either collider is gone, disabled or inactive,
// the pair ends without an Exit.
bool PhysicsWorld::counts(const Collider* collider)
{
    return collider && !collider->IsDestroyRequested() && collider->IsActiveAndEnabled();
}

void PhysicsWorld::Step()
{
    std::erase_if(colliders, [](const Tracked& t) { return !t.collider; });
    ++steps;

    // A collider whose placement and shape are as they were in the last step, when it took part,
    // keeps its world shape, and a pair of two such colliders keeps the answer it had then.
    live.clear();
    for (Tracked& tracked : colliders) {
        Collider* c = tracked.collider.Get();
        if (!counts(c)) {
            continue;
        }
        const uint64_t stamp = c->ShapeStamp();
        // The old answer holds only if the collider took part in the step just before: at step 8 a
        // lastStep of 7 qualifies, while 5 means it sat out and the contacts know nothing of it.
        const bool same = tracked.lastStep != 0 && tracked.lastStep + 1 == steps && tracked.stamp == stamp;
        // A collider that sat out but kept its stamp reuses its cached shape, though its pairs are
        // tested anew.
        if (tracked.lastStep == 0 || tracked.stamp != stamp) {
            tracked.shape = c->WorldShape();
            tracked.bounds = Collider::BoundsOf(tracked.shape);
            tracked.stamp = stamp;
        }
        tracked.lastStep = steps;
        // Points into the entries of colliders, so that vector must not grow before the sweep is
        // done.
        live.push_back({tracked.bounds.Min(), tracked.bounds.Max(), c, &c->GetGameObject(), &tracked.shape,
                        c->InstanceId(), c->IsTrigger(), same});
    }
    // The order of the sweep decides nothing: the contacts are sorted by their ids below.
    std::sort(live.begin(), live.end(), [](const Live& a, const Live& b) { return a.lo.x < b.lo.x; });

    std::vector<Contact> now;
    for (size_t i = 0; i < live.size(); ++i) {
        const Live& a = live[i];
        // Boxes are sorted by their low x, so the first one starting beyond a ends the search:
        // with a from 0 to 3, starts at 1 and 3 are tested and 4 stops the loop.
        for (size_t j = i + 1; j < live.size() && live[j].lo.x <= a.hi.x; ++j) {
            const Live& b = live[j];
            // A pair needs at least one trigger, and colliders of the same object never report
            // each other.
            if ((!a.trigger && !b.trigger) || a.object == b.object) {
                continue;
            }
            // The comparisons are strict, so boxes that just meet still go on to the exact test.
            if (b.lo.y > a.hi.y || b.hi.y < a.lo.y || b.lo.z > a.hi.z || b.hi.z < a.lo.z) {
                continue;
            }
            const uint64_t firstId = std::min(a.id, b.id);
            const uint64_t secondId = std::max(a.id, b.id);
            const bool touching =
                a.same && b.same ? wasTouching(firstId, secondId) : Collider::Overlap(*a.shape, *b.shape);
            if (touching) {
                // The lower id comes first, so a pair has the same key in each step whatever order
                // the sweep met it in.
                now.push_back(a.id < b.id ? Contact{a.collider, b.collider, firstId, secondId}
                                          : Contact{b.collider, a.collider, firstId, secondId});
            }
        }
    }
    const auto byIds = [](const Contact& a, const Contact& b) {
        return std::tie(a.firstId, a.secondId) < std::tie(b.firstId, b.secondId);
    };
    std::sort(now.begin(), now.end(), byIds);

    // What to tell, decided before anything is told.
    std::vector<std::pair<Message, Contact>> messages;
    auto before = contacts.begin();
    // Walks both sorted lists together. With (1,2) and (1,5) before and (1,5) and (2,3) now, it
    // yields Exit for (1,2), Stay for (1,5) and Enter for (2,3).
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
    // Old contacts sorted after the last new one have ended too; with no new contacts, that is all
    // of them.
    for (; before != contacts.end(); ++before) {
        if (counts(before->first.Get()) && counts(before->second.Get())) {
            messages.emplace_back(Message::Exit, *before);
        }
    }
    // Stored before any handler runs, and the messages are a local list, so handlers that add or
    // clear colliders do not disturb the loop below.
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
    // Both handles are read again, because a handler called for the first collider may have
    // destroyed either one.
    if (Collider* second = contact.second.Get(); second && contact.first) {
        deliverTo(message, *second, *contact.first);
    }
}

void PhysicsWorld::deliverTo(Message message, Collider& self, Collider& other)
{
    if (self.IsDestroyRequested() || other.IsDestroyRequested()) {
        return;
    }
    const Component::Phase phase = message == Message::Enter  ? Component::TriggerEnterPhase
                                   : message == Message::Stay ? Component::TriggerStayPhase
                                                              : Component::TriggerExitPhase;
    // A handler may add or remove components of the object: walk a copy of those that listen.
    std::vector<Ref<Component>> receivers;
    for (const auto& component : self.GetGameObject().AllComponents()) {
        if (component->HasPhase(phase)) {
            receivers.emplace_back(component.get());
        }
    }
    if (receivers.empty()) {
        return;
    }
    Ref<Collider> otherRef(&other);
    for (const Ref<Component>& ref : receivers) {
        Component* c = ref.Get();
        Collider* o = otherRef.Get();
        // Without the other collider there is nothing left to report, so the walk ends; a lost
        // receiver below is only skipped.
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
