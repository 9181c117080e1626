// Hierarchy: walks over a scene object and its descendants, and component searches over them.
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

    // Every component T of the object and its descendants, in walk order.
    template <class T>
    static std::vector<T*> ComponentsInChildren(GameObject& root, bool includeInactive)
    {
        std::vector<T*> found;
        ForEach(root, includeInactive, [&](GameObject& o) {
            for (T* t : o.GetComponents<T>()) {
                found.push_back(t);
            }
        });
        return found;
    }
};

} // namespace engine
