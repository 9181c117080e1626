// Tests of the collider shapes' overlaps and of the trigger messages of the physics step.
#include "platform/engine/PhysicsWorld.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/widgets/BoxCollider.h"

namespace engine::physics_world_test {
namespace {

// Writes each trigger message as "<object>.<Enter|Stay|Exit>:<other object>" and may act on it.
class ContactSpy : public Component {
public:
    // The spy keeps the pointer and writes straight into the fixture's list, so that list must
    // outlive each spy.
    ContactSpy(std::vector<std::string>* log) : log(log) {}
    // Empty unless a test sets it, in which case it runs inside the delivery of the message, while
    // the physics step is still under way.
    std::function<void(Collider&)> onEnter;

protected:
    void OnTriggerEnter(Collider& other) override
    {
        // Recording comes first, so the message is in the log even when the handler then destroys
        // objects.
        record("Enter", other);
        if (onEnter) {
            onEnter(other);
        }
    }
    void OnTriggerStay(Collider& other) override { record("Stay", other); }
    void OnTriggerExit(Collider& other) override { record("Exit", other); }

private:
    void record(const char* what, Collider& other)
    {
        // Both names are read while the message is being delivered and kept as text, so the log
        // stays readable after either object is destroyed.
        log->push_back(GetGameObject().Name() + "." + what + ":" + other.GetGameObject().Name());
    }
    std::vector<std::string>* log;
};

// Builds objects that each carry one collider and one spy, steps the runtime, and compares what
// the spies wrote into the shared log.
class Physics : public ::testing::Test {
protected:
    // The collider keeps its class's default size, so tests that need another one set it on the
    // returned pointer. The spy sits on the same object because trigger messages go to the
    // components of the two objects in contact.
    template <class C>
    C* Make(const char* name, Vector3 position, bool trigger)
    {
        GameObject* object = GameObject::Create(name);
        object->GetTransform().SetPosition(position);
        C* collider = object->AddComponent<C>();
        collider->SetIsTrigger(trigger);
        object->AddComponent<ContactSpy>(&log);
        return collider;
    }
    // The messages so far, sorted: the order between pairs is not fixed.
    std::vector<std::string> Take()
    {
        // Emptying the log here means that each call covers only the messages since the call
        // before.
        std::vector<std::string> taken = std::exchange(log, {});
        std::sort(taken.begin(), taken.end());
        return taken;
    }

