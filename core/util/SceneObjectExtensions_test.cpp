// Scene-object operations: removal that deactivates first, placement of new objects, lookups of children and components.
#include "core/util/SceneObjectExtensions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"

namespace kingdom::scene_object_extensions_test {
namespace {

using engine::GameObject;
using engine::Vector3;

// Counts its callbacks so that a test can see when an object stopped receiving them.
class Counter : public engine::Component {
public:
    std::string_view TypeName() const override { return "Counter"; }
    int disables = 0;
    int updates = 0;

protected:
    void OnDisable() override { ++disables; }
    void Update() override { ++updates; }
};

// Carries no data; the tests use its presence on an object to select or count that object.
class Marker : public engine::Component {
public:
    std::string_view TypeName() const override { return "Marker"; }
};

// The pure virtual Corners makes this type impossible to instantiate, so it can only be obtained
// through a derived type such as Square.
class Shape : public engine::Component {
public:
    virtual int Corners() const = 0;
};

class Square final : public Shape {
public:
    std::string_view TypeName() const override { return "Square"; }
    int Corners() const override { return 4; }
};

// GoogleTest builds a new fixture for each test, so each one starts with its own runtime and a
// parent holding a, b and c in that order. Changes made to the tree in one test do not carry over
// through these members.
class SceneObjectExtensionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        parent = GameObject::Create("Parent");
        for (const char* name : {"a", "b", "c"}) {
            GameObject::Create(name, parent);
        }
    }
    // Joins the names in child order, so one string comparison checks both which children remain
    // and their order: after a and c are removed the result is "b".
    std::string ChildNames() const
    {
        std::string s;
        for (GameObject* c : parent->Children()) {
            s += c->Name();
        }
        return s;
    }
    // As a member it is constructed before SetUp runs, so it already exists when the first objects
    // are created. Tests advance it with Step to complete pending removals.
    engine::Runtime runtime;
    GameObject* parent = nullptr;
};

TEST_F(SceneObjectExtensionsTest, AnObjectIsDeactivatedAtOnceAndGoneAtTheFramesEnd)
{
    GameObject* o = GameObject::Create("o");
    auto* counter = o->AddComponent<Counter>();
    // The handle is what the test can still ask after the frame, when the raw pointers o and
    // counter must no longer be used.
    engine::Ref<GameObject> handle(o);
    SceneObjectExtensions::DisableAndDestroySceneObject(counter); // the component form takes its object
    EXPECT_FALSE(o->ActiveSelf());
    // This is read before Step, while the component still exists. The count of 1 shows that
    // OnDisable ran during the removal call itself and not at the end of the frame.
    EXPECT_EQ(counter->disables, 1);
    runtime.Step(0.1f);
    EXPECT_FALSE(handle);

    // Null arguments of every form are accepted.
    SceneObjectExtensions::DisableAndDestroySceneObject(static_cast<GameObject*>(nullptr));
    // The cast fixes the static type of the null argument, and with it the overload that is
    // called.
    SceneObjectExtensions::DisableAndDestroySceneObject(static_cast<engine::Transform*>(nullptr));
    SceneObjectExtensions::DisableAndDestroySceneObject(static_cast<engine::Component*>(nullptr));
    SceneObjectExtensions::DisableAndDestroyChildSceneObjects(static_cast<GameObject*>(nullptr), false);
    SceneObjectExtensions::DestroyComponent(nullptr);
    SceneObjectExtensions::Initialize(static_cast<GameObject*>(nullptr), "x");
}

TEST_F(SceneObjectExtensionsTest, AListIsRemovedInOrderAndLeftAsItWas)
{
    // The null entry at the end checks that the removal skips an empty reference instead of
    // stopping or failing on it.
    std::vector<engine::Ref<GameObject>> list{parent->FindChild("a"), parent->FindChild("c"), nullptr};
    SceneObjectExtensions::DisableAndDestroySceneObjectAll(list);
    // The size stays 3 because the call removes the objects but does not erase entries from the
    // caller's list.
    EXPECT_EQ(list.size(), 3u);
    runtime.Step(0.1f);
    EXPECT_EQ(ChildNames(), "b");
    // An empty list of transforms exercises the transform form; the check is simply that the call
    // returns normally.
    SceneObjectExtensions::DisableAndDestroySceneObjectAll(std::vector<engine::Transform*>{});
}

TEST_F(SceneObjectExtensionsTest, ChildRemovalKeepsInactiveChildrenWhenAskedAndTakesGrandchildrenAlong)
{
    parent->FindChild("b")->SetActive(false);
    GameObject::Create("grandchild", parent->FindChild("a"));
    // With true only active children are taken: a and c go, while the deactivated b stays.
    SceneObjectExtensions::DisableAndDestroyChildSceneObjects(&parent->GetTransform(), true);
    runtime.Step(0.1f);
    EXPECT_EQ(ChildNames(), "b");
    // With false the active flag no longer matters, so b, still inactive from the start of the
    // test, is removed too.
    SceneObjectExtensions::DisableAndDestroyChildSceneObjects(parent, false);
    runtime.Step(0.1f);
    EXPECT_EQ(ChildNames(), "");
}

