// Loaded scenes and their root objects.
#include "platform/engine/Scene.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"

namespace engine {

Scene::Scene(std::string name) : name(std::move(name)) {}

// Defined here, where GameObject is a complete type, because destroying the owned roots needs its
// destructor.
Scene::~Scene() = default;

// The list is a snapshot of plain pointers; the scene keeps ownership, so an entry is valid only
// while its root lives.
std::vector<GameObject*> Scene::Roots() const
{
    std::vector<GameObject*> list;
    list.reserve(roots.size());
    for (auto& r : roots) {
        list.push_back(r.get());
    }
    return list;
}

size_t Scene::IndexOfRoot(const GameObject& root) const
{
    for (size_t i = 0; i < roots.size(); ++i) {
        if (roots[i].get() == &root) {
            return i;
        }
    }
    return roots.size();
}

std::vector<Scene*> Scene::Loaded()
{
    Runtime* rt = Runtime::Current();
    if (!rt) {
        return {};
    }
    return {&rt->ActiveScene(), &rt->PersistentScene()};
}

} // namespace engine
