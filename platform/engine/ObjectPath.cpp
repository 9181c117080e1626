// ObjectPath: resolving object references of scene data.
#include "platform/engine/ObjectPath.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace engine {

namespace {
// Finds the object a path names by walking the tree one part at a time, from the given object or,
// after a leading slash, from a root. Where names repeat, the first match in scene, root or child
// order wins. A part that matches nothing makes the position null, which ends the walk and is
// returned.
GameObject* ChildNamed(const GameObject& o, std::string_view name)
{
    for (size_t i = 0; i < o.ChildCount(); ++i) {
        if (o.Child(i)->Name() == name) {
            return o.Child(i);
        }
    }
    return nullptr;
}
} // namespace

GameObject* ObjectPath::Resolve(const GameObject& from, std::string_view path)
{
    if (path.empty()) {
        return nullptr;
    }
    GameObject* at = const_cast<GameObject*>(&from);
    size_t pos = 0;
    if (path.front() == '/') {
        // The first part names a root object of a loaded scene.
        size_t end = path.find('/', 1);
        // For "/Root/A" the second slash is at 5, so the name is the 4 characters from 1 and the
        // walk resumes at 6.
        std::string_view rootName = path.substr(1, end == std::string_view::npos ? std::string_view::npos : end - 1);
        at = nullptr;
        for (Scene* s : Scene::Loaded()) {
            for (GameObject* root : s->Roots()) {
                if (!at && root->Name() == rootName) {
                    at = root;
                }
            }
        }
        if (!at || end == std::string_view::npos) {
            return at;
        }
        pos = end + 1;
    }
    while (at && pos <= path.size()) {
        size_t end = path.find('/', pos);
        if (end == std::string_view::npos) {
            end = path.size();
        }
        std::string_view part = path.substr(pos, end - pos);
        // Stepping up from a root gives null; empty parts stay in place, so "A//B" equals "A/B".
        if (part == "..") {
            at = at->Parent();
        } else if (!part.empty() && part != ".") {
            at = ChildNamed(*at, part);
        }
        pos = end + 1;
    }
    return at;
}

} // namespace engine