TEST_F(SceneObjectExtensionsTest, ChildRemovalByComponentTypeTakesOnlyThoseChildren)
{
    parent->FindChild("a")->AddComponent<Marker>();
    parent->FindChild("c")->AddComponent<Marker>();
    // The child c now has the component but is inactive, while b is active but lacks it. Only a
    // meets both conditions of the call below, which leaves "bc".
    parent->FindChild("c")->SetActive(false);
    SceneObjectExtensions::DisableAndDestroyChildSceneObjects<Marker>(parent, true);
    runtime.Step(0.1f);
    EXPECT_EQ(ChildNames(), "bc");
}

TEST_F(SceneObjectExtensionsTest, ANewObjectUnderAParentLiesAtItsPlaceWithScaleOne)
{
    engine::Transform& pt = parent->GetTransform();
    pt.SetPosition({10, 0, 5});
    pt.SetEulerAngles({0, 90, 0});
    // Position, rotation and scale all differ from the defaults, so an object that ignored its
    // parent or kept world values would fail at least one check below.
    pt.SetLocalScale({2, 2, 2});
    // The result is the component of the first listed type; the Marker is added to the same object
    // and has to be looked up there.
    Counter* made = SceneObjectExtensions::CreateSceneObject<Counter, Marker>(parent, "Made");
    ASSERT_NE(made, nullptr);
    GameObject& o = made->GetGameObject();
    EXPECT_EQ(o.Name(), "Made");
    EXPECT_EQ(o.Parent(), parent);
    EXPECT_NE(o.GetComponent<Marker>(), nullptr);
    // Local values are set directly and can be compared exactly. The world values below are
    // computed through the parent's transform, so they are compared with a tolerance.
    EXPECT_EQ(o.GetTransform().LocalPosition(), Vector3::Zero());
    EXPECT_EQ(o.GetTransform().LocalScale(), Vector3::One());
    // A local position of zero falls on the parent's own position whatever its rotation and scale,
    // hence the expected x of 10 and z of 5.
    Vector3 world = o.GetTransform().Position();
    EXPECT_NEAR(world.x, 10, 1e-4);
    EXPECT_NEAR(world.z, 5, 1e-4);
    EXPECT_NEAR(engine::Quaternion::Angle(o.GetTransform().Rotation(), pt.Rotation()), 0, 1e-2);
}

TEST_F(SceneObjectExtensionsTest, ATypeListWithoutTMakesNothing)
{
    // An abstract T is made only through a type of the list that derives from it.
    EXPECT_EQ((SceneObjectExtensions::CreateSceneObject<Shape, Marker>(parent, "NoShape")), nullptr);
    // Square derives from Shape, so the Square added to the object is returned as the Shape; the
    // call to Corners then goes through the virtual function and gives 4.
    Shape* square = SceneObjectExtensions::CreateSceneObject<Shape, Square>(parent, "Square");
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(square->Corners(), 4);
    // Removals complete at the end of a frame, so the step comes before the two lookups: an object
    // made and then discarded would be gone by now, and one left behind would be found.
    runtime.Step(0.1f);
    EXPECT_EQ(GameObject::Find("NoShape"), nullptr);
    EXPECT_EQ(parent->FindChild("NoShape"), nullptr);

    // The transform and component forms make nothing without a parent; the object form makes a root.
    EXPECT_EQ(SceneObjectExtensions::CreateSceneObject<Marker>(static_cast<engine::Transform*>(nullptr), "x"), nullptr);
    EXPECT_EQ(SceneObjectExtensions::CreateSceneObject<Marker>(static_cast<engine::Component*>(nullptr), "x"), nullptr);
    EXPECT_EQ(GameObject::Find("x"), nullptr);
    engine::Transform* rootTransform = SceneObjectExtensions::CreateSceneObject<engine::Transform>(nullptr, "Root");
    ASSERT_NE(rootTransform, nullptr);
    EXPECT_EQ(rootTransform->GetGameObject().Parent(), nullptr);
    // Asking for the transform adds nothing to the object, and the component list does not count
    // the transform, so the size is 0.
    EXPECT_EQ(rootTransform->GetGameObject().AllComponents().size(), 0u);
}

TEST_F(SceneObjectExtensionsTest, InitializeResetsThePlacementAndRenamesOnlyWithAName)
{
    GameObject* child = parent->FindChild("a");
    // Moving the parent separates local from world placement: a reset to the world origin would
    // leave the child at local (-1, -1, -1) and fail the check for zero.
    parent->GetTransform().SetPosition({1, 1, 1});
    engine::Transform& t = child->GetTransform();
    t.SetLocalPosition({3, 4, 5});
    t.SetLocalScale({2, 3, 4});
    t.SetLocalEulerAngles({10, 20, 30});
    SceneObjectExtensions::Initialize(child, "");
    EXPECT_EQ(child->Name(), "a");
    EXPECT_EQ(t.LocalPosition(), Vector3::Zero());
    EXPECT_EQ(t.LocalScale(), Vector3::One());
    EXPECT_NEAR(engine::Quaternion::Angle(t.LocalRotation(), engine::Quaternion::Identity()), 0, 1e-3);
    // The transform form renames the object that owns the transform, which is why the name is read
    // from child.
    SceneObjectExtensions::Initialize(&t, "renamed");
    EXPECT_EQ(child->Name(), "renamed");
}

