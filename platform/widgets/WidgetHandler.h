// WidgetHandler: one entry of a widget's handler list (clicks, changes, tween ends): a callable or a method by name.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Object.h"

namespace engine {

class GameObject;

// From code a handler is a callable (with an optional method name for those who ask) or a method
// name sent to a target object's components (GameObject::SendMessage). From scene data it is
// {"target": "<object path>", "method": "<name>"}; the path (ObjectPath) is resolved from the
// widget's object at the first call.
class WidgetHandler {
public:
    WidgetHandler() = default;
    WidgetHandler(GameObject* target, std::string methodName);
    explicit WidgetHandler(std::function<void()> callback, std::string methodName = {});

    Ref<GameObject> Target;
    std::string TargetPath;
    std::string MethodName;
    std::function<void()> Callback;

    // Nothing set: no callable, no method name, no target.
    bool IsEmpty() const;
    // Something would run: a callable, or a method name with a living target (or a path to one).
    bool IsValid() const;
    // Runs the callable, else sends the method to the target; false when nothing ran.
    bool Execute(const GameObject* owner);

    // Runs every handler of the list in order. The list may be replaced by a handler meanwhile:
    // the handlers run are those it held when the call began.
    static void ExecuteAll(const std::vector<WidgetHandler>& list, const GameObject* owner);
    // Reads a list member of scene data ([{"target", "method"}, ...]); false when absent or malformed.
    static bool ReadList(const nlohmann::ordered_json& fields, const char* key, std::vector<WidgetHandler>& out);
};

} // namespace engine
