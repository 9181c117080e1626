// UIToggle: state changes and groups of active toggles.
#include "platform/widgets/UIToggle.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UIToggledObjects.h"

namespace engine {

namespace {
// The active toggles, in the order they became active.
std::vector<Ref<UIToggle>>& ActiveToggles()
{
    // The entries are Ref rather than plain pointers, so Set tests each one for null before using
    // it. OnEnable adds to this shared list and OnDisable removes from it, which is why an
    // inactive toggle keeps its value when another of its group is switched on.
    static std::vector<Ref<UIToggle>> list;
    return list;
}
} // namespace

void UIToggle::ReadFields(const nlohmann::ordered_json& fields)
{
    Fields::Read(fields, "group", group);
    Fields::Read(fields, "value", value);
    WidgetHandler::ReadList(fields, "onChange", OnChange);
}

void UIToggle::Set(bool state)
{
    // Setting the present state again runs no handlers, so tapping the chosen toggle of a group is
    // silent.
    if (state == value) {
        return;
    }
    if (state && group != 0) {
        // A copy, because the nested Set calls run handlers that may enable or disable toggles and
        // so change the shared list during the loop.
        auto others = ActiveToggles();
        for (auto& ref : others) {
            UIToggle* t = ref.Get();
            if (t && t != this && t->group == group) {
                // Passing false skips this group branch in the nested call, so the recursion is
                // one level deep. The other toggle's handlers run while this one still holds its
                // old value: with a on, tapping b reports a off, then b on.
                t->Set(false);
            }
        }
    }
    value = state;
    if (UIToggledObjects* shown = GetGameObject().GetComponent<UIToggledObjects>()) {
        shown->Apply(value);
    }
    WidgetHandler::ExecuteAll(OnChange, &GetGameObject());
}

bool UIToggle::Tap()
{
    if (!IsActiveAndEnabled()) {
        return false;
    }
    Set(group != 0 ? true : !value);
    return true;
}

bool UIToggle::HandleMessage(std::string_view name, const std::any& argument)
{
    if (name == "OnClick") {
        if (!IsMessageProbe(argument)) {
            Tap();
        }
        return true;
    }
    return Component::HandleMessage(name, argument);
}

void UIToggle::OnEnable() { ActiveToggles().emplace_back(this); }

void UIToggle::OnDisable()
{
    auto& list = ActiveToggles();
    // Entries whose toggle is gone are dropped in the same pass.
    std::erase_if(list, [this](const Ref<UIToggle>& r) { return !r || r.Get() == this; });
}

} // namespace engine