TEST_F(SceneObjectExtensionsTest, ComponentLookupsLeaveOutWhatIsMissing)
{
    GameObject* a = parent->FindChild("a");
    auto* marker = a->AddComponent<Marker>();
    // Only Marker was added, so the dictionary holds one entry, and asking for the missing Counter
    // gives null instead of failing.
    auto dictionary = SceneObjectExtensions::GetComponentDictionary<Marker, Counter>(a);
    // ASSERT ends the test here if there is no dictionary; the lines below dereference the
    // optional and must not run on an empty one.
    ASSERT_TRUE(dictionary.has_value());
    EXPECT_EQ(dictionary->Count(), 1u);
    EXPECT_EQ(dictionary->Get<Marker>(), marker);
    EXPECT_EQ(dictionary->Get<Counter>(), nullptr);
    // No dictionary at all is returned for a null object or for an empty type list, which differs
    // from a dictionary lacking some of the types.
    EXPECT_FALSE(SceneObjectExtensions::GetComponentDictionary<Marker>(nullptr).has_value());
    EXPECT_FALSE(SceneObjectExtensions::GetComponentDictionary<>(a).has_value());

    Counter* added = nullptr;
    // The component type is deduced from the pointer variable that receives the result.
    EXPECT_TRUE(SceneObjectExtensions::TryAddComponent(a, added));
    EXPECT_EQ(a->GetComponent<Counter>(), added);
    EXPECT_FALSE(SceneObjectExtensions::TryAddComponent<Counter>(nullptr, added));
    // The variable still held the component from the successful call, so null here proves that a
    // failed call overwrites it.
    EXPECT_EQ(added, nullptr);
}

TEST_F(SceneObjectExtensionsTest, ChildSelectionsFollowChildOrderAndTheActiveFlags)
{
    for (const char* name : {"a", "b", "c"}) {
        parent->FindChild(name)->AddComponent<Marker>();
    }
    // The child b keeps its Marker but becomes inactive, so the calls with true and false must
    // give different results.
    parent->FindChild("b")->SetActive(false);
    auto names = [](const std::vector<GameObject*>& list) {
        std::string s;
        for (GameObject* o : list) {
            s += o->Name();
        }
        return s;
    };
    EXPECT_EQ(names(SceneObjectExtensions::GetChildSceneObjects<Marker>(&parent->GetTransform(), true)), "ac");
    EXPECT_EQ(names(SceneObjectExtensions::GetChildSceneObjects<Marker>(&parent->GetTransform(), false)), "abc");
    EXPECT_TRUE(SceneObjectExtensions::GetChildSceneObjects<Counter>(&parent->GetTransform(), false).empty());
    EXPECT_TRUE(SceneObjectExtensions::GetChildSceneObjects<Marker>(nullptr, false).empty());

    std::string seen;
    // Each visit appends to seen through the reference, so the order of names is the order of
    // visits, and seen must be cleared before an independent run.
    std::function<void(Marker&)> note = [&](Marker& m) { seen += m.GetGameObject().Name(); };
    SceneObjectExtensions::RunOnlySpecificChildObjects<Marker>(parent, note, true);
    EXPECT_EQ(seen, "ac");
    // With the parent itself inactive no child is active in the hierarchy.
    parent->SetActive(false);
    seen.clear();
    // The children a and c still have their own flags set, yet neither is visited, so the filter
    // must look at the state inherited from the parent and not at ActiveSelf alone.
    SceneObjectExtensions::RunOnlySpecificChildObjects<Marker>(&parent->GetTransform(), note, true);
    EXPECT_EQ(seen, "");
    // With false the inactive parent and the inactive b are both ignored as obstacles, so the
    // three children are visited in order.
    SceneObjectExtensions::RunOnlySpecificChildObjects<Marker>(parent, note, false);
    EXPECT_EQ(seen, "abc");
    seen.clear();
    // The single-object form applies the same test: a is switched on itself, but its parent is
    // off, so it is skipped.
    SceneObjectExtensions::RunOnlySpecificObjects<Marker>(parent->FindChild("a"), note, true);
    EXPECT_EQ(seen, "");
    SceneObjectExtensions::RunOnlySpecificObjects<Marker>(&parent->FindChild("a")->GetTransform(), note, false);
    EXPECT_EQ(seen, "a");
    SceneObjectExtensions::RunOnlySpecificObjects<Marker>(parent, std::function<void(Marker&)>(), false);
}

} // namespace
} // namespace kingdom::scene_object_extensions_test
