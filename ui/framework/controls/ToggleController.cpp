// ToggleController: the tabs' states, the active tab's contents and the tab sound.
#include "ui/framework/controls/ToggleController.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UIToggle.h"
#include "platform/widgets/UIToggledObjects.h"
#include "ui/framework/root/AbstractWidget.h"

namespace kingdom {

// Keeps a panel's tab toggles in slot order and works out from their values the active tab, its
// index and the objects it shows. The paths from the fields are looked up once, on first use,
// unless SetToggles has supplied the list. Awake calls Contents(), which fixes its list from the
// toggles on at that moment, and hides those objects.
void ToggleController::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "Toggles", togglePaths);
}

bool ToggleController::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<ToggleController> table{
        {"TabButtonClick", [](ToggleController& t, const std::any&) { t.TabButtonClick(); }},
        {"OnValueChange", [](ToggleController& t, const std::any&) { t.OnValueChange(); }},
    };
    return table.Dispatch(*this, name, argument) || Component::HandleMessage(name, argument);
}

void ToggleController::resolve() const
{
    if (resolved) {
        return;
    }
    // Set before the lookup, so it runs once even if paths find nothing; toggles added to the
    // scene later are not picked up.
    resolved = true;
    for (const std::string& path : togglePaths) {
        engine::GameObject* o = GetGameObject().FindChild(path);
        // A path without a toggle still takes a slot, so indexes match the path order: if "A" is
        // missing, "B" stays at 1.
        toggles.emplace_back(o ? o->GetComponent<engine::UIToggle>() : nullptr);
    }
}

std::vector<engine::UIToggle*> ToggleController::Toggles() const
{
    resolve();
    std::vector<engine::UIToggle*> list;
    for (const auto& t : toggles) {
        list.push_back(t.Get());
    }
    return list;
}

void ToggleController::SetToggles(std::vector<engine::UIToggle*> list)
{
    // Keeps a later resolve() from appending the toggles of the field paths to this list.
    resolved = true;
    toggles.clear();
    for (engine::UIToggle* t : list) {
        toggles.emplace_back(t);
    }
}

void ToggleController::Awake()
{
    for (engine::GameObject* o : Contents()) {
        o->SetActive(false);
    }
}

void ToggleController::SetActiveToggle(int ofs)
{
    const auto list = Toggles();
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i]) {
            // An ofs past the end matches no slot either, so it also turns the toggles off.
            list[i]->Set(static_cast<int>(i) == ofs);
        }
    }
}

engine::UIToggle* ToggleController::ActiveToggle() const
{
    // If several toggles are on, the lowest slot wins, as in ActiveToggleIndex().
    for (engine::UIToggle* t : Toggles()) {
        if (t && t->Value()) {
            return t;
        }
    }
    return nullptr;
}

int ToggleController::ActiveToggleIndex() const
{
    const auto list = Toggles();
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i] && list[i]->Value()) {
            return static_cast<int>(i);
        }
    }
    // The same result as for an active first tab; ActiveToggle() returning null tells the two
    // apart.
    return 0;
}

std::vector<engine::GameObject*> ToggleController::ActiveContents() const
{
    engine::UIToggle* active = ActiveToggle();
    const auto* shown = active ? active->GetGameObject().GetComponent<engine::UIToggledObjects>() : nullptr;
    return shown ? shown->Activate() : std::vector<engine::GameObject*>{};
}

std::vector<engine::GameObject*> ToggleController::Contents()
{
    if (!contentsMade) {
        // A flag rather than a test for an empty list, so a first call with no toggle on also
        // fixes its empty result.
        contentsMade = true;
        for (engine::UIToggle* t : Toggles()) {
            if (!t || !t->Value()) {
                continue;
            }
            if (const auto* shown = t->GetGameObject().GetComponent<engine::UIToggledObjects>()) {
                for (engine::GameObject* o : shown->Activate()) {
                    contents.emplace_back(o);
                }
            }
        }
    }
    std::vector<engine::GameObject*> list;
    for (const auto& o : contents) {
        // Objects destroyed since the first call are left out, so positions in the returned list
        // can shift.
        if (o) {
            list.push_back(o.Get());
        }
    }
    return list;
}

void ToggleController::TabButtonClick() { AbstractWidget::playSE("se_tab"); }

} // namespace kingdom
