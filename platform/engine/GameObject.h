// A scene object: name, tag, layer, active flag, transform, ordered children and components.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
public:
    // Creates an object in the active scene (or under parent); the engine owns it.
    static GameObject* Create(std::string name = "GameObject", GameObject* parent = nullptr);
    ~GameObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    bool CompareTag(std::string_view value) const { return tag == value; }
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }

    bool ActiveSelf() const { return activeSelf; }
    // Kept up to date by SetActive and SetParent of the object and its ancestors.
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    Transform& GetTransform() { return transform; }
    const Transform& GetTransform() const { return transform; }
    Scene* GetScene() const;

    // Hierarchy. A null parent makes the object a root of its scene.
    GameObject* Parent() const { return parent; }
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    size_t ChildCount() const { return children.size(); }
    GameObject* Child(size_t index) const { return index < children.size() ? children[index].get() : nullptr; }
    std::vector<GameObject*> Children() const;
    GameObject* Root();
    // Finds a descendant by a path of names separated by "/" (inactive ones included).
    GameObject* FindChild(std::string_view path) const;
    // Finds the first descendant with this name, depth first (inactive ones included).
    GameObject* FindChildByName(std::string_view childName) const;

    // Components, also on inactive objects.
    template <class T, class... Args>
    T* AddComponent(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        static_cast<Component*>(raw)->phases = Component::PhasesOf<T>();
        Attach(std::move(component));
        return raw;
    }
    Component* AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }
    template <class T>
    T* GetComponent() const
    {
        for (auto& c : components) {
            if (!c->IsDestroyRequested() && Component::Is<T>(*c)) {
                return Component::As<T>(*c);
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const
    {
        std::vector<T*> found;
        for (auto& c : components) {
            if (!c->IsDestroyRequested() && Component::Is<T>(*c)) {
                found.push_back(Component::As<T>(*c));
            }
        }
        return found;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const
    {
        if (includeInactive || ActiveInHierarchy()) {
            if (T* t = GetComponent<T>()) {
                return t;
            }
        }
        for (auto& child : children) {
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInParent() const
    {
        for (const GameObject* o = this; o; o = o->parent) {
            if (T* t = o->GetComponent<T>()) {
                return t;
            }
        }
        return nullptr;
    }
    Component* GetComponentByTypeName(std::string_view typeName) const;
    const std::vector<std::unique_ptr<Component>>& AllComponents() const { return components; }

    // Calls the named handler on every component of this object; false (and a log entry) when none has it.
    bool SendMessage(std::string_view methodName, const std::any& argument = {});
    // Whether a component of this object has a handler of that name; nothing runs, nothing is logged.
    bool Receives(std::string_view methodName) const;
    // The same for this object and all its descendants.
    bool BroadcastMessage(std::string_view methodName, const std::any& argument = {});

    // Keeps this root object (and its children) alive across scene changes.
    void DontDestroyOnLoad();

    // Searches of every loaded scene: active objects only.
    // Find takes a name or a path ("Root/Child"); a leading "/" anchors it at a root.
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    // The first component T, in the order of a walk of the loaded scenes (the active scene, then the
    // persistent one; each depth first, an object's components before its children), on an active
    // object unless includeInactive; none being destroyed.
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    // Every such component, in that order.
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

private:
    friend class Runtime;
    friend class Scene;
    explicit GameObject(std::string name);
    Component* Attach(std::unique_ptr<Component> component);
    // The search behind FindObjectOfType, over the runtime's components by type; matches tells
    // whether a component is a T.
    static Component* FindFirstOfType(const std::type_info& type, bool (*matches)(const Component&),
                                      bool includeInactive);
    static std::vector<Component*> FindAllOfType(const std::type_info& type, bool (*matches)(const Component&),
                                                 bool includeInactive);
    void ForEachDescendant(const std::function<void(GameObject&)>& fn);
    // Sets the cached hierarchy flag of this object from its parent, and of its descendants.
    void RefreshActiveInHierarchy();

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    Transform transform{*this};
    GameObject* parent = nullptr;
    Scene* scene = nullptr;
    std::vector<std::unique_ptr<GameObject>> children;
    std::vector<std::unique_ptr<Component>> components;
};

} // namespace engine

#include "platform/engine/Scene.h"

namespace engine {
template <class T>
T* GameObject::FindObjectOfType(bool includeInactive)
{
    Component* found = FindFirstOfType(
        typeid(T), [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; }, includeInactive);
    return found ? Component::As<T>(*found) : nullptr;
}

template <class T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive)
{
    std::vector<T*> found;
    for (Component* c : FindAllOfType(
             typeid(T), [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; }, includeInactive)) {
        found.push_back(Component::As<T>(*c));
    }
    return found;
}
} // namespace engine
