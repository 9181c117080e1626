// A loaded scene: its name and its root objects. The persistent scene holds objects kept across loads.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& Name() const { return name; }
    std::vector<GameObject*> Roots() const;
    size_t RootCount() const { return roots.size(); }
    // The place of a root among the roots; RootCount() when it is none of them.
    size_t IndexOfRoot(const GameObject& root) const;

    // The active scene, then the persistent one.
    static std::vector<Scene*> Loaded();

private:
    friend class GameObject;
    friend class Runtime;
    std::string name;
    std::vector<std::unique_ptr<GameObject>> roots;
};

} // namespace engine
