// SceneObjectExtensions: the game's operations on scene objects, their transforms and components; every null argument is tolerated.
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/util/EngineUtility.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace kingdom {

// The components of one object by type, in the order the types were asked for; types the object
// lacks are left out.
class ComponentDictionary {
public:
    template <class T>
    T* Get() const
    {
        for (auto& [type, component] : entries) {
            if (type == std::type_index(typeid(T))) {
                return static_cast<T*>(component);
            }
        }
        return nullptr;
    }
    template <class T>
    bool Contains() const
    {
        return Get<T>() != nullptr;
    }
    size_t Count() const { return entries.size(); }
    const std::vector<std::pair<std::type_index, engine::Component*>>& Entries() const { return entries; }

    void Add(std::type_index type, engine::Component* component) { entries.emplace_back(type, component); }

private:
    std::vector<std::pair<std::type_index, engine::Component*>> entries;
};

// Objects are deactivated before they are destroyed: the engine removes them only at the end of the
// frame, and an inactive object stops receiving callbacks at once.
class SceneObjectExtensions {
public:
    // ---- Removal. ----

    // Deactivates and destroys the object (for a transform or component: the object carrying it).
    static void DisableAndDestroySceneObject(engine::GameObject* my);
    static void DisableAndDestroySceneObject(engine::Transform* my);
    static void DisableAndDestroySceneObject(engine::Component* my);
    // Each element in list order (scene objects, transforms or components, as pointers or handles);
    // the list itself is left as it was.
    template <class List>
    static void DisableAndDestroySceneObjectAll(const List& list);

    // Deactivates and destroys each direct child in child order (grandchildren go with their
    // parent); with activeSelfOnly, children whose own active flag is off stay.
    static void DisableAndDestroyChildSceneObjects(engine::Transform* my, bool activeSelfOnly);
    static void DisableAndDestroyChildSceneObjects(engine::GameObject* my, bool activeSelfOnly);
    static void DisableAndDestroyChildSceneObjects(engine::Component* my, bool activeSelfOnly);
    // The same for the children that carry a component C.
    template <class C>
    static void DisableAndDestroyChildSceneObjects(engine::Transform* my, bool activeSelfOnly);
    template <class C>
    static void DisableAndDestroyChildSceneObjects(engine::GameObject* my, bool activeSelfOnly);

    // Destroys just that component.
    static void DestroyComponent(engine::Component* my);

    // ---- Set-up. ----

    // World position at the origin, local position zero, local scale one, local angles zero; then
    // the object is renamed when name is not empty.
    static void Initialize(engine::Transform* trans, std::string_view name);
    static void Initialize(engine::GameObject* gobj, std::string_view name);

    // A new object named name with the components T (unless T is the transform) and More, in that
    // order. Under a parent it lies at the parent's position and rotation with local scale one;
    // without one it is a root object reset by Initialize. Null when the object has no T after all
    // (T abstract and none of More derived from it): the object is removed again. The transform and
    // component forms make nothing for a null parent.
    template <class T, class... More>
    static T* CreateSceneObject(engine::GameObject* parent, std::string name);
    template <class T, class... More>
    static T* CreateSceneObject(std::nullptr_t, std::string name)
    {
        return CreateSceneObject<T, More...>(static_cast<engine::GameObject*>(nullptr), std::move(name));
    }
    template <class T, class... More>
    static T* CreateSceneObject(engine::Transform* parent, std::string name);
    template <class T, class... More>
    static T* CreateSceneObject(engine::Component* parent, std::string name);

    // t = a newly added component T (null for a null object); whether t is set.
    template <class T>
    static bool TryAddComponent(engine::GameObject* gobj, T*& t);

    // ---- Lookups. ----

    // The object's component of each listed type (types it lacks left out); nullopt for a null
    // object or an empty type list. The types must be distinct.
    template <class... Cs>
    static std::optional<ComponentDictionary> GetComponentDictionary(engine::GameObject* gobj);

    // The direct children, in child order, that carry a component C (with activeSelfOnly only those
    // whose own active flag is on). Empty for a null transform or when none qualifies.
    template <class C>
    static std::vector<engine::GameObject*> GetChildSceneObjects(engine::Transform* my, bool activeSelfOnly);

    // act(component C) for each direct child in child order that carries a C; with activeOnly only
    // children active by their own flag and in the hierarchy.
    template <class C>
    static void RunOnlySpecificChildObjects(engine::Transform* my, const std::function<void(C&)>& act, bool activeOnly);
    template <class C>
    static void RunOnlySpecificChildObjects(engine::GameObject* my, const std::function<void(C&)>& act, bool activeOnly);
    // The same for the object itself.
    template <class C>
    static void RunOnlySpecificObjects(engine::GameObject* my, const std::function<void(C&)>& act, bool activeOnly);
    template <class C>
    static void RunOnlySpecificObjects(engine::Transform* my, const std::function<void(C&)>& act, bool activeOnly);

private:
    template <class P>
    static auto* Raw(const P& p)
    {
        if constexpr (std::is_pointer_v<P>) {
            return p;
        } else {
            return p.Get();
        }
    }
    template <class C>
    static void AddIfConstructible(engine::GameObject& o)
    {
        if constexpr (!std::is_same_v<C, engine::Transform> && !std::is_abstract_v<C> &&
                      std::is_default_constructible_v<C>) {
            o.AddComponent<C>();
        }
    }
    template <class T>
    static T* Find(engine::GameObject& o)
    {
        if constexpr (std::is_same_v<T, engine::Transform>) {
            return &o.GetTransform();
        } else {
            return o.GetComponent<T>();
        }
    }
    // Parents and places a newly made object (see CreateSceneObject).
    static void Place(engine::GameObject& made, engine::GameObject* parent);
    // The children passing the filter, as handles (a removal may change the child list).
    static std::vector<engine::Ref<engine::GameObject>> Children(engine::GameObject& my, bool activeSelfOnly,
                                                                 const std::function<bool(engine::GameObject&)>& filter);
    static void DisableAndDestroyEach(const std::vector<engine::Ref<engine::GameObject>>& list);
};

// ---- Template definitions. ----

template <class List>
void SceneObjectExtensions::DisableAndDestroySceneObjectAll(const List& list)
{
    for (const auto& element : list) {
        DisableAndDestroySceneObject(Raw(element));
    }
}

template <class C>
void SceneObjectExtensions::DisableAndDestroyChildSceneObjects(engine::Transform* my, bool activeSelfOnly)
{
    if (my) {
        DisableAndDestroyChildSceneObjects<C>(&my->GetGameObject(), activeSelfOnly);
    }
}

template <class C>
void SceneObjectExtensions::DisableAndDestroyChildSceneObjects(engine::GameObject* my, bool activeSelfOnly)
{
    if (my) {
        DisableAndDestroyEach(Children(*my, activeSelfOnly, [](engine::GameObject& o) { return o.GetComponent<C>() != nullptr; }));
    }
}

template <class T, class... More>
T* SceneObjectExtensions::CreateSceneObject(engine::GameObject* parent, std::string name)
{
    engine::GameObject* made = engine::GameObject::Create(std::move(name));
    if (!made) {
        return nullptr;
    }
    AddIfConstructible<T>(*made);
    (AddIfConstructible<More>(*made), ...);
    T* result = Find<T>(*made);
    if (!result) {
        DisableAndDestroySceneObject(made);
        return nullptr;
    }
    Place(*made, parent);
    return result;
}

template <class T, class... More>
T* SceneObjectExtensions::CreateSceneObject(engine::Transform* parent, std::string name)
{
    return parent ? CreateSceneObject<T, More...>(&parent->GetGameObject(), std::move(name)) : nullptr;
}

template <class T, class... More>
T* SceneObjectExtensions::CreateSceneObject(engine::Component* parent, std::string name)
{
    return parent ? CreateSceneObject<T, More...>(&parent->GetGameObject(), std::move(name)) : nullptr;
}

template <class T>
bool SceneObjectExtensions::TryAddComponent(engine::GameObject* gobj, T*& t)
{
    t = gobj ? gobj->AddComponent<T>() : nullptr;
    return t != nullptr;
}

template <class... Cs>
std::optional<ComponentDictionary> SceneObjectExtensions::GetComponentDictionary(engine::GameObject* gobj)
{
    if (!gobj || sizeof...(Cs) == 0) {
        return std::nullopt;
    }
    ComponentDictionary dictionary;
    (
        [&] {
            if (Cs* c = gobj->GetComponent<Cs>()) {
                dictionary.Add(std::type_index(typeid(Cs)), c);
            }
        }(),
        ...);
    return dictionary;
}

template <class C>
std::vector<engine::GameObject*> SceneObjectExtensions::GetChildSceneObjects(engine::Transform* my, bool activeSelfOnly)
{
    std::vector<engine::GameObject*> found;
    if (!my) {
        return found;
    }
    for (engine::GameObject* child : my->GetGameObject().Children()) {
        if ((!activeSelfOnly || child->ActiveSelf()) && child->GetComponent<C>()) {
            found.push_back(child);
        }
    }
    return found;
}

template <class C>
void SceneObjectExtensions::RunOnlySpecificChildObjects(engine::Transform* my, const std::function<void(C&)>& act,
                                                        bool activeOnly)
{
    if (my) {
        RunOnlySpecificChildObjects<C>(&my->GetGameObject(), act, activeOnly);
    }
}

template <class C>
void SceneObjectExtensions::RunOnlySpecificChildObjects(engine::GameObject* my, const std::function<void(C&)>& act,
                                                        bool activeOnly)
{
    if (!my || !act) {
        return;
    }
    std::vector<engine::Ref<engine::GameObject>> children;
    for (engine::GameObject* child : my->Children()) {
        children.emplace_back(child);
    }
    for (auto& ref : children) {
        engine::GameObject* child = ref.Get();
        if (!child || (activeOnly && !(child->ActiveSelf() && child->ActiveInHierarchy()))) {
            continue;
        }
        if (C* c = child->GetComponent<C>()) {
            act(*c);
        }
    }
}

template <class C>
void SceneObjectExtensions::RunOnlySpecificObjects(engine::GameObject* my, const std::function<void(C&)>& act,
                                                   bool activeOnly)
{
    if (!my || !act || (activeOnly && !(my->ActiveSelf() && my->ActiveInHierarchy()))) {
        return;
    }
    if (C* c = my->GetComponent<C>()) {
        act(*c);
    }
}

template <class C>
void SceneObjectExtensions::RunOnlySpecificObjects(engine::Transform* my, const std::function<void(C&)>& act,
                                                   bool activeOnly)
{
    if (my) {
        RunOnlySpecificObjects<C>(&my->GetGameObject(), act, activeOnly);
    }
}

// The scene-side templates of EngineUtility (declared in core/util/EngineUtility.h).

template <class T>
T* EngineUtility::GetInactiveComponent(engine::GameObject* go)
{
    return go ? go->GetComponent<T>() : nullptr;
}

template <class T>
T* EngineUtility::CopyComponent(T* original, engine::GameObject* destination)
{
    return dynamic_cast<T*>(CopyComponentUntyped(original, destination));
}

} // namespace kingdom
