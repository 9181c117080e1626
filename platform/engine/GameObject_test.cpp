// Searches of the scenes by component type, and the active-in-hierarchy flag, as objects are activated, moved and destroyed.
#include "platform/engine/GameObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"

namespace engine::game_object_test {
namespace {

constexpr float Frame = 1.0f / 30.0f;

class Marker : public Component {
public:
    std::string_view TypeName() const override { return "Marker"; }
};
class SpecialMarker final : public Marker {
public:
    std::string_view TypeName() const override { return "SpecialMarker"; }
};

// The walk the search by type must agree with: every loaded scene's roots, depth first.
template <class T>
T* Walk(bool includeInactive)
{
    for (Scene* scene : Scene::Loaded()) {
        for (GameObject* root : scene->Roots()) {
            if (T* found = root->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
    }
    return nullptr;
}

// A root with two branches, each holding a marker: "first" (inactive) under "a", "second" under
// "b", and an inactive holder "c" with no marker.
class FindObjectOfTypeTest : public ::testing::Test {
protected:
    FindObjectOfTypeTest()
    {
        root = GameObject::Create("root");
        a = GameObject::Create("a", root);
        b = GameObject::Create("b", root);
        c = GameObject::Create("c", root);
        first = GameObject::Create("first", a);
        first->AddComponent<Marker>();
        first->SetActive(false);
        second = GameObject::Create("second", b);
        second->AddComponent<SpecialMarker>();
        c->SetActive(false);
    }
    Runtime runtime;
    GameObject* root;
    GameObject* a;
    GameObject* b;
    GameObject* c;
    GameObject* first;
    GameObject* second;
};

TEST_F(FindObjectOfTypeTest, AnswersAsTheWalkOfTheScenesDoesAfterEachChange)
{
    struct Row {
        const char* change;
        std::function<void()> apply;
        const char* expected; // the object of the active marker found, "" for none
    };
    const std::vector<Row> rows{
        {"as built: the first is inactive", [] {}, "second"},
        {"the first activated", [this] { first->SetActive(true); }, "first"},
        {"its branch deactivated", [this] { a->SetActive(false); }, "second"},
        {"the branch active again", [this] { a->SetActive(true); }, "first"},
        {"the first moved under the inactive holder", [this] { first->SetParent(c); }, "second"},
        {"the first moved behind the second", [this] { first->SetParent(b); }, "second"},
        {"the second's object deactivated", [this] { second->SetActive(false); }, "first"},
        {"the first back to the front, the second active", [this] {
             first->SetParent(a);
             second->SetActive(true);
         }, "first"},
        {"the first's marker destroyed, in the same frame", [this] {
             Destroy(first->GetComponent<Marker>());
         }, "second"},
        {"and in the next frame", [this] { runtime.Step(Frame); }, "second"},
        {"the second's object destroyed, in the same frame", [this] { Destroy(second); }, "second"},
        {"and in the next frame", [this] { runtime.Step(Frame); }, ""},
        {"a new marker on an inactive object", [this] {
             GameObject::Create("third", c)->AddComponent<Marker>();
         }, ""},
        {"its holder activated", [this] { c->SetActive(true); }, "third"},
    };
    for (const Row& row : rows) {
        row.apply();
        Marker* found = GameObject::FindObjectOfType<Marker>();
        EXPECT_EQ(found, Walk<Marker>(false)) << row.change;
        EXPECT_EQ(found ? found->GetGameObject().Name() : std::string(), row.expected) << row.change;
        EXPECT_EQ(GameObject::FindObjectOfType<Marker>(true), Walk<Marker>(true)) << row.change;
        EXPECT_EQ(GameObject::FindObjectOfType<SpecialMarker>(), Walk<SpecialMarker>(false)) << row.change;
    }
}

TEST_F(FindObjectOfTypeTest, TheActiveSceneComesBeforeThePersistentOneAndAnObjectBeforeItsChildren)
{
    GameObject* kept = GameObject::Create("kept");
    kept->AddComponent<Marker>();
    kept->DontDestroyOnLoad();
    // An object's own marker before its child's, though attached later.
    GameObject::Create("child", b)->AddComponent<Marker>();
    Marker* own = b->AddComponent<Marker>();
    EXPECT_EQ(GameObject::FindObjectOfType<Marker>(), own);
    const std::vector<Marker*> all = GameObject::FindObjectsOfType<Marker>();
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0], own);
    EXPECT_EQ(all[1]->GetGameObject().Name(), "second");
    EXPECT_EQ(all[2]->GetGameObject().Name(), "child");
    EXPECT_EQ(all[3]->GetGameObject().Name(), "kept");
}

TEST_F(FindObjectOfTypeTest, AGrandchildFollowsTheActivationOfItsRootAndOfANewParent)
{
    GameObject* grandchild = GameObject::Create("grandchild", b);
    EXPECT_TRUE(grandchild->ActiveInHierarchy());
    root->SetActive(false);
    EXPECT_FALSE(grandchild->ActiveInHierarchy());
    EXPECT_FALSE(b->ActiveInHierarchy());
    root->SetActive(true);
    EXPECT_TRUE(grandchild->ActiveInHierarchy());
    // The holder "c" is inactive: its new child is too, and active again once moved out.
    grandchild->SetParent(c);
    EXPECT_FALSE(grandchild->ActiveInHierarchy());
    EXPECT_TRUE(grandchild->ActiveSelf());
    c->SetActive(true);
    EXPECT_TRUE(grandchild->ActiveInHierarchy());
    c->SetActive(false);
    grandchild->SetParent(nullptr);
    EXPECT_TRUE(grandchild->ActiveInHierarchy());
    // A child made under an inactive object starts inactive in the hierarchy.
    EXPECT_FALSE(GameObject::Create("late", c)->ActiveInHierarchy());
}

} // namespace
} // namespace engine::game_object_test
