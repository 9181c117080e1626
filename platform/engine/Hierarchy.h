// Hierarchy: walks over a scene object and its descendants, component searches over them, and the order of such a walk.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/GameObject.h"

namespace engine {

class Hierarchy {
public:
    // Depth first, the object before its children, children in order. Without includeInactive an
    // object that is not active in the hierarchy is skipped with all its descendants.
    static void ForEach(GameObject& root, bool includeInactive, const std::function<void(GameObject&)>& visit)
    {
        if (!includeInactive && !root.ActiveInHierarchy()) {
            return;
        }
        visit(root);
        // A visit may add or remove children: walk a snapshot.
        for (GameObject* child : root.Children()) {
            ForEach(*child, includeInactive, visit);
        }
    }

    // Whether the object lies in a loaded scene (the active or the persistent one).
    static bool InLoadedScene(const GameObject& object);
    // Whether a walk of the loaded scenes meets component a before component b: the active scene
    // before the persistent one, each root in order, depth first, an object's own components (in
    // order) before its children's.
    static bool WalkOrderLess(const Component& a, const Component& b);

    // Every component T of the object and its descendants, in walk order.
    template <class T>
    static std::vector<T*> ComponentsInChildren(GameObject& root, bool includeInactive)
    {
        std::vector<T*> found;
        collect(root, includeInactive, found);
        return found;
    }

private:
    // The walk of ForEach; nothing changes the hierarchy meanwhile, so no snapshot is needed.
    template <class T>
    static void collect(const GameObject& object, bool includeInactive, std::vector<T*>& found)
    {
        if (!includeInactive && !object.ActiveInHierarchy()) {
            return;
        }
        for (const auto& c : object.AllComponents()) {
            if (!c->IsDestroyRequested() && Component::Is<T>(*c)) {
                found.push_back(Component::As<T>(*c));
            }
        }
        for (size_t i = 0; i < object.ChildCount(); ++i) {
            collect(*object.Child(i), includeInactive, found);
        }
    }
};

} // namespace engine
