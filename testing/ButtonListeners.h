// ButtonListeners: the shown buttons of a scene tree that a tap would leave without effect: no handler that runs and no part of their own that takes the press.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPath.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIPopupList.h"
#include "platform/widgets/UIToggle.h"
#include "platform/widgets/UIToggledObjects.h"
#include "platform/widgets/WidgetHandler.h"

namespace kingdom::testing {

class ButtonListeners {
public:
    // The paths, from the tree's root object ("Panel/Tabs/TabAll"), of every active button and every
    // active toggle pressed by one that nothing answers. A handler answers when it is a callable, or
    // names a method that a component of its target knows (asked without running it); a handler that
    // presses a toggle answers only when the toggle's change is heard or shows objects. A pull-down
    // answers its own button (its value is chosen from its list).
    static std::vector<std::string> Unanswered(engine::GameObject& root)
    {
        std::vector<std::string> found;
        visit(root, root.Name(), found);
        return found;
    }

private:
    static void visit(engine::GameObject& object, const std::string& path, std::vector<std::string>& found)
    {
        if (!object.ActiveInHierarchy()) {
            return;
        }
        if (const auto* button = object.GetComponent<engine::UIButton>();
            button && button->IsActiveAndEnabled() && !answered(object, *button)) {
            found.push_back(path);
        }
        for (engine::GameObject* child : object.Children()) {
            visit(*child, path + "/" + child->Name(), found);
        }
    }

    static bool answered(engine::GameObject& object, const engine::UIButton& button)
    {
        if (object.GetComponent<engine::UIPopupList>()) {
            return true;
        }
        for (const engine::WidgetHandler& handler : button.OnClick) {
            if (answers(object, handler)) {
                return true;
            }
        }
        return false;
    }

    static bool answers(const engine::GameObject& owner, const engine::WidgetHandler& handler)
    {
        if (handler.Callback) {
            return true;
        }
        if (handler.MethodName.empty()) {
            return false;
        }
        engine::GameObject* target = handler.Target.Get();
        if (!target && !handler.Target.IsAssigned() && !handler.TargetPath.empty()) {
            target = engine::ObjectPath::Resolve(owner, handler.TargetPath);
        }
        if (!target || !target->Receives(handler.MethodName)) {
            return false;
        }
        const auto* toggle = target->GetComponent<engine::UIToggle>();
        if (!toggle || handler.MethodName != "OnClick" || target->GetComponent<engine::UIToggledObjects>()) {
            return true;
        }
        for (const engine::WidgetHandler& change : toggle->OnChange) {
            if (answers(*target, change)) {
                return true;
            }
        }
        return false;
    }
};

} // namespace kingdom::testing
