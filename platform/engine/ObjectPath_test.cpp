// Object references of scene data: relative paths, steps up, paths from a root, inactive objects.
#include "platform/engine/ObjectPath.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"

namespace engine::object_path_test {
namespace {

// Resolves a table of paths against one small tree, Root with Panel, Panel with A and B, and B
// with Deep, and compares the object found with the one expected. The names are unique, so each
// path has a single possible answer.
TEST(ObjectPathTest, ResolvesDownUpAndFromARootInactiveObjectsIncluded)
{
    Runtime runtime;
    GameObject* root = GameObject::Create("Root");
    GameObject* panel = GameObject::Create("Panel", root);
    GameObject* a = GameObject::Create("A", panel);
    GameObject* b = GameObject::Create("B", panel);
    GameObject* deep = GameObject::Create("Deep", b);
    // Makes Deep inactive in the hierarchy too, so the cases through B prove that activity is
    // ignored.
    b->SetActive(false);

    // A null expectation stands for an empty path, a missing child, a step above a root or an
    // unknown root.
    struct Case {
        const GameObject* from;
        const char* path;
        GameObject* expected;
    } cases[] = {
        {panel, "A", a},       {panel, "B/Deep", deep}, {a, "../B/Deep", deep}, {deep, "../../..", root},
        {a, ".", a},           {a, "/Root/Panel/A", a}, {deep, "/Root", root},  {panel, "", nullptr},
        {panel, "C", nullptr}, {root, "..", nullptr},   {a, "/Nowhere/A", nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ObjectPath::Resolve(*c.from, c.path), c.expected) << c.from->Name() << " + '" << c.path << "'";
    }
}

} // namespace
} // namespace engine::object_path_test
