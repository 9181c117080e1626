// UIToggle: an on/off widget part; toggles sharing a group number other than 0 act as one choice.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/widgets/WidgetHandler.h"

namespace engine {

// Fields: {"group": 0, "value": false, "onChange": [{"target", "method"}]}.
class UIToggle : public Component {
public:
    std::string_view TypeName() const override { return "UIToggle"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    int Group() const { return group; }
    void SetGroup(int value) { group = value; }
    bool Value() const { return value; }
    // Changes the state; switching on a grouped toggle switches off the other active toggles of
    // its group first. The change handlers run for every toggle whose state changed.
    void Set(bool state);

    // A press: a grouped toggle is switched on, an ungrouped one flips. False when inactive.
    bool Tap();
    // "OnClick" sent to the object (a button's handler in scene data) is a press.
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    std::vector<WidgetHandler> OnChange;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int group = 0;
    bool value = false;
};

} // namespace engine
