// ConfigSettingsToggle: one three-way option of the configuration screen, its radio choices and its availability.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/EnumTable.h"
#include "platform/engine/Component.h"

namespace engine {
class UIToggle;
}

namespace kingdom {

// Fields: {"Type": 0, "Checks": ["<path>", ...], "ChangeActivityObject": "<path>"}; the choices
// of one option form the radio group Type + 1.
class ConfigSettingsToggle : public engine::Component {
public:
#define KINGDOM_CONFIG_SETTINGS_TYPE(X) X(ExploreAnimation, 0) X(BattleAnimation, 1) X(AutoExploreNotification, 2)
    KINGDOM_ENUM_IN_CLASS(SettingsType, int32_t, KINGDOM_CONFIG_SETTINGS_TYPE)
#undef KINGDOM_CONFIG_SETTINGS_TYPE

    std::string_view TypeName() const override { return "ConfigSettingsToggle"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    SettingsType Type() const { return type; }
    void SetType(SettingsType value) { type = value; }
    bool IsChanged() const { return isChanged; }
    const std::function<bool()>& EnableCheckCallback() const { return enableCheckCallback; }
    void SetEnableCheckCallback(std::function<bool()> value) { enableCheckCallback = std::move(value); }
    // The configuration field of the type (0 without a configuration).
    int32_t currentMode() const;
    void setCurrentMode(int32_t mode);

    void Reflesh();
    void Check1ButtonClick() { check(0); }
    void Check2ButtonClick() { check(1); }
    void Check3ButtonClick() { check(2); }
    std::vector<engine::UIToggle*> Checks() const;

private:
    void reflesh(bool available);
    void check(int32_t mode);

    SettingsType type = SettingsType::ExploreAnimation;
    std::vector<std::string> checkPaths;
    std::string changeActivityPath;
    bool isChanged = false;
    std::function<bool()> enableCheckCallback;
};

} // namespace kingdom
