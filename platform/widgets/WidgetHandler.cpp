// WidgetHandler: running handler entries and reading them from scene data.
#include "platform/widgets/WidgetHandler.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Debug.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPath.h"

namespace engine {

// Runs what a widget's event is bound to, either a callable or a method name sent to an object.
// ReadList fills entries with paths, Execute turns a path into a target when it is needed, and
// ExecuteAll runs a list on behalf of its owner. A callable takes precedence over a target and
// method throughout.
WidgetHandler::WidgetHandler(GameObject* target, std::string methodName)
    : Target(target), MethodName(std::move(methodName))
{
}

WidgetHandler::WidgetHandler(std::function<void()> callback, std::string methodName)
    : MethodName(std::move(methodName)), Callback(std::move(callback))
{
}

bool WidgetHandler::IsEmpty() const
{
    return !Callback && MethodName.empty() && !Target.IsAssigned() && TargetPath.empty();
}

bool WidgetHandler::IsValid() const
{
    if (Callback) {
        return true;
    }
    // A path counts only while no target was assigned: an entry whose assigned target has died is
    // invalid even if it also has a path.
    return !MethodName.empty() && (Target.Get() != nullptr || (!Target.IsAssigned() && !TargetPath.empty()));
}

bool WidgetHandler::Execute(const GameObject* owner)
{
    if (Callback) {
        // A copy: the callable may replace the list that holds this handler.
        auto call = Callback;
        call();
        return true;
    }
    // Without an owner there is no object to resolve the path from, so the entry falls through and
    // returns false.
    if (!Target.IsAssigned() && !TargetPath.empty() && owner) {
        Target = Ref<GameObject>(ObjectPath::Resolve(*owner, TargetPath));
        if (!Target) {
            Debug::LogWarning("handler target '" + TargetPath + "' of '" + owner->Name() + "' was not found");
        }
    }
    GameObject* target = Target.Get();
    if (!target || MethodName.empty()) {
        return false;
    }
    return target->SendMessage(MethodName);
}

void WidgetHandler::ExecuteAll(const std::vector<WidgetHandler>& list, const GameObject* owner)
{
    // Held as a Ref, so that if a handler destroys the owner, later handlers receive null instead
    // of a dangling pointer.
    Ref<GameObject> keep(const_cast<GameObject*>(owner));
    auto copy = list;
    for (auto& handler : copy) {
        handler.Execute(keep.Get());
    }
}

bool WidgetHandler::ReadList(const nlohmann::ordered_json& fields, const char* key, std::vector<WidgetHandler>& out)
{
    const nlohmann::ordered_json* list = Fields::List(fields, key);
    if (!list) {
        return false;
    }
    // Collected aside, so out keeps its old content when the list is absent. An entry that is not
    // an object is refused and skipped; the others are kept in order.
    std::vector<WidgetHandler> read;
    for (size_t i = 0; i < list->size(); ++i) {
        const nlohmann::ordered_json& e = (*list)[i];
        Fields::Within at(key, i);
        if (!e.is_object()) {
            Fields::Refuse("", "an object", e);
            continue;
        }
        WidgetHandler h;
        Fields::Read(e, "target", h.TargetPath);
        Fields::Read(e, "method", h.MethodName);
        read.push_back(std::move(h));
    }
    out = std::move(read);
    return true;
}

} // namespace engine
