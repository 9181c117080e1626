// SceneObjectExtensions: removal, set-up and placement of scene objects.
#include "core/util/SceneObjectExtensions.h"

#include "platform/engine/Runtime.h"

namespace kingdom {

// Removes scene objects and their children, and resets or places new ones. The overloads for other
// handle types pass on to one that does the work: the game object's for removal, the transform's
// for Initialize. Removing children takes two steps, as Children first gathers handles and
// DisableAndDestroyEach then works through them. Place is the last step of CreateSceneObject and
// falls back on Initialize when there is no parent.
void SceneObjectExtensions::DisableAndDestroySceneObject(engine::GameObject* my)
{
    if (!my) {
        return;
    }
    my->SetActive(false);
    engine::Destroy(my);
}

void SceneObjectExtensions::DisableAndDestroySceneObject(engine::Transform* my)
{
    if (my) {
        DisableAndDestroySceneObject(&my->GetGameObject());
    }
}

void SceneObjectExtensions::DisableAndDestroySceneObject(engine::Component* my)
{
    if (my) {
        DisableAndDestroySceneObject(&my->GetGameObject());
    }
}

std::vector<engine::Ref<engine::GameObject>> SceneObjectExtensions::Children(
    engine::GameObject& my, bool activeSelfOnly, const std::function<bool(engine::GameObject&)>& filter)
{
    std::vector<engine::Ref<engine::GameObject>> list;
    for (engine::GameObject* child : my.Children()) {
        // The active flag is tested first, so the filter does not run for children it excludes. An
        // empty filter accepts every child.
        if ((!activeSelfOnly || child->ActiveSelf()) && (!filter || filter(*child))) {
            list.emplace_back(child);
        }
    }
    return list;
}

void SceneObjectExtensions::DisableAndDestroyEach(const std::vector<engine::Ref<engine::GameObject>>& list)
{
    // Deactivating one child runs callbacks that may remove others: each handle is checked.
    for (const auto& ref : list) {
        // A handle that yields null is skipped by the null check in the overload.
        DisableAndDestroySceneObject(ref.Get());
    }
}

void SceneObjectExtensions::DisableAndDestroyChildSceneObjects(engine::Transform* my, bool activeSelfOnly)
{
    if (my) {
        DisableAndDestroyChildSceneObjects(&my->GetGameObject(), activeSelfOnly);
    }
}

void SceneObjectExtensions::DisableAndDestroyChildSceneObjects(engine::GameObject* my, bool activeSelfOnly)
{
    if (my) {
        // The list is complete before the first removal, so the loop over the child list is over
        // when callbacks run.
        DisableAndDestroyEach(Children(*my, activeSelfOnly, nullptr));
    }
}

void SceneObjectExtensions::DisableAndDestroyChildSceneObjects(engine::Component* my, bool activeSelfOnly)
{
    if (my) {
        DisableAndDestroyChildSceneObjects(&my->GetGameObject(), activeSelfOnly);
    }
}

// Unlike the removals above, this leaves the carrying object in place and active.
void SceneObjectExtensions::DestroyComponent(engine::Component* my)
{
    if (my) {
        engine::Destroy(my);
    }
}

void SceneObjectExtensions::Initialize(engine::Transform* trans, std::string_view name)
{
    if (!trans) {
        return;
    }
    trans->SetPosition(engine::Vector3::Zero());
    // The local position is written last and decides the result: under an unrotated parent at x =
    // 5 the object ends at world x = 5, not at the origin.
    trans->SetLocalPosition(engine::Vector3::Zero());
    trans->SetLocalScale(engine::Vector3::One());
    trans->SetLocalEulerAngles(engine::Vector3::Zero());
    if (!name.empty()) {
        trans->GetGameObject().SetName(std::string(name));
    }
}

void SceneObjectExtensions::Initialize(engine::GameObject* gobj, std::string_view name)
{
    if (gobj) {
        Initialize(&gobj->GetTransform(), name);
    }
}

void SceneObjectExtensions::Place(engine::GameObject& made, engine::GameObject* parent)
{
    engine::Transform& t = made.GetTransform();
    if (!parent) {
        // The empty name keeps the one given at creation.
        Initialize(&t, "");
        return;
    }
    // Parenting comes first because the local values set below are relative to the parent.
    made.SetParent(parent, true);
    const engine::Transform& p = parent->GetTransform();
    t.SetPosition(p.Position());
    t.SetRotation(p.Rotation());
    t.SetLocalPosition(engine::Vector3::Zero());
    // A local scale of one makes the object take on its parent's scale.
    t.SetLocalScale(engine::Vector3::One());
}

} // namespace kingdom
