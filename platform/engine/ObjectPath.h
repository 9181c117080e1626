// ObjectPath: references between scene objects in scene and template data, written as paths.
#pragma once

#include <string_view>

namespace engine {

class GameObject;

// A path is resolved from the object that holds the referring component, inactive objects included:
//   ""            nothing
//   "."           the object itself
//   "A/B"         a descendant, child by child
//   "../A"        a step up to the parent, then down (".." may repeat)
//   "/Root/A"     from a root object of a loaded scene (the active scene first)
// Components read their reference fields as paths and resolve them once the whole tree exists
// (in Awake), as an instantiated template is awoken only once it is whole.
class ObjectPath {
public:
    static GameObject* Resolve(const GameObject& from, std::string_view path);
};

} // namespace engine
