// ConfigSettingsToggle: reading and writing the option's mode and drawing its availability.
#include "ui/screens/title_hud/system/ConfigSettingsToggle.h"

#include "core/system/GameSystem.h"
#include "core/util/WidgetUtility.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Hierarchy.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIToggle.h"
#include "platform/widgets/UIWidget.h"
#include "ui/framework/root/AbstractRoot.h"

namespace kingdom {

namespace {

// Ties one three-way option to the live configuration: the type picks the configuration field, and
// the mode is read from there each time instead of being kept in the component. Reflesh asks the
// callback whether the option is available and redraws it, while the three button messages go
// through check, which stores the mode and marks the option as changed. Without a game system or
// configuration, reads give 0 and writes are dropped. Nothing here saves to disk; IsChanged tells
// the owner that there is something to save.
LocalSaveData* toggleConfig()
{
    GameSystem* system = GameSystem::Instance();
    return system ? system->SaveDataInfo().get() : nullptr;
}

} // namespace

// A missing "Type" leaves the current type in place. The number is not range-checked: outside 0 to
// 2, currentMode gives 0 and setCurrentMode does nothing.
void ConfigSettingsToggle::ReadFields(const nlohmann::ordered_json& fields)
{
    int32_t value = static_cast<int32_t>(type);
    if (engine::Fields::Read(fields, "Type", value)) {
        type = static_cast<SettingsType>(value);
    }
    engine::Fields::Read(fields, "Checks", checkPaths);
    engine::Fields::Read(fields, "ChangeActivityObject", changeActivityPath);
}

// The strings are the names by which messages reach the component, so renaming a method must leave
// them as they are. Names not in the table go on to the base class.
bool ConfigSettingsToggle::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<ConfigSettingsToggle> table{
        {"Reflesh", [](ConfigSettingsToggle& t, const std::any&) { t.Reflesh(); }},
        {"Check1ButtonClick", [](ConfigSettingsToggle& t, const std::any&) { t.Check1ButtonClick(); }},
        {"Check2ButtonClick", [](ConfigSettingsToggle& t, const std::any&) { t.Check2ButtonClick(); }},
        {"Check3ButtonClick", [](ConfigSettingsToggle& t, const std::any&) { t.Check3ButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || Component::HandleMessage(name, argument);
}

// Yields one entry per path, null where nothing is found, because an entry's position is its mode.
// Dropping the nulls would shift the later choices onto the wrong modes.
std::vector<engine::UIToggle*> ConfigSettingsToggle::Checks() const
{
    std::vector<engine::UIToggle*> toggles;
    for (const std::string& path : checkPaths) {
        engine::GameObject* o = path.empty() ? nullptr : GetGameObject().FindChild(path);
        toggles.push_back(o ? o->GetComponent<engine::UIToggle>() : nullptr);
    }
    return toggles;
}

int32_t ConfigSettingsToggle::currentMode() const
{
    const LocalSaveData* data = toggleConfig();
    if (!data) {
        return 0;
    }
    switch (type) {
    case SettingsType::ExploreAnimation: return static_cast<int32_t>(data->ExploreAnimationMode());
    case SettingsType::BattleAnimation: return static_cast<int32_t>(data->BattleAnimationMode());
    case SettingsType::AutoExploreNotification: return static_cast<int32_t>(data->AutoExploreVibration());
    }
    return 0;
}

// Stores the mode only. Marking the change, switching the toggle and playing the sound are left to
// check, so a direct call does none of them.
void ConfigSettingsToggle::setCurrentMode(int32_t mode)
{
    LocalSaveData* data = toggleConfig();
    if (!data) {
        return;
    }
    switch (type) {
    case SettingsType::ExploreAnimation:
        data->SetExploreAnimationMode(static_cast<LocalSaveData::AnimationMode>(mode));
        break;
    case SettingsType::BattleAnimation:
        data->SetBattleAnimationMode(static_cast<LocalSaveData::AnimationMode>(mode));
        break;
    case SettingsType::AutoExploreNotification:
        data->SetAutoExploreVibration(static_cast<LocalSaveData::AutoExploreVibrationMode>(mode));
        break;
    }
}

// An option without a callback counts as available.
void ConfigSettingsToggle::Reflesh() { reflesh(enableCheckCallback ? enableCheckCallback() : true); }

void ConfigSettingsToggle::reflesh(bool available)
{
    if (engine::GameObject* dimmed = changeActivityPath.empty() ? nullptr : GetGameObject().FindChild(changeActivityPath)) {
        if (auto* widget = dimmed->GetComponent<engine::UIWidget>()) {
            widget->SetAlpha(available ? 1.0f : 0.5f);
        }
    }
    for (engine::UIButton* button : engine::Hierarchy::ComponentsInChildren<engine::UIButton>(GetGameObject(), true)) {
        WidgetUtility::ButtonSetEnabled(button, available);
    }
    // Read once before any toggle is switched, so the whole loop compares against the same mode.
    const int32_t mode = currentMode();
    const std::vector<engine::UIToggle*> toggles = Checks();
    for (size_t i = 0; i < toggles.size(); ++i) {
        engine::UIToggle* toggle = toggles[i];
        if (!toggle) {
            continue;
        }
        toggle->SetEnabled(available);
        if (available) {
            // The group is set before the state, so the toggle is already among its option's
            // choices when it is switched on. The types 0 to 2 give the groups 1 to 3, which keeps
            // the options from switching each other off.
            toggle->SetGroup(static_cast<int>(type) + 1);
            toggle->Set(static_cast<int32_t>(i) == mode);
        } else {
            // Only the display is cleared; the stored mode is not written here and shows again
            // once the option is refreshed as available.
            toggle->Set(false);
        }
    }
}

// Pressing the choice already stored does nothing: no change mark and no sound.
void ConfigSettingsToggle::check(int32_t mode)
{
    if (currentMode() == mode) {
        return;
    }
    setCurrentMode(mode);
    // Nothing in the class resets this, so going from mode 0 to 2 and back to 0 still counts as
    // changed.
    isChanged = true;
    const std::vector<engine::UIToggle*> toggles = Checks();
    // The list may hold fewer than three paths or a null entry; the mode is stored all the same,
    // only without a toggle to light.
    if (mode < static_cast<int32_t>(toggles.size()) && toggles[mode]) {
        toggles[mode]->Set(true);
    }
    AbstractRoot::playSE("se_switch");
}

} // namespace kingdom
