// Hierarchy: the order in which a walk of the loaded scenes meets objects and components.
#include "platform/engine/Hierarchy.h"

#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"

namespace engine {

namespace {

// 0 for the active scene, 1 for the persistent one, -1 for neither.
int sceneRank(const GameObject& object)
{
    Runtime* rt = Runtime::Current();
    const Scene* scene = object.GetScene();
    if (!rt || !scene) {
        return -1;
    }
    if (scene == &rt->ActiveScene()) {
        return 0;
    }
    return scene == &rt->PersistentScene() ? 1 : -1;
}

size_t depthOf(const GameObject& object)
{
    size_t depth = 0;
    for (const GameObject* o = object.Parent(); o; o = o->Parent()) {
        ++depth;
    }
    return depth;
}

// The place of an object among its siblings (a root among its scene's roots).
size_t siblingIndex(const GameObject& object)
{
    if (const GameObject* parent = object.Parent()) {
        for (size_t i = 0; i < parent->ChildCount(); ++i) {
            if (parent->Child(i) == &object) {
                return i;
            }
        }
        return parent->ChildCount();
    }
    const Scene* scene = object.GetScene();
    return scene ? scene->IndexOfRoot(object) : 0;
}

size_t componentIndex(const Component& component)
{
    const auto& all = component.GetGameObject().AllComponents();
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i].get() == &component) {
            return i;
        }
    }
    return all.size();
}

} // namespace

bool Hierarchy::InLoadedScene(const GameObject& object) { return sceneRank(object) >= 0; }

bool Hierarchy::WalkOrderLess(const Component& a, const Component& b)
{
    const GameObject* oa = &a.GetGameObject();
    const GameObject* ob = &b.GetGameObject();
    if (oa == ob) {
        return componentIndex(a) < componentIndex(b);
    }
    const int ra = sceneRank(*oa);
    const int rb = sceneRank(*ob);
    if (ra != rb) {
        return ra < rb;
    }
    // Up to the same depth; an ancestor's components come before its descendants'.
    size_t da = depthOf(*oa);
    size_t db = depthOf(*ob);
    for (; da > db; --da) {
        oa = oa->Parent();
    }
    if (oa == ob) {
        return false;
    }
    for (; db > da; --db) {
        ob = ob->Parent();
    }
    if (ob == oa) {
        return true;
    }
    while (oa->Parent() != ob->Parent()) {
        oa = oa->Parent();
        ob = ob->Parent();
    }
    return siblingIndex(*oa) < siblingIndex(*ob);
}

} // namespace engine