    // Declared before the runtime, so it is destroyed after it: members go in reverse order, and
    // the spies point here.
    std::vector<std::string> log;
    Runtime runtime;
};

// Checks the shape arithmetic directly through Collider::Overlap, with no physics step and no
// messages.
TEST(ColliderShapes, OverlapByShapePairs)
{
    Runtime runtime;
    const auto at = [](Vector3 p, Vector3 euler = {}) {
        GameObject* o = GameObject::Create("o");
        o->GetTransform().SetPosition(p);
        o->GetTransform().SetEulerAngles(euler);
        return o;
    };
    // The lambda returns the shape by value, so the table below holds its own copies and does not
    // refer back to the colliders.
    const auto sphere = [&](Vector3 p, float r) {
        auto* c = at(p)->AddComponent<SphereCollider>();
        c->SetRadius(r);
        return c->WorldShape();
    };
    const auto box = [&](Vector3 p, Vector3 size, Vector3 euler = {}) {
        auto* c = at(p, euler)->AddComponent<BoxCollider>();
        c->SetSize(size);
        return c->WorldShape();
    };
    // Direction picks the long axis: 0 is x, 1 is y, 2 is z. The height includes the round ends:
    // with height 3 the capsule reaches 1.5 along its axis and misses a box that starts at 2,
    // while height 4 just reaches it.
    const auto capsule = [&](Vector3 p, float r, float h, int direction) {
        auto* c = at(p)->AddComponent<CapsuleCollider>();
        c->SetRadius(r);
        c->SetHeight(h);
        c->SetDirection(direction);
        return c->WorldShape();
    };
    struct Case {
        const char* what;
        Collider::Shape a, b;
        bool overlap;
    };
    // Touching counts as overlap, as with two unit spheres 2 apart. Several rows would go wrong if
    // only bounding boxes were compared: the sphere at (1.5, 1.5) is about 0.71 from the corner at
    // (1, 1), beyond its radius of 0.6. A box of side 2 turned by 45 degrees reaches about 1.41
    // along x, so from 2.3 it gets to 0.89, inside the other's face at 1, but two such boxes 2.9
    // apart stay clear, as 2.83 is their joint reach.
    const Case cases[] = {
        {"spheres touching", sphere({0, 0, 0}, 1), sphere({2, 0, 0}, 1), true},
        {"spheres apart", sphere({0, 0, 0}, 1), sphere({2.01f, 0, 0}, 1), false},
        {"sphere on a box face", sphere({1.4f, 0, 0}, 0.5f), box({0, 0, 0}, {2, 2, 2}), true},
        {"sphere near a box corner", sphere({1.5f, 1.5f, 0}, 0.6f), box({0, 0, 0}, {2, 2, 2}), false},
        {"sphere by a turned box's corner", sphere({1.6f, 0, 0}, 0.3f), box({0, 0, 0}, {2, 2, 2}, {0, 45, 0}), true},
        {"standing capsule reaches up", capsule({0, 0, 0}, 0.5f, 4, 1), sphere({0, 2.4f, 0}, 0.5f), true},
        {"lying capsule does not", capsule({0, 0, 0}, 0.5f, 4, 0), sphere({0, 2.4f, 0}, 0.5f), false},
        {"crossing capsules", capsule({0, 0, 0}, 0.2f, 6, 0), capsule({0, 0, 0.3f}, 0.2f, 6, 2), true},
        {"capsule end on a box", capsule({0, 0, 0}, 0.5f, 4, 2), box({0, 0, 3}, {2, 2, 2}), true},
        {"capsule short of a box", capsule({0, 0, 0}, 0.5f, 3, 2), box({0, 0, 3}, {2, 2, 2}), false},
        {"boxes apart", box({0, 0, 0}, {2, 2, 2}), box({2.5f, 0, 0}, {2, 2, 2}), false},
        {"a turned box's corner reaches", box({0, 0, 0}, {2, 2, 2}), box({2.3f, 0, 0}, {2, 2, 2}, {0, 45, 0}), true},
        {"turned boxes edge to edge", box({0, 0, 0}, {2, 2, 2}, {0, 45, 0}), box({2.9f, 0, 0}, {2, 2, 2}, {0, 45, 0}), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Collider::Overlap(c.a, c.b), c.overlap) << c.what;
        // The answer must not depend on the order of the arguments, which for mixed pairs such as
        // sphere and box means both orders have to be handled.
        EXPECT_EQ(Collider::Overlap(c.b, c.a), c.overlap) << c.what << " (swapped)";
    }
}

// Follows one contact through its whole life while a second one, Rock in Zone, lasts throughout
// and shows that the pairs are tracked separately.
TEST_F(Physics, BothObjectsHearEnterStayAndExitOfATrigger)
{
    SphereCollider* walker = Make<SphereCollider>("Walker", {-5, 0, 0}, false);
    Make<BoxCollider>("Zone", {0, 0, 0}, true);
    Make<SphereCollider>("Rock", {0, 0, 0}, false); // solid with the walker and inside the zone
    runtime.Step(0.1f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Rock.Enter:Zone", "Zone.Enter:Rock"}));

    // This puts the walker inside the rock as well as the zone, yet only the zone pair is
    // reported, because a pair needs at least one trigger.
    walker->GetTransform().SetPosition({0.5f, 0, 0});
    runtime.Step(0.1f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Rock.Stay:Zone", "Walker.Enter:Zone", "Zone.Enter:Walker",
                                                "Zone.Stay:Rock"}))
        << "two solid colliders never meet";
    runtime.Step(0.1f);
    // Two contacts with two listeners each make four Stay messages.
    EXPECT_EQ(Take().size(), 4u) << "both contacts last";

    walker->GetTransform().SetPosition({-5, 0, 0});
    runtime.Step(0.1f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Rock.Stay:Zone", "Walker.Exit:Zone", "Zone.Exit:Walker",
                                                "Zone.Stay:Rock"}));
}

// Separation gives an Exit, but switching a collider off does not; the contact is simply
// forgotten.
TEST_F(Physics, AColliderTurnedOffEndsItsContactsSilentlyAndMeetsAgainWhenBack)
{
    Make<SphereCollider>("Walker", {0, 0, 0}, false);
    BoxCollider* zone = Make<BoxCollider>("Zone", {0, 0, 0}, true);
    runtime.Step(0.1f);
    // Discards the Enter messages, so that the next check sees only what disabling causes.
    Take();
    zone->SetEnabled(false);
    runtime.Step(0.1f);
    EXPECT_TRUE(Take().empty());
    runtime.Step(0.1f);
    zone->SetEnabled(true);
    runtime.Step(0.1f);
    // Enter rather than Stay: nothing moved, but the contact was dropped while the zone was off,
    // so the pair counts as new.
    EXPECT_EQ(Take(), (std::vector<std::string>{"Walker.Enter:Zone", "Zone.Enter:Walker"}));
    // Deactivating the whole object must be as silent as disabling the collider alone.
    zone->GetGameObject().SetActive(false);
    runtime.Step(0.1f);
    EXPECT_TRUE(Take().empty());
}

TEST_F(Physics, AHandlerThatDestroysObjectsDoesNotBreakTheDelivery)
{
    // The walker enters three zones at once; the first message it hears destroys two of them at once.
    SphereCollider* walker = Make<SphereCollider>("Walker", {0, 0, 0}, false);
    BoxCollider* a = Make<BoxCollider>("A", {0, 0, 0}, true);
    BoxCollider* b = Make<BoxCollider>("B", {0.1f, 0, 0}, true);
    BoxCollider* c = Make<BoxCollider>("C", {0.2f, 0, 0}, true);
    // Refs rather than plain pointers, so the handler can ask whether a zone still exists before
    // it touches it.
    Ref<GameObject> first(&a->GetGameObject()), second(&b->GetGameObject()), third(&c->GetGameObject());
    bool done = false;
    walker->GetGameObject().GetComponent<ContactSpy>()->onEnter = [&](Collider& other) {
        if (done) {
            return;
        }
        // Set before anything is destroyed, so the handler acts once. A second run for another
        // zone would destroy the one that the first run spared.
        done = true;
        for (const Ref<GameObject>& zone : {first, second, third}) {
            // Spares the zone whose message is being delivered; which of the three that is depends
            // on the order of the pairs.
            if (zone.Get() && zone.Get() != &other.GetGameObject()) {
                // Takes the object away in the middle of the delivery, while messages for its
                // contacts may still be waiting in the step's list.
                DestroyImmediate(zone.Get());
            }
        }
    };
    runtime.Step(0.1f);
    const std::vector<std::string> heard = Take();
    int walkerEnters = 0;
    for (const std::string& line : heard) {
        // A prefix test: rfind from position 0 matches only at the start of the line. The zones'
        // own lines are left out because the zones are triggers that also overlap one another.
        walkerEnters += line.rfind("Walker.Enter:", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(walkerEnters, 1) << "the destroyed zones send nothing more";
    runtime.Step(0.1f);
    runtime.Step(0.1f);
    const std::vector<std::string> later = Take();
    // One remaining contact, heard by two objects over two steps, gives four messages.
    EXPECT_EQ(later.size(), 4u) << "the one zone left stays in contact";
}

// The world keeps each collider's shape between steps and reuses it while its stamp is unchanged,
// so every kind of change here must reach that stamp, including one made only to the parent.
TEST_F(Physics, AContactFollowsEveryChangeOfPlaceShapeOrKindThoughTheColliderItselfIsNotMoved)
{
    Make<SphereCollider>("Walker", {0, 0, 0}, false);
    BoxCollider* zone = Make<BoxCollider>("Zone", {3, 0, 0}, true); // a unit box, apart from the walker
    GameObject* holder = GameObject::Create("Holder");
    zone->GetGameObject().SetParent(holder);
    const auto walkerHears = [&] {
        std::string heard;
        for (const std::string& line : Take()) {
            if (line.rfind("Walker.", 0) == 0) {
                // Cuts out the kind of message: "Walker." has 7 characters and the colon in
                // "Walker.Enter:Zone" is at 12, so 5 characters remain, "Enter". Several messages
                // in one step would be joined by spaces and fail the comparison.
                heard += (heard.empty() ? "" : " ") + line.substr(7, line.find(':') - 7);
            }
        }
        return heard;
    };
    struct Row {
        const char* change;
        std::function<void()> apply;
        const char* heard;
    };
    // The rows build on one another and cannot be reordered. At x = 3 the unit box starts at 2.5,
    // clear of the walker; at size 6 it spans 0 to 6 and reaches it. In the last two rows the
    // holder stands at 3 with the zone 3 further on, at 6; half a turn about y swings the zone to
    // 3 - 3 = 0, onto the walker.
    const Row rows[] = {
        {"nothing yet", [] {}, ""},
        {"the zone grows to reach the walker", [&] { zone->SetSize({6, 1, 1}); }, "Enter"},
        {"nothing changes", [] {}, "Stay"},
        {"nothing changes again", [] {}, "Stay"},
        {"its parent takes it away", [&] { holder->GetTransform().SetPosition({10, 0, 0}); }, "Exit"},
        {"and brings it back", [&] { holder->GetTransform().SetPosition({0, 0, 0}); }, "Enter"},
        {"its centre moves off", [&] { zone->SetCenter({10, 0, 0}); }, "Exit"},
        {"and back", [&] { zone->SetCenter({0, 0, 0}); }, "Enter"},
        {"it stops being a trigger", [&] { zone->SetIsTrigger(false); }, "Exit"},
        {"and is one again", [&] { zone->SetIsTrigger(true); }, "Enter"},
        {"it shrinks back", [&] { zone->SetSize({1, 1, 1}); }, "Exit"},
        {"its parent steps aside", [&] { holder->GetTransform().SetPosition({3, 0, 0}); }, ""},
        {"and turns about, onto the walker", [&] { holder->GetTransform().SetEulerAngles({0, 180, 0}); }, "Enter"},
    };
    for (const Row& row : rows) {
        row.apply();
        // Exactly one step per row, so a change that is noticed a step late fails on its own row.
        runtime.Step(0.1f);
        EXPECT_EQ(walkerHears(), row.heard) << row.change;
    }
}

} // namespace
} // namespace engine::physics_world_test
